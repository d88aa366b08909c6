#!/usr/bin/env bash
# glimstar-sim's fixed interface, end to end: exit codes, the trace lines, the dump and the PNG.
set -u
sim="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$sim" --bogus >/dev/null 2>"$tmp/err"; [ $? -eq 2 ] || fail "bad argument must exit 2"
grep -q "usage:" "$tmp/err" || fail "bad argument must print the usage"
"$sim" --frames x >/dev/null 2>&1; [ $? -eq 2 ] || fail "bad --frames must exit 2"
"$sim" --set no_such_global=1 >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown --set global must exit 2"
"$sim" --room no_such_room >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown room must exit 2"

"$sim" --frames 3 --save-dir "$tmp/save" --trace "count(obj_solid)" \
  --dump "1:$tmp/d.json" --png "2:$tmp/f.png" >"$tmp/out" 2>"$tmp/err" || fail "run failed: $(cat "$tmp/err")"
[ "$(head -n 1 "$tmp/out")" = "frame,room,count(obj_solid)" ] || fail "trace header: $(head -n 1 "$tmp/out")"
[ "$(wc -l <"$tmp/out")" -eq 4 ] || fail "one trace line a frame: $(cat "$tmp/out")"
sed -n 2p "$tmp/out" | grep -Eq '^0,-?[0-9]+,[0-9]+$' || fail "trace line: $(sed -n 2p "$tmp/out")"
grep -q '"frame": 1' "$tmp/d.json" || fail "dump lacks its frame"
grep -q '"instances": \[' "$tmp/d.json" || fail "dump lacks the instances"
[ "$(head -c 8 "$tmp/f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "--png wrote no PNG"
echo "glimstar-sim interface ok"
