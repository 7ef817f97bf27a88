#!/usr/bin/env bash
# A hand-written save with a daily care mission one action short: a care action by taps completes it, the
# missions screen pays its gold in flying coins and confirms it; the next run keeps it collected.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
# Daily slots: DailyMinigames3 (2 of 3 done), DailyNewAnimals2, DailyNewAnimals3 is left out as the same type,
# so DailyBuildings2, DailyAdoptions2; weekly slots far from done. The next draws lie years ahead.
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"MissionController": {
  "DailyYear": {"int": 2099}, "DailyDay": {"int": 1}, "WeeklyYear": {"int": 2099}, "WeeklyDay": {"int": 1},
  "DailySlotsMissions": {"intList": [4, 0, 2, 3]}, "DailySlotsMissionsProgress": {"intList": [2, 0, 0, 0]},
  "WeeklySlotsMissions": {"intList": [0, 1, 2, 3]}, "WeeklySlotsMissionsProgress": {"intList": [0, 0, 0, 0]},
  "CompletedMissions": {"stringList": []}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
cat > "$WORK/missions.script" <<'SCRIPT'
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
tap FinishButton
wait 1
tap UI_RewardScreen/Panel/OkButton
wait 1
tap RightMenu/ShelterButton
wait 1
dump
tap TopMenu/MissionsButton
wait 0.4
dump
wait 3
dump
tap UI_MissionsScreen/Panel/BackButton
wait 0.5
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/missions.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
daily0() { printf '%s' "$1" | grep -o '"daily":\[{[^}]*}'; }
before="$(line 1)"; done_="$(line 2)"; flying="$(line 3)"; paid="$(line 4)"; back="$(line 5)"
daily0 "$before" | grep -q '"id":"DailyMinigames3".*"count":2,"amount":3,"reward":5,"completed":false' \
  || fail "the save's daily mission was not restored: $(daily0 "$before")"
daily0 "$done_" | grep -q '"count":3' || fail "the care action did not count: $(daily0 "$done_")"
printf '%s' "$done_" | grep -q '"waiting":\["DailyMinigames3"\]' || fail "the mission does not wait for collection"
coins="$(field "$done_" goldCoins)"
expect_field "$flying" activeScreen MissionsScreen
[ "$(field "$flying" goldCoins)" -eq $((coins + 5)) ] || fail "the reward was not paid at once"
printf '%s' "$flying" | grep -q '"path":"[^"]*UI_MissionsScreen/Panel/BackButton"' && fail "the back button shows during the flight"
daily0 "$paid" | grep -q '"completed":true' || fail "the mission was not confirmed: $(daily0 "$paid")"
printf '%s' "$paid" | grep -q '"waiting":\[\]' || fail "the waiting list is not empty"
printf '%s' "$paid" | grep -q '"statistics":{"missionsCompleted":1' || fail "the statistics did not count the mission"
expect_field "$back" activeScreen ShelterMenu

again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
expect_field "$again" goldCoins $((coins + 5))
daily0 "$again" | grep -q '"id":"DailyMinigames3".*"completed":true' || fail "the collected mission came back open"
printf '%s' "$again" | grep -q '"statistics":{"missionsCompleted":1' || fail "the statistics were not saved"
echo "missions_collect passed"
