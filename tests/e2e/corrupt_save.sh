#!/usr/bin/env bash
# An unreadable save is kept aside and the game starts as on a first run.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D"
printf 'not a save at all' > "$D/SaveData"
printf '{"saveVersion":{"int":1}}' > "$D/preferences.json"
out="$("$LORVALE" --data-dir "$D" --frames 10 2>"$WORK/err")"
expect_field "$out" saveLoaded true
expect_field "$out" appSession 1
ls "$D"/SaveData.unreadable-* >/dev/null 2>&1 || fail "the unreadable save was not kept aside"
[ "$(cat "$D"/SaveData.unreadable-*)" = "not a save at all" ] || fail "the kept file was changed"
has "SaveData.unreadable-" "$WORK/err" || fail "the error does not name the kept file"

# The player is told on screen, above the new game's tutorial, before anything else can be pressed.
rm -f "$D"/SaveData.unreadable-* "$D/SaveData"
printf 'not a save at all' > "$D/SaveData"
printf 'dump\ntap SaveKeptAsideNotice/Panel/OkButton\nwait 0.6\ndump\n' > "$WORK/script"
"$LORVALE" --data-dir "$D" --script "$WORK/script" > "$WORK/dumps" 2>/dev/null
python3 - "$WORK/dumps" "$(cd "$D" && pwd)" <<'PY' || fail "the notice is not the one screen to answer"
import json, sys
before, after = (json.loads(l) for l in open(sys.argv[1]))
pressable = lambda d: [e["path"] for e in d["elements"] if e["pressable"]]
texts = " ".join(e["text"] for e in before["elements"])
assert sys.argv[2] + "/SaveData.unreadable-" in texts, texts
assert "kept aside" in texts, texts
on_screen = [p for p in pressable(before) if "Nameplates" not in p]  # nameplates of pens off screen
assert on_screen == ["UI/UI_SaveKeptAsideNotice/SaveKeptAsideNotice/Panel/OkButton"], on_screen
assert "UI_TutorialScreen" in before["canvases"], before["canvases"]
assert not any("SaveKeptAside" in p for p in pressable(after)), pressable(after)
assert any("UI_TutorialScreen" in p for p in pressable(after)), pressable(after)
PY
echo "corrupt_save passed"
