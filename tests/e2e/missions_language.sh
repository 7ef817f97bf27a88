#!/usr/bin/env bash
# Missions waiting for collection survive a change of language between two runs, also when an older save
# named them by their English display name; the next run in German pays both.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
cat > "$D/SaveData" <<'JSON'
{"OptionsData": {"LanguageController": {"Language": {"string": "English"}}},
 "ProgressionData": {"MissionController": {
  "DailyYear": {"int": 2099}, "DailyDay": {"int": 1}, "WeeklyYear": {"int": 2099}, "WeeklyDay": {"int": 1},
  "DailySlotsMissions": {"intList": [4, 0, 2, 3]}, "DailySlotsMissionsProgress": {"intList": [3, 1, 2, 0]},
  "WeeklySlotsMissions": {"intList": [0, 1, 2, 3]}, "WeeklySlotsMissionsProgress": {"intList": [0, 0, 0, 0]},
  "CompletedMissions": {"stringList": ["DailyMinigames3", "Build 2 cages"]}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
first="$(printf 'wait 1\ndump\nlanguage German\nwait 0.5\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" \
  || fail "$(cat "$WORK/err")"
english="$(printf '%s\n' "$first" | sed -n 1p)"
german="$(printf '%s\n' "$first" | sed -n 2p)"
expect_field "$english" language English
printf '%s' "$english" | grep -q '"waiting":\["DailyMinigames3","DailyBuildings2"\]' \
  || fail "the waiting missions were not read: $(printf '%s' "$english" | grep -o '"waiting":[^]]*]')"
printf '%s' "$german" | grep -q '"name":"Erledige 3 Pflegeaufgaben"' || fail "the names do not follow the language"

second="$(printf 'wait 1\ndump\ntap TopMenu/MissionsButton\nwait 4\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" \
  || fail "$(cat "$WORK/err")"
start="$(printf '%s\n' "$second" | sed -n 1p)"
paid="$(printf '%s\n' "$second" | sed -n 2p)"
expect_field "$start" language German
printf '%s' "$start" | grep -q '"waiting":\["DailyMinigames3","DailyBuildings2"\]' \
  || fail "a waiting mission was lost with the language: $(printf '%s' "$start" | grep -o '"waiting":[^]]*]')"
coins="$(field "$start" goldCoins)"
[ "$(field "$paid" goldCoins)" -eq $((coins + 15)) ] || fail "the two rewards (5 and 10) were not paid"
printf '%s' "$paid" | grep -q '"waiting":\[\]' || fail "the waiting list is not empty after collection"
printf '%s' "$paid" | grep -q '"statistics":{"missionsCompleted":2' || fail "the statistics did not count both"
echo "missions_language passed"
