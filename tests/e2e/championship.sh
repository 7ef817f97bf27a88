#!/usr/bin/env bash
# From a save past the tutorial at level 12 with a trained dog in the agility pen: the dog's name label over
# the pen opens its details, the championship entry takes the fee and the championship scene loads; the
# player guides the dog through every obstacle by touching where the dump says the next one is, crosses the
# finish, sees the table and claims the prize, which rotates the championship. A second run is lost (the
# player dawdles), retried after a video and quit from the pause view. After a restart the pen, the counters
# and the championship are back; a clock jump past the reset time rotates it; a run cut short by closing
# the app gives its fee back at the next start.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 12}, "CompletedMissions": {"int": 0}, "Money": {"int": 5000}, "GoldCoins": {"int": 200}},
  "TutorialController": {"ShelterTutorialLevel": {"int": 99}, "MapTutorialLevel": {"int": 99}, "UpgradeTutorialLevel": {"int": 99},
   "PhotoModeTutorialLevel": {"int": 99}, "AgiltyTutorialLevel": {"int": 99}, "AgiltyTutorialAnimalId": {"string": ""}, "CashRewardAcquired": {"bool": false}},
  "DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}},
 "Animals": {"1": {"CageId": {"int": -100}, "Name": {"string": "Biscuit"}, "ModelName": {"string": "DogBeagle"}, "TextureIndex": {"int": 0},
   "Health": {"int": 95}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false}, "ActiveBandage": {"bool": false},
   "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1}, "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false},
   "Food": {"int": 95}, "ActiveFood": {"bool": false}, "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false},
   "Hygiene": {"int": 95}, "WashLevel": {"int": 0}, "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false},
   "Fun": {"int": 95}, "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}},
 "ChampionshipAnimals": {"1": {"AgilitPenSlotId": {"string": "1"}, "TrainingLevel": {"int": 90}, "FirstNutrimentChecked": {"bool": true},
   "FirstTrainingChecked": {"bool": true}, "StartedChampionshipsCount": {"int": 0}, "CompletedChampionshipsCount": {"int": 0},
   "WonChampionshipsCount": {"int": 0}}}}
JSON

# The game runs beside the script: a line goes in, a dump line comes out.
start_game() {
  coproc GAME { "$LORVALE" --data-dir "$D" --script - 2>>"$WORK/err"; }
}
send() { local l; for l in "$@"; do printf '%s\n' "$l" >&"${GAME[1]}"; done; }
dump() { send dump; IFS= read -r -t 120 DUMP <&"${GAME[0]}" || fail "no dump: $(grep -v '^\[' "$WORK/err")"; }
stop_game() { send quit; wait "$GAME_PID" || fail "the game failed: $(grep -v '^\[' "$WORK/err")"; }
# A field of the dump's championship or of its run.
champ() { printf '%s' "$DUMP" | grep -o '"championship":{"current".*' | grep -o "\"$1\":[^,}]*" | sed -n 1p | cut -d: -f2- | tr -d '"'; }
run_field() { printf '%s' "$DUMP" | grep -o '"run":{.*' | grep -o "\"$1\":\(\[[^]]*\]\|[^,}]*\)" | sed -n 1p | cut -d: -f2- | tr -d '"'; }
phase() { run_field phase; }
slot1() { printf '%s' "$DUMP" | grep -o '"slots":\[{"id":1,"animal":[^]]*' | sed -n 1p; }
pressable() { printf '%s' "$DUMP" | has "\"path\":\"[^\"]*$1\",\"kind\":\"Button\",[^}]*\"pressable\":true"; }

