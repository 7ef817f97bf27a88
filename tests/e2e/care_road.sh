#!/usr/bin/env bash
# A care action by taps alone: the stats menu, the food bowl, finish, the reward doubled by a video;
# after a restart the need stays closed, the food stat raised, the coins and the care action kept.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
cat > "$WORK/care.script" <<'SCRIPT'
wait 1
dump
tap RightMenu/AnimalsButton
wait 0.6
tap 1                                  # Mittens is hungry
wait 1.2
tap AnimalStatusTray/FoodButton
wait 1.2
tap FoodActions/FoodButton
wait 1
tap Panel/NormalButton
wait 10
dump
tap FinishButton
wait 1
video completed
tap UI_RewardScreen/Panel/DoubleButton
wait 1
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/care.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
mittens() { jget "$1" 'animals[id=1]'; }
before="$(printf '%s\n' "$out" | sed -n 1p)"
running="$(printf '%s\n' "$out" | sed -n 2p)"
after="$(printf '%s\n' "$out" | sed -n 3p)"
mittens "$before" | has '"food":50' || fail "Mittens does not start at food 50: $(mittens "$before")"
mittens "$before" | has '"needs":\["Food"' || fail "Mittens is not hungry"
printf '%s' "$running" | has '"minigame":{"type":"Food","progress":100,"goal":100,"phase":"CanFinish"}' || fail "the bowl did not fill"
coins_before="$(field "$before" goldCoins)"
[ "$(field "$after" goldCoins)" -eq $((coins_before + 6)) ] || fail "the doubled reward did not pay 6 coins"
expect_field "$after" careActionsCompleted 1
mittens "$after" | has '"food":83' || fail "the food stat did not rise by 33: $(mittens "$after")"
mittens "$after" | has '"needs":\["Food"' && fail "the food need is still open"

again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
expect_field "$again" goldCoins "$(field "$after" goldCoins)"
expect_field "$again" careActionsCompleted 1
mittens "$again" | has '"food":83' || fail "the raised food stat was not saved"
mittens "$again" | has '"needs":\["Food"' && fail "the closed need came back"
echo "care_road passed"
