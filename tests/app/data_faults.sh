#!/usr/bin/env bash
# The data package with one file of each kind of reader broken at once: a pipe, a link to
# /dev/zero, a file far beyond any size limit. Both programs must start, name every broken file
# on stderr and run on: no read waits for a writer, runs without end or takes all memory.
set -u
. "$(dirname "$0")/programs.sh"

# one file for each reader: rooms, the legend, the object and sound tables, a font, a sprite's
# picture, the texts, the subtitles, a music stream and a voice stream (a package whose sprite
# table is no regular file is refused as no package at all)
broken=(rooms/079_unlock_message.room rooms/legend.txt sprites/objects.txt sounds/sounds.txt
  fonts/001_fnt_serif.fnt sprites/png/660_spr_credits_0.png texts/hints.txt texts/lang_screen.txt
  subtitles/en.txt music/m_main_menu.ogg voice/csa_ashmere_area2_1.ogg)

# The package as links to the real one, but the files above, made by make_broken.
mirror() { # SRC DST PREFIX
  local e name
  mkdir -p "$2"
  for e in "$1"/*; do
    name=${e##*/}
    if printf '%s\n' "${broken[@]}" | grep -qx -- "$3$name"; then
      make_broken "$2/$name"
    elif printf '%s\n' "${broken[@]}" | grep -q -- "^$3$name/"; then
      mirror "$e" "$2/$name" "$3$name/"
    else
      ln -s "$e" "$2/$name"
    fi
  done
}

for way in pipe zero huge; do
  case $way in
  pipe) make_broken() { mkfifo "$1"; } ;;
  zero) make_broken() { ln -s /dev/zero "$1"; } ;;
  huge) make_broken() { truncate -s 2G "$1"; } ;; # sparse: no disk is used
  esac
  pkg="$tmp/$way"
  mirror "$data" "$pkg" ""
  # a room of the game: the music and the voices are opened as it starts
  timeout 60 "$sim" --data "$pkg" --room presklin_area_1 --frames 3 --save-dir "$tmp/save-$way" \
    >/dev/null 2>"$tmp/err"
  rc=$?
  [ $rc -eq 124 ] && fail "$way: glimstar-sim still ran after 60 s"
  [ $rc -eq 0 ] || fail "$way: glimstar-sim exit $rc: $(tail -n 3 "$tmp/err")"
  for f in "${broken[@]}"; do
    grep -F -- "$f" "$tmp/err" | grep -qE "cannot|not a regular file|larger than" ||
      fail "$way: nothing said of $f"
  done
  # the game in a window, on SDL's dummy drivers, reads the same files, sounds too; with a
  # language chosen it starts by opening the music
  mkdir -p "$tmp/game-$way"
  printf '[settings]\r\nlanguage="0.000000"\r\n' >"$tmp/game-$way/language.ini"
  ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 \
    "$game" --data "$pkg" --frames 30 --save-dir "$tmp/game-$way" >/dev/null 2>"$tmp/err"
  rc=$?
  [ $rc -eq 124 ] && fail "$way: glimstar still ran after 60 s"
  [ $rc -eq 0 ] || fail "$way: glimstar exit $rc: $(tail -n 3 "$tmp/err")"
  grep -qF "music/m_main_menu.ogg" "$tmp/err" || fail "$way: glimstar said nothing of the music"
done
echo "every broken file named, no run held up"
