#!/usr/bin/env bash
# glimstar-sim's fixed interface, end to end: exit codes, the trace lines, the dump and the PNG;
# and the command lines both programs refuse.
set -u
. "$(dirname "$0")/programs.sh"

"$sim" --bogus >/dev/null 2>"$tmp/err"; [ $? -eq 2 ] || fail "bad argument must exit 2"
grep -q "usage:" "$tmp/err" || fail "bad argument must print the usage"
"$sim" --frames x >/dev/null 2>&1; [ $? -eq 2 ] || fail "bad --frames must exit 2"
"$sim" --set no_such_global=1 >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown --set global must exit 2"
"$sim" --room no_such_room >/dev/null 2>&1; [ $? -eq 2 ] || fail "unknown room must exit 2"

# program, expected exit code, a part of stderr, arguments...
mkfifo "$tmp/fifo"
mkdir -p "$tmp/empty" "$tmp/dir.json" "$tmp/dir.png"
refused() {
  local prog="$1" code="$2" why="$3"
  shift 3
  timeout 20 "$prog" "$@" >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  [ "$rc" -eq "$code" ] || fail "$(basename "$prog") $*: exit $rc, not $code: $(head -n 1 "$tmp/err")"
  grep -qF -- "$why" "$tmp/err" || fail "$(basename "$prog") $*: no '$why' in: $(head -n 1 "$tmp/err")"
}
refused "$sim" 2 "no room '4abc'" --room 4abc
refused "$sim" 2 "no room '4294967300'" --room 4294967300
refused "$sim" 2 "no room '0x4'" --room 0x4
refused "$sim" 2 "--room needs a room number or name" --room ''
refused "$sim" 2 "--at takes X,Y" --room 6 --at nan,nan
refused "$sim" 2 "--at takes X,Y" --room 6 --at inf,inf
refused "$sim" 2 "--at takes X,Y" --room 6 --at 1e308,0
refused "$sim" 2 "--at takes X,Y" --room 6 --at 3e9,3e9
refused "$sim" 2 "--at needs --room" --at 10,10
refused "$sim" 2 "--set pad" --set pad=1e308
refused "$sim" 2 "not a regular file" --input /dev/zero
refused "$sim" 2 "not a regular file" --input "$tmp/fifo"
printf 'start presklin_area_3\nwait 2\nhold vk_left until obj_player.x > 5000 within 5\n' >"$tmp/stuck.play"
printf 'wait 3\ntap z\n' >"$tmp/short.play"
"$sim" --input "$tmp/short.play" --trace in_world >"$tmp/out" 2>"$tmp/err" || fail "script run failed: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/out")" -eq 5 ] || fail "a run with --input lasts as long as its script: $(cat "$tmp/out")"
refused "$sim" 1 "stuck.play:3: obj_player.x > 5000 not reached within 5 frames" --input "$tmp/stuck.play"
printf 'wait 1\nexpect nosuch == 1\n' >"$tmp/unknown.play"
refused "$sim" 2 "unknown.play:2: unknown global 'nosuch'" --input "$tmp/unknown.play"
printf 'start 6\n' >"$tmp/start.play"
refused "$sim" 2 "both name a room" --room 6 --input "$tmp/start.play"
refused "$sim" 2 "no folder" --png "0:$tmp/nowhere/f.png"
refused "$sim" 1 "cannot write" --dump "0:$tmp/dir.json"
refused "$sim" 1 "cannot write" --png "0:$tmp/dir.png"
refused "$sim" 2 "no folder '$tmp/nowhere'" --data "$tmp/nowhere"
refused "$sim" 2 "holds no data package" --data "$tmp/empty"
refused "$game" 2 "--save-dir needs a folder" --save-dir
refused "$game" 2 "no folder '$tmp/nowhere'" --data "$tmp/nowhere"
refused "$game" 2 "holds no data package" --data "$tmp/empty"
refused "$game" 2 "unknown argument" --bogus
for prog in "$sim" "$game"; do
  "$prog" --help >"$tmp/out" 2>"$tmp/err" || fail "$(basename "$prog") --help must exit 0"
  grep -q "^usage: $(basename "$prog")" "$tmp/out" || fail "$(basename "$prog") --help prints no usage"
  [ -s "$tmp/err" ] && fail "$(basename "$prog") --help wrote to stderr: $(cat "$tmp/err")"
done

"$sim" --frames 3 --save-dir "$tmp/save" --trace "count(obj_solid)" \
  --dump "1:$tmp/d.json" --png "2:$tmp/f.png" >"$tmp/out" 2>"$tmp/err" || fail "run failed: $(cat "$tmp/err")"
