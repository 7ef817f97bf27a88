#!/usr/bin/env bash
# A new game starts in the main tutorial: its steps are followed by taps alone, on the OK buttons of the
# panels and on the overlay's copies of the real buttons, through a care action and the build menu to the
# end of the chain; the daily reward opens after it, and the next run starts with the chain complete.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
cat > "$WORK/tutorial.script" <<'SCRIPT'
wait 1
dump
tap FrameTutorial/OkButton
wait 1.2
dump
tap HolderForInteractableUIElements/AnimalsButton
wait 1.5
dump
tap HolderForInteractableUIElements/1
wait 1.5
tap HolderForInteractableUIElements/FoodButton
wait 1.5
tap HolderForInteractableUIElements/FoodButton
wait 1
dump
tap Panel/NormalButton
wait 10
tap FinishButton
wait 2
dump
tap HolderForInteractableUIElements/OkButton
wait 1
tap FrameTutorial/OkButton
wait 1.5
tap HolderForInteractableUIElements/ShelterButton
wait 1.5
tap HolderForInteractableUIElements/BuildButton
wait 1.5
dump
tap FrameTutorial/OkButton
wait 1.5
tap HolderForInteractableUIElements/BackButton
wait 1.5
tap FrameTutorial/OkButton
wait 0.5
dump
tap FrameTutorial/OkButton
wait 1
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/tutorial.script" 2>"$WORK/err")" || fail "script failed: $(grep -v '^\[' "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
tut() { printf '%s' "$1" | grep -o '"tutorial":{"active":[^,]*,"step":[^,]*'; }
expect_step() { tut "$1" | has "\"active\":$2,\"step\":$3" || fail "expected tutorial step $2 $3, got: $(tut "$1")"; }
welcome="$(line 1)"; box="$(line 2)"; list="$(line 3)"; feed="$(line 4)"; reward="$(line 5)"; build="$(line 6)"
last="$(line 7)"; done_="$(line 8)"
expect_step "$welcome" '"Main"' 0
printf '%s' "$welcome" | has '"path":"[^"]*UI_TutorialScreen/FrameTutorial/OkButton","kind":"Button","text":"OK","key":"UI.OK","pressable":true' \
  || fail "the welcome panel has no OK button to press"
printf '%s' "$welcome" | has '"text":"Welcome to Lorvale!"' || fail "the welcome title is not shown"
expect_step "$box" '"Main"' 1
# The real button lies under the dimming; its copy over it takes the press.
printf '%s' "$box" | has '"path":"UI/MasterCanvas/HUD/RightMenu/AnimalsButton","kind":"Button","text":"Animals","key":"[^"]*","pressable":false' \
  || fail "the real animals button can still be pressed under the overlay"
printf '%s' "$box" | has 'HolderForInteractableUIElements/AnimalsButton","kind":"Button","text":"Animals","key":"[^"]*","pressable":true' \
  || fail "the copy of the animals button is not pressable"
expect_step "$list" '"Main"' 2
expect_field "$list" activeScreen AnimalsMenu
expect_field "$feed" activeScreen StatsMenu
printf '%s' "$feed" | has '"tutorial":{"active":null' || fail "a step covers the item choice: $(tut "$feed")"
expect_step "$reward" '"Main"' 5
expect_field "$reward" activeScreen RewardScreen
expect_field "$reward" careActionsCompleted 1
expect_step "$build" '"Main"' 9
expect_field "$build" activeScreen BuildMenu
expect_step "$last" '"Main"' 12
expect_field "$last" activeScreen ShelterMenu
printf '%s' "$done_" | has '"tutorial":{"active":null,"step":null,"chains":{"Main":{"level":13,"steps":13,"completed":true}' \
  || fail "the main chain did not complete: $(tut "$done_")"
expect_field "$done_" activeScreen DailyRewardScreen

again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
printf '%s' "$again" | has '"chains":{"Main":{"level":13,"steps":13,"completed":true}' || fail "the finished chain was not saved"
printf '%s' "$again" | has '"canvases":\[[^]]*UI_TutorialScreen' && fail "a tutorial step shows after the chain ended"

# The hidden gesture of the first step: ten presses in the top-left corner open the developer page, only
# where the settings allow the developer menu; its button ends the main chain.
corner() { echo "wait 1"; for _ in $(seq 10); do echo "touch 50 1050 began"; echo "touch 50 1050 ended"; done; echo "wait 0.5"; echo "dump"; }
shipped="$(corner | "$LORVALE" --data-dir "$WORK/shipped" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
printf '%s' "$shipped" | has '"options":null' || fail "the gesture opened the options where the developer menu is off"
R="$WORK/resources"
cp -r "$(dirname "$0")/../../data" "$R"
sed -i -e 's/"developerMenuEnabled": false/"developerMenuEnabled": true/' -e 's/"developerMenuPasswordEnabled": true/"developerMenuPasswordEnabled": false/' \
  "$R/GameSettings.json"
dev="$({ corner; echo "tap CompleteTutorialButton"; echo "wait 0.5"; echo "dump"; } \
  | "$LORVALE" --data-dir "$WORK/dev" --resources "$R" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
printf '%s\n' "$dev" | sed -n 1p | has '"devMenu":{"page":"content"' || fail "the gesture did not open the developer page"
printf '%s\n' "$dev" | sed -n 2p | has '"chains":{"Main":{"level":13,"steps":13,"completed":true}' \
  || fail "the developer page did not end the main chain"
echo "tutorial_main passed"
