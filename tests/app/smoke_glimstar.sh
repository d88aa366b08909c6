#!/usr/bin/env bash
# Starts glimstar in a real window under Xvfb with SDL's dummy audio, lets it run a few seconds,
# asks it to quit as a window manager would (the game takes SIGTERM for its close button) and
# checks that it ran and quit cleanly.
set -u
exe="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 1; }
save=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$save" "$log"' EXIT
# Leak checks stay with the unit tests: the system libraries SDL loads leave allocations behind.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" "$exe" --save-dir "$save" \
  >"$log" 2>&1 &
runner=$!
sleep 4
# xvfb-run's child is the game
game=$(pgrep -P "$runner" -f "$exe" | head -n 1)
[ -z "$game" ] && game=$(pgrep -f "^$exe" | head -n 1)
if [ -z "$game" ]; then
  echo "glimstar did not keep running:"; cat "$log"; exit 1
fi
kill -TERM "$game"
for _ in $(seq 1 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  echo "glimstar did not quit"; kill -KILL "$game"; exit 1
fi
wait "$runner"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "glimstar exited with $rc:"; cat "$log"; exit 1
fi
if grep -qiE "error|sanitizer" "$log"; then
  echo "glimstar reported errors:"; cat "$log"; exit 1
fi
echo "glimstar started and quit cleanly"
