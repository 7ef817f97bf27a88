#!/usr/bin/env bash
# Two quick presses on the care road (buttons act 0.3 s after the touch, so the second arrives before the first
# has acted): only the first starts its care action and only it is paid for.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
save() {
  mkdir -p "$1"
  cat > "$1/SaveData" <<'JSON'
{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}, "GameManager": {"Money": {"int": 100}}},
 "Animals": {
"1": {"CageId": {"int": 1}, "Name": {"string": "Rex"}, "ModelName": {"string": "DogBeagle"}, "TextureIndex": {"int": 0},
  "Health": {"int": 20}, "Food": {"int": 20}, "ActiveFood": {"bool": true}, "Hygiene": {"int": 20}, "Fun": {"int": 20},
  "ActiveWalk": {"bool": true}, "ActivePet": {"bool": true}}
}}
JSON
  printf '{"saveVersion":{"int":0}}' > "$1/preferences.json"
}
open_need() { printf 'wait 1\ntap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 1.2\ntap AnimalStatusTray/%sButton\nwait 1.2\n' "$1"; }
play() { "$LORVALE" --data-dir "$1" --script - 2>"$WORK/err" <<<"$2" || fail "script failed: $(tail -3 "$WORK/err")"; }
minigame() { printf '%s' "$1" | grep -o '"minigame":{"type":"[A-Za-z]*"'; }

# Walk, then Pet before the walk has started: the walk runs alone, Pet's screen never opens, and the video skip
# ends the walk: its need closes and Pet's stays open.
save "$WORK/fun"
out="$(play "$WORK/fun" "$(open_need Fun)"$'\ntap FunActions/WalkButton\ntap FunActions/PetButton\nwait 1\ndump\ntap SkipButton\nwait 1\ndump')"
during="$(printf '%s\n' "$out" | sed -n 1p)"; after="$(printf '%s\n' "$out" | sed -n 2p)"
[ "$(minigame "$during")" = '"minigame":{"type":"Walk"' ] || fail "the walk is not the care action running: $(minigame "$during")"
printf '%s' "$during" | has '"canvases":\["UI_StatsMenu"\]' || fail "a screen lies over the walk: $(printf '%s' "$during" | grep -o '"canvases":[^]]*]')"
needs="$(printf '%s' "$after" | grep -o '"id":"1","name":"Rex"[^}]*}' | grep -o '"needs":\[[^]]*\]')"
printf '%s' "$needs" | has '"Pet"' || fail "the skip closed the pet need: $needs"
printf '%s' "$needs" | has '"Walk"' && fail "the skip left the walk need open: $needs"

# Normal food, then Super food before the bowl is chosen: one bowl, one price (the normal food's 2).
save "$WORK/food"
out="$(play "$WORK/food" "$(open_need Food)"$'\ntap FoodActions/FoodButton\nwait 1\ntap Panel/NormalButton\ntap Panel/SuperButton\nwait 1\ndump')"
[ "$(minigame "$out")" = '"minigame":{"type":"Food"' ] || fail "the food is not the care action running: $(minigame "$out")"
expect_field "$out" money 98
printf '%s' "$out" | has '"canvases":\[\]' || fail "the item choice stays over the bowl: $(printf '%s' "$out" | grep -o '"canvases":[^]]*]')"
echo "care_double_press passed"
