#!/usr/bin/env bash
# Where no OpenGL context can be made (here: EGL finds no driver), the game says so once, runs headless
# without pictures, and a screenshot stops the script with that reason and writes nothing.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
printf 'wait 1\ndump\nscreenshot %s\n' "$WORK/shot.png" > "$WORK/shot.script"
set +e
out="$(__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl_vendor.json "$LORVALE" --data-dir "$D" --script "$WORK/shot.script" 2>"$WORK/err")"
status=$?
set -e
[ "$status" -ne 0 ] || fail "the screenshot without OpenGL did not stop the run"
expect_field "$out" saveLoaded true
[ "$(grep -c 'No OpenGL' "$WORK/err")" = 1 ] || fail "the missing OpenGL is not said exactly once: $(cat "$WORK/err")"
grep 'lorvale: line 3: cannot write the screenshot' "$WORK/err" | has 'no pictures can be drawn' \
  || fail "the screenshot does not give the reason: $(grep lorvale: "$WORK/err")"
[ ! -e "$WORK/shot.png" ] || fail "a picture was written"
echo "no_opengl passed"