# The pen lies south-east of the shelter's centre: pan there and tap the dog's name, then its championship button.
open_entry() {
  send "drag 1800 540 600 540 0.5" "wait 0.3" "drag 960 100 960 1000 0.5" "wait 0.3" "drag 960 100 960 1000 0.5" "wait 0.5"
  send "tap AgilityPenAnimalNameLabel" "wait 2" "tap StatsGroup/StartTournamentButton" "wait 1"
}
# Touches the next target the dump names (the next obstacle's first ring still to pass, then the finish line)
# whenever it changes, and again every 3 s, until the run is over.
guide() {
  local last="" steps=0 checked=0 prev=0 since=0
  while :; do
    dump
    [ "$(phase)" = running ] || break
    checked="$(run_field obstaclesChecked)"
    [ "$checked" -ge "$prev" ] || fail "the obstacle count went back from $prev to $checked"
    prev="$checked"
    # The target's place on the screen moves with the camera; a new target is a new place in the world.
    local next world; next="$(run_field next)"; world="$(run_field nextWorld)"
    if { [ "$world" != "$last" ] || [ "$since" -ge 6 ]; } && [ "$next" != null ]; then
      local xy; xy="$(printf '%s' "$next" | tr -d '[]' | tr ',' ' ')"
      send "touch $xy began" "touch $xy ended"
      last="$world"; since=0
    fi
    send "wait 0.5"
    since=$((since + 1))
    steps=$((steps + 1))
    [ "$steps" -lt 200 ] || fail "the run did not end: $DUMP"
  done
}

: > "$WORK/err"
start_game
send "wait 2"
open_entry
dump
expect_field "$DUMP" activeScreen GoToChampionship
pressable "UI_GoToChampionshipView/Panel/AcceptButton" || fail "the entry cannot be accepted: $DUMP"
[ "$(champ current)" = 0 ] || fail "the first championship is not current: $DUMP"
fee="$(printf '%s' "$DUMP" | grep -o '"championship":{"prize":[0-9]*,"fee":[0-9]*' | sed 's/.*"fee"://')"
[ "$fee" = 20 ] || fail "the entry fee is '$fee', not the first championship's 20"
first_track="$(champ track)"

# The fee is paid and kept in the save until the run ends; the scene loads with the entrant table.
send "tap UI_GoToChampionshipView/Panel/AcceptButton" "wait 4" "language Japanese" "wait 0.2" "screenshot $WORK/entrants-ja.png" "language English" "wait 0.2"
dump
printf '%s' "$DUMP" | has '"scenes":\["KelMain","KelChampionship"\]' || fail "the championship scene did not load: $DUMP"
expect_field "$DUMP" goldCoins 180
[ "$(champ entryFeeHeld)" = 20 ] || fail "the fee is not kept for the run: $DUMP"
[ "$(phase)" = entrants ] || fail "the run does not open on the entrant table: $DUMP"
printf '%s' "$DUMP" | has '"player":true,"animal":"Biscuit","owner":"You","level":90' || fail "the dog is not the entrant: $DUMP"
slot1 | has '"started":1' || fail "the started run is not counted: $(slot1)"

send "tap UI_Championship/BeforeRunTable/Panel/StartButton" "wait 2"
dump
[ "$(phase)" = intro ] || fail "no intro after the start: $DUMP"
send "wait 2.6"
dump
[ "$(phase)" = countdown ] || fail "no countdown: $DUMP"
send "wait 3"
dump
[ "$(phase)" = running ] || fail "the run did not start after the countdown: $DUMP"
[ "$(run_field obstaclesTotal)" = 4 ] || fail "the course has not its four obstacles: $DUMP"
send "screenshot $WORK/run-en.png"
guide
[ "$(phase)" = finished ] || fail "the run did not end at the finish: $DUMP"
[ "$(run_field obstaclesChecked)" = 4 ] || fail "not every obstacle was passed: $DUMP"
send "wait 2"
dump
[ "$(phase)" = table ] || fail "no result table: $DUMP"
[ "$(run_field result)" = won ] || fail "the trained dog did not win: $DUMP"
pressable "AfterRunTable/Panel/WinButtons/ClaimButton" || fail "the prize cannot be claimed: $DUMP"
send "screenshot $WORK/won-en.png"

# The prize is paid 3 s after the claim, the scene goes and the championship rotates.
send "tap UI_Championship/AfterRunTable/Panel/WinButtons/ClaimButton" "wait 8"
dump
expect_field "$DUMP" scenes '["KelMain"]'
expect_field "$DUMP" goldCoins 280
[ "$(champ entryFeeHeld)" = 0 ] || fail "the fee is still held after the run: $DUMP"
[ "$(champ finished)" = 1 ] || fail "the finished run is not counted: $DUMP"
[ "$(champ current)" != 0 ] || fail "a won run did not rotate the championship: $DUMP"
slot1 | has '"started":1,"completed":1,"won":1' || fail "the dog's counters: $(slot1)"
expect_field "$DUMP" activeScreen ChampionshipAnimalDetailsMenu