[ "$(head -n 1 "$tmp/out")" = "frame,room,count(obj_solid)" ] || fail "trace header: $(head -n 1 "$tmp/out")"
[ "$(wc -l <"$tmp/out")" -eq 4 ] || fail "one trace line a frame: $(cat "$tmp/out")"
sed -n 2p "$tmp/out" | grep -Eq '^0,-?[0-9]+,[0-9]+$' || fail "trace line: $(sed -n 2p "$tmp/out")"
grep -q '"frame": 1' "$tmp/d.json" || fail "dump lacks its frame"
grep -q '"instances": \[' "$tmp/d.json" || fail "dump lacks the instances"
[ "$(head -c 8 "$tmp/f.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "--png wrote no PNG"
# --no-hero: the room as after a room change, without the hero
last() { tail -n 1 "$tmp/out"; }
"$sim" --room presklin_area_1 --frames 30 --trace "count(obj_player),count(obj_controller)" \
  >"$tmp/out" 2>/dev/null || fail "--room run failed"
[ "$(last)" = "29,6,1,1" ] || fail "the hero arrives without --no-hero: $(last)"
"$sim" --room presklin_area_1 --frames 30 --no-hero --trace "count(obj_player),count(obj_controller)" \
  >"$tmp/out" 2>/dev/null || fail "--no-hero run failed"
[ "$(last)" = "29,6,0,1" ] || fail "--no-hero makes no hero: $(last)"
refused "$sim" 2 "--no-hero needs --room" --no-hero
refused "$sim" 2 "--no-hero" --room 6 --no-hero --at 10,10

# --random: numbers one after another, with comments; faults name the line
printf '3 1\n# comment\n0.5  2 # trailing\n' >"$tmp/numbers"
"$sim" --frames 2 --random "$tmp/numbers" >/dev/null 2>"$tmp/err" || fail "--random run failed"
grep -qF -- "--random: 4 of 4 scripted numbers were never drawn" "$tmp/err" ||
  fail "--random reports numbers left over: $(cat "$tmp/err")"
printf '1\n2 x\n' >"$tmp/bad_numbers"
refused "$sim" 2 "bad_numbers:2: number 'x' is not a finite number" --random "$tmp/bad_numbers"
printf 'nan\n' >"$tmp/bad_numbers"
refused "$sim" 2 "bad_numbers:1: number 'nan'" --random "$tmp/bad_numbers"
refused "$sim" 2 "no file '$tmp/nowhere'" --random "$tmp/nowhere"
refused "$sim" 2 "not a regular file" --random /dev/zero

# --draw-log: the frame's calls in order, one a line
"$sim" --frames 3 --draw-log "2:$tmp/draws.txt" >/dev/null 2>&1 || fail "--draw-log run failed"
grep -Eq '^text view instance=[0-9]+ x=180 y=80 font=fnt_text\(2\) colour=0xFFFFFF alpha=1 halign=center valign=top .* text="Select Language"$' \
  "$tmp/draws.txt" || fail "--draw-log lacks the heading: $(head -n 3 "$tmp/draws.txt")"
[ "$(wc -l <"$tmp/draws.txt")" -eq 18 ] || fail "--draw-log: $(wc -l <"$tmp/draws.txt") lines, not 18"
refused "$sim" 2 "--draw-log takes FRAME:FILE" --draw-log "x:$tmp/d.txt"
refused "$sim" 2 "never run" --draw-log "5:$tmp/d.txt" --frames 5
refused "$sim" 1 "cannot write" --draw-log "0:$tmp/empty"
# --set-at: a global and a field of every instance of a type, at the start of a frame
"$sim" --room presklin_area_1 --frames 4 --set-at 2:rubie_amt=7 --set-at 3:obj_player.x=300 \
  --trace rubie_amt,obj_player.x >"$tmp/out" 2>/dev/null || fail "--set-at run failed"
[ "$(sed -n 3p "$tmp/out" | cut -d, -f3)" = "0" ] || fail "--set-at too early: $(cat "$tmp/out")"
[ "$(sed -n 4p "$tmp/out" | cut -d, -f3)" = "7" ] || fail "--set-at global: $(cat "$tmp/out")"
sed -n 5p "$tmp/out" | grep -Eq '^3,6,7,(29[7-9]|30[0-3])(\.[0-9]+)?$' || fail "--set-at field: $(cat "$tmp/out")"
refused "$sim" 2 "unknown global 'no_such'" --set-at 1:no_such=1 --frames 2
refused "$sim" 2 "obj_player has no field 'no_such'" --set-at 1:obj_player.no_such=1 --frames 2
refused "$sim" 2 "unknown object 'obj_nowhere'" --set-at 1:obj_nowhere.x=1 --frames 2
refused "$sim" 2 "takes a number" --set-at 1:obj_player.x=abc --frames 2
refused "$sim" 2 "--set-at takes FRAME:NAME=VALUE" --set-at x:rubie_amt=1
refused "$sim" 2 "never run" --set-at 3:rubie_amt=1 --frames 3

# fields on placed instances: a package whose room 6 stages its first door
mkdir -p "$tmp/pkg/rooms"
for d in "$data"/*; do [ "$(basename "$d")" = rooms ] || ln -s "$d" "$tmp/pkg/"; done
cp "$data"/rooms/* "$tmp/pkg/rooms/"
room="$tmp/pkg/rooms/006_presklin_area_1.room"
sed -i 's/^instance obj_door_to_area_3_from_presklin 530 208$/& triggered=true depth=-7/' "$room"
grep -q "triggered=true" "$room" || fail "the staged door line is not in room 6"
door=obj_door_to_area_3_from_presklin
"$sim" --data "$tmp/pkg" --room 6 --no-hero --frames 1 --trace "$door.triggered,$door.depth" \
  >"$tmp/out" 2>"$tmp/err" || fail "staged room run failed: $(cat "$tmp/err")"
[ "$(last)" = "0,6,true,-7" ] || fail "room line fields: $(last)"
"$sim" --room 6 --no-hero --frames 1 --trace "$door.triggered,$door.depth" >"$tmp/out" 2>/dev/null
[ "$(last)" = "0,6,false,0" ] || fail "the door unstaged: $(last)"
sed -i 's/triggered=true/no_such=1/' "$room"
line=$(grep -n "no_such=1" "$room" | cut -d: -f1)
refused "$sim" 2 "006_presklin_area_1.room:$line: $door has no field 'no_such'" --data "$tmp/pkg"

# outputs are written as the saves are: a failed write keeps the old file, a target that is no
# regular file is refused and kept (a pipe would hold the run, a device node be deleted)
"$sim" --room presklin_area_1 --frames 3 --png "2:$tmp/old.png" >/dev/null 2>&1 || fail "--png run failed"
cp "$tmp/old.png" "$tmp/old.copy"
for out in png dump draw-log; do
  refused "$sim" 1 "not a regular file (a pipe)" --"$out" "0:$tmp/fifo"
  ln -sf /dev/full "$tmp/full"
  refused "$sim" 1 "not a regular file (a device)" --"$out" "0:$tmp/full"
  [ -p "$tmp/fifo" ] && [ -L "$tmp/full" ] || fail "--$out removed its target"
done
# under a file-size limit (ulimit -f, in KiB) a write fails with a message: SIGXFSZ kills nothing
(ulimit -f 4 && exec "$sim" --room presklin_area_1 --frames 3 --png "2:$tmp/old.png") \
  >/dev/null 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || fail "--png under a file-size limit: exit $rc, not 1: $(cat "$tmp/err")"
grep -qF "cannot write '$tmp/old.png': cannot write: File too large" "$tmp/err" ||
  fail "--png under a file-size limit: $(cat "$tmp/err")"
cmp -s "$tmp/old.png" "$tmp/old.copy" || fail "the failed --png changed the old picture"
ls -a "$tmp" | grep -q '\.tmp' && fail "a part of a failed write is left: $(ls -a "$tmp")"

# one value an option: a second is refused, not silently taken; no run of no frames
refused "$sim" 2 "--room is given twice; it takes one value" --room 6 --room 7
refused "$sim" 2 "--frames is given twice" --frames 3 --frames 4
refused "$sim" 2 "--frames takes a whole number above 0, not '0'" --frames 0
refused "$game" 2 "--save-dir is given twice" --save-dir "$tmp/a" --save-dir "$tmp/b"
# a script's control bytes reach the terminal escaped, never as typed
printf 'wait 1\n\033[2J\033]0;owned\007 x\n' >"$tmp/escape.play"
refused "$sim" 2 "escape.play:2: a control character inside the line (0x1B) at byte 1" \
  --input "$tmp/escape.play"
grep -q "$(printf '\033')" "$tmp/err" && fail "an escape byte reached stderr"
refused "$sim" 2 "no room '\\x1B[2J'" --room "$(printf '\033[2J')"
grep -q "$(printf '\033')" "$tmp/err" && fail "an escape byte of an argument reached stderr"
printf '5 down z\n2 up z\nwait 6\n' >"$tmp/order.play"
"$sim" --input "$tmp/order.play" >/dev/null 2>"$tmp/err" || fail "out-of-order script run failed"
grep -qF "order.play:2: frame 2 comes after frame 5; the timed lines are run in frame order" \
  "$tmp/err" || fail "timed lines out of order are not told: $(cat "$tmp/err")"
echo "glimstar-sim interface ok"
