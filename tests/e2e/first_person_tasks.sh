#!/usr/bin/env bash
# A day in first person on a hand-written save with the dumpster bought, both cages dirty and both animals
# hungry: the look and walk lessons, the poop lesson, food from a bowl, a cage swept with its broom, a poop
# carried to the dumpster, five coins and a ball thrown for a free animal. The task rows and rewards follow
# every step; leaving first person puts everything back, and a restart keeps the coins and the lessons.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
cat > "$D/SaveData" <<'JSON'
{"Buildings": {"EquipmentDumpster": {"OwnedAmount": {"int": 1}}},
 "Animals": {
"1": {"Food": {"int": 30}, "ActiveFood": {"bool": true}, "CleanLevel": {"int": 3}, "ActiveClean": {"bool": true},
      "Fun": {"int": 30}},
"3": {"Food": {"int": 25}, "ActiveFood": {"bool": true}, "CleanLevel": {"int": 3}, "ActiveClean": {"bool": true},
      "Health": {"int": 90}, "ActiveExamine": {"bool": false}}
}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

play() { "$LORVALE" --data-dir "$1" --script - 2>"$WORK/err" <<<"$2" || fail "script failed: $(tail -3 "$WORK/err")"; }
fp() { jget "$1" firstPerson; }
tasks() { fp "$1" | grep -o '"tasks":\[[^]]*\]'; }
row() { printf '{"task":"%s","progress":"(%s)","done":%s}' "$1" "$2" "$3"; }
expect_tasks() { [ "$(tasks "$1")" = "\"tasks\":[$2]" ] || fail "$3: $(tasks "$1")"; }
animal() { printf '%s' "$1" | grep -o "\"id\":\"$2\",\"name\":[^}]*}"; }
gold() { field "$1" goldCoins; }
# The number of poop markers shown.
markers() { fp "$1" | sed 's/.*"markers":\(.*\),"poopTutorialDone".*/\1/' | grep -o '"scale"' | wc -l; }

# The clock stands at the start's minute and moves with the frames only: the run plays out the same however
# long it takes on the machine. Poops come on the clock (a new one two minutes after the last, when first
# person opens); the script sets the clock back to that minute before first person opens again after the
# sweep, so that the day holds the two poops of the start.
T0="$(date +%Y-%m-%dT%H:%M)"
# Up to the cage's broom: the lessons, the poop lesson, a bowl, and the sweep about to start.
S='clock '"$T0"'
wait 1
tap FPPToggleButton
wait 1
dump
drag 1500 500 1900 500 2.5
drag 300 300 300 600 2.5
dump
walkto Poop
hold 1
dump
walkto FPPDumpsterBin
hold 1
wait 1.5
dump
tap UI_RewardScreen/Panel/OkButton
wait 1
dump
tap FPPToggleButton
wait 1
dump
walkto Cage0/FirstPerson/FoodBowl/Bowl
hold 1
wait 1.5
tap Panel/NormalButton
wait 10
tap FinishButton
wait 1
dump
tap UI_RewardScreen/Panel/OkButton
wait 1.5
dump
walkto Cage1/FirstPerson/Broom
hold 1
wait 1.5
tap SelectButton
wait 2'

# The run reads its lines as they come: the steps up to the broom, then a dump that says where the cage
# floor is dirty, then a drag through each dirty part.
trap '' PIPE
rm -f "$WORK/to_game" "$WORK/from_game"
mkfifo "$WORK/to_game" "$WORK/from_game"
"$LORVALE" --data-dir "$D" --script - <"$WORK/to_game" >"$WORK/from_game" 2>"$WORK/err" &
GAME_PID=$!
exec {TO_GAME}>"$WORK/to_game" {FROM_GAME}<"$WORK/from_game"
say() { printf '%s\n' "$1" >&"$TO_GAME" || fail "the game stopped: $(tail -3 "$WORK/err")"; }
d=()
# Reads the next $1 dumps into d.
take() {
  local i line
  for ((i = 0; i < $1; i++)); do
    IFS= read -r -t 600 line <&"$FROM_GAME" || fail "no dump from the game: $(tail -3 "$WORK/err")"
    d+=("$line")
  done
}
say "$S"$'\ndump'
take "$(grep -cx dump <<<"$S")"
IFS= read -r -t 600 sweep <&"$FROM_GAME" || fail "no dump from the game: $(tail -3 "$WORK/err")"
m="$(printf '%s' "$sweep" | grep -o '"minigame":{"type":"Clean"[^}]*}')" || fail "the broom did not start the sweep"
mapfile -t dirt < <(printf '%s' "$m" | sed -n 's/.*"dirt":\[\(\[[^"]*\]\)\].*/\1/p' | grep -o '\[[-0-9]*,[-0-9]*\]' | tr -d '[]' | tr , ' ')
[ "${#dirt[@]}" -ge 4 ] || fail "no dirt to sweep: $m"
S=""
for ((i = 0; i + 3 < ${#dirt[@]}; i += 4)); do S="$S"$'\n'"drag ${dirt[i]} ${dirt[i+3]} 1.5"; done

# The sweep's end, a poop to the dumpster, five coins, and a ball for Mittens put down by the basket.
S="$S"'
wait 0.5
dump
clock '"$T0"'
tap FinishButton
wait 1
tap UI_RewardScreen/Panel/OkButton
wait 1.5
dump
walkto Poop
hold 1
walkto FPPDumpsterBin
hold 1
wait 1.5
dump
tap UI_RewardScreen/Panel/OkButton
wait 1
dump
walkto Coin*
hold 1
walkto Coin*
hold 1
walkto Coin*
hold 1
walkto Coin*
hold 1
dump
walkto Coin*
hold 1
wait 0.5
dump
tap UI_RewardScreen/Panel/OkButton
wait 1
dump
walkto CatTabby
hold 1
dump
walkto BallBasket
tap FPPDropButton
wait 0.5
dump
hold 1
dump
hold 0.2
wait 3
dump
tap FPPToggleButton
wait 1
dump'
say "${S#$'\n'}"
exec {TO_GAME}>&-
mapfile -t rest <&"$FROM_GAME"
exec {FROM_GAME}<&-
wait "$GAME_PID" || fail "script failed: $(tail -3 "$WORK/err")"
d+=("${rest[@]}")
[ "${#d[@]}" -eq 20 ] || fail "expected 20 dumps, got ${#d[@]}: $(tail -3 "$WORK/err")"

# The lessons: only the poop lesson's row shows at first; both poops get a marker.
expect_field "$(fp "${d[0]}")" tutorialStage 0
expect_tasks "${d[0]}" "$(row PickUpPoop 0/1 false)" "before the poop lesson only its pick-up row shows"
[ "$(markers "${d[0]}")" -eq 2 ] || fail "no marker for each poop: $(fp "${d[0]}")"
expect_field "$(fp "${d[1]}")" tutorialStage 2
expect_field "$(fp "${d[2]}")" carrying poop
expect_tasks "${d[2]}" "$(row PickUpPoop 1/1 true),$(row ThrowAwayPoop 0/1 false)" "the poop in the hand"
[ "$(markers "${d[2]}")" -eq 1 ] || fail "carrying: the one marker is the dumpster's"
# Throwing it away ends the lesson: first person closes and 5 gold coins are paid.
expect_field "${d[3]}" activeScreen RewardScreen
expect_field "$(fp "${d[3]}")" chosen false
expect_field "$(fp "${d[3]}")" poopTutorialDone true
[ "$(gold "${d[4]}")" -eq $(($(gold "${d[3]}") + 5)) ] || fail "the poop lesson paid no 5 gold coins"
# Back in first person: the coin, poop and care rows in their order.
expect_tasks "${d[5]}" "$(row CollectCoins 0/5 false),$(row PickUpPoop 1/2 false),$(row WashAnimal 0/1 false),$(row CleanCages 0/2 false),$(row FeedAnimals 0/2 false)" \
  "the rows after the lesson"

# The bowl: the reward screen stays up, pays, and closing it returns to first person.
expect_field "${d[6]}" activeScreen RewardScreen
tasks "${d[6]}" | has "$(row FeedAnimals 1/2 false)" || fail "the bowl did not count: $(tasks "${d[6]}")"
[ "$(gold "${d[7]}")" -gt "$(gold "${d[6]}")" ] || fail "the bowl's reward was not paid"
expect_field "$(fp "${d[7]}")" active true
# Back in first person the view is free: no screen of the care road (the animal list, say) stays over it.
expect_field "${d[7]}" activeScreen ShelterMenu
printf '%s' "${d[7]}" | has '"path":"[^"]*UI_AnimalsMenu' && fail "the animal list stays open over first person: ${d[7]}"
animal "${d[7]}" 1 | grep -o '"needs":\[[^]]*\]' | has '"Food"' && fail "Mittens was not fed: $(animal "${d[7]}" 1)"

# The broom: swept clean, counted, back in first person.
printf '%s' "${d[8]}" | has '"type":"Clean","progress":100,"goal":100,"phase":"CanFinish"' || fail "the cage was not swept"
expect_field "$(fp "${d[9]}")" active true
tasks "${d[9]}" | has "$(row CleanCages 1/2 false)" || fail "the sweep did not count: $(tasks "${d[9]}")"

# The second poop: the row fills and the plain reward screen pays one gold coin a poop thrown.
expect_field "${d[10]}" activeScreen RewardScreen
tasks "${d[10]}" | has "$(row ThrowAwayPoop 2/2 true)" || fail "the poop row: $(tasks "${d[10]}")"
[ "$(gold "${d[11]}")" -eq $(($(gold "${d[10]}") + 2)) ] || fail "two poops thrown should pay 2"
expect_field "$(fp "${d[11]}")" active true

# Coins: four shown on the row, the fifth opens the first-person reward with 5 gold coins and puts out the next turn.
tasks "${d[12]}" | has "$(row CollectCoins 4/5 false)" || fail "the coin row: $(tasks "${d[12]}")"
expect_field "${d[13]}" activeScreen RewardScreen
expect_field "$(fp "${d[13]}")" active true
expect_field "$(fp "${d[13]}")" coinsCollected 5
expect_field "$(fp "${d[13]}")" coinsOut 5
[ "$(gold "${d[14]}")" -eq $(($(gold "${d[13]}") + 5)) ] || fail "the fifth coin paid no 5 gold coins"

# The ball: Mittens is put down away from her cage, the ball is thrown, she runs after it and has her fun.
expect_field "$(fp "${d[15]}")" carrying "animal 1"
expect_field "$(fp "${d[16]}")" carrying null
expect_field "$(fp "${d[16]}")" freeAnimals 1
expect_field "$(fp "${d[17]}")" carrying ball
expect_field "$(fp "${d[18]}")" carrying null
animal "${d[18]}" 1 | has '"fun":100' || fail "the chase gave no fun: $(animal "${d[18]}" 1)"
animal "${d[17]}" 1 | has '"fun":100' && fail "fun came before the throw"

# Leaving first person: every animal home, nothing carried.
expect_field "$(fp "${d[19]}")" chosen false
expect_field "$(fp "${d[19]}")" freeAnimals 0
animal "${d[19]}" 1 | has '"cage":0' || fail "Mittens is not home"

# The next run: the top view, the lessons and the coins kept; a new turn of coins in first person.
mapfile -t r < <(play "$D" 'wait 1
dump
tap FPPToggleButton
wait 1
dump')
expect_field "$(fp "${r[0]}")" chosen false
expect_field "$(fp "${r[0]}")" poopTutorialDone true
expect_field "$(fp "${r[0]}")" coinsCollected 5
[ "$(gold "${r[0]}")" -eq "$(gold "${d[19]}")" ] || fail "the gold coins were not kept"
animal "${r[0]}" 1 | has '"fun":100' || fail "Mittens' fun was not kept"
expect_field "$(fp "${r[1]}")" tutorialStage 2
expect_field "$(fp "${r[1]}")" coinsOut 5
tasks "${r[1]}" | has "$(row CollectCoins 0/5 false)" || fail "no coin row after the restart: $(tasks "${r[1]}")"