# Second run: the player waits 15 s before guiding, so the competitors are faster.
send "tap StatsGroup/StartTournamentButton" "wait 1"
dump
expect_field "$DUMP" activeScreen GoToChampionship
send "tap UI_GoToChampionshipView/Panel/AcceptButton" "wait 4" "tap UI_Championship/BeforeRunTable/Panel/StartButton" "wait 8" "wait 15"
guide
send "wait 2"
dump
[ "$(run_field result)" = lost ] || fail "the dawdled run was not lost: $DUMP"
pressable "AfterRunTable/Panel/FailButtons/TryAgainButton" || fail "no retry offered: $DUMP"
gold_before="$(field "$DUMP" goldCoins)"
send "screenshot $WORK/lost-en.png"
send "video completed" "tap UI_Championship/AfterRunTable/Panel/FailButtons/TryAgainButton" "wait 1"
dump
[ "$(phase)" = intro ] || fail "the retry after the video did not start a new run: $DUMP"
[ "$(run_field obstaclesChecked)" = 0 ] || fail "the retry kept the passed obstacles: $DUMP"
expect_field "$DUMP" goldCoins "$gold_before"
send "wait 7"
dump
[ "$(phase)" = running ] || fail "the retried run does not run: $DUMP"
send "tap UI_Championship/RunView/TopBar/BackButton" "wait 1"
dump
[ "$(phase)" = paused ] || fail "the back button does not pause: $DUMP"
send "tap UI_Championship/PauseView/Panel/QuitButton" "wait 7"
dump
expect_field "$DUMP" scenes '["KelMain"]'
slot1 | has '"started":2,"completed":2,"won":1' || fail "the quit run is not counted as ended: $(slot1)"
current="$(champ current)"; track="$(champ track)"; reset="$(champ resetAt)"
stop_game

# After a restart: the pen, the counters and the championship are back.
start_game
send "wait 2"
dump
slot1 | has '"id":"1","name":"Biscuit","trainingLevel":90' || fail "the dog is not back in the pen: $(slot1)"
slot1 | has '"started":2,"completed":2,"won":1' || fail "the counters are not back: $(slot1)"
[ "$(champ current)" = "$current" ] && [ "$(champ track)" = "$track" ] || fail "the championship changed at the restart: $DUMP"
[ "$(champ resetAt)" = "$reset" ] || fail "the reset time changed at the restart: $DUMP"
# A clock jump past the reset time rotates the championship.
send "clock ${reset%:*}" "wait 0.5"
dump
[ "$(champ track)" = "$track" ] || fail "the championship rotated before its reset time: $DUMP"
later="$(date -d "${reset/T/ } 2 days" +%Y-%m-%dT%H:%M)"
send "clock $later" "wait 2"
dump
[ "$(champ current)" != "$current" ] || fail "the clock jump did not rotate the championship: $DUMP"
[ "$(champ resetAt)" != "$reset" ] || fail "the reset time did not move on: $DUMP"

# A run cut short by closing the app: the fee stays held in the save and comes back at the next start.
open_entry
send "tap UI_GoToChampionshipView/Panel/AcceptButton" "wait 4"
dump
paid="$(field "$DUMP" goldCoins)"
held="$(champ entryFeeHeld)"
[ "$held" -gt 0 ] || fail "no fee held for the cut-short run: $DUMP"
stop_game
start_game
send "wait 2"
dump
expect_field "$DUMP" goldCoins "$((paid + held))"
[ "$(champ entryFeeHeld)" = 0 ] || fail "the fee is still held: $DUMP"
pressable "UI_ChampionshipFeeNotice/Panel/OkButton" || fail "the player is not told of the fee given back: $DUMP"
printf '%s' "$DUMP" | has "\"text\":\"+$held\"" || fail "the notice does not show the $held gold coins given back: $DUMP"
send "language Japanese" "wait 0.2" "screenshot $WORK/notice-ja.png"
stop_game
if [ -n "${CHAMPIONSHIP_SHOTS:-}" ]; then cp "$WORK"/*.png "$CHAMPIONSHIP_SHOTS"/; fi
echo "championship passed"
