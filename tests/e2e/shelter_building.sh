#!/usr/bin/env bash
# From a hand-written save with money and gold: a cage is bought and a waiting
# animal moves in, an equipment stage and a paint are bought, a pen option and two
# cage options are installed (slots picked by touching them in the scene) and one is
# emptied; after a restart everything is as it was, the bonuses on the decay intervals.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
animal() {  # id cage name model
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$4"}, "TextureIndex": {"int": 0},
  "Health": {"int": 90}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 90}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": 90}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": 90},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}
{
  printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}},\n'
  printf '  "GameManager": {"Money": {"int": 5000}, "GoldCoins": {"int": 100}}},\n'
  printf ' "WaitingAnimals": {"0": {"AnimalModel": {"string": "DogBeagle"}, "AnimalTextureIndex": {"int": 0},\n'
  printf '   "AnimalSpriteIndex": {"int": 0}, "AdoptionCondition": {"string": "Green"}}},\n'
  printf ' "Buildings": {},\n "Animals": {\n'
  animal 1 0 Luna CatTabby; printf ',\n'
  animal 3 1 Max DogBeagle; printf ',\n'
  animal 4 2 Bella DogBeagle
  printf '}}\n'
} > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

# The game runs beside the script, so that a touch can use a point the last dump gave.
coproc GAME { "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err"; }
send() { for c in "$@"; do printf '%s\n' "$c" >&"${GAME[1]}"; done; }
DUMP=""
dump() { send dump; IFS= read -r DUMP <&"${GAME[0]}" || fail "the game stopped: $(tail -n 20 "$WORK/err")"; }
has() { printf '%s' "$DUMP" | grep -- "$1" >/dev/null || fail "expected $1 in: $DUMP"; }
# The screen point of an upgrade slot: owner ("pen" or a cage id) and slot number.
touch_slot() {
  local at
  at="$(printf '%s' "$DUMP" | grep -o "\"slot\":$2,\"name\":\"[^\"]*\",\"option\":[^,]*,\"touch\":\[[0-9.]*,[0-9.]*\],\"owner\":$1" \
        | grep -o '"touch":\[[0-9.]*,[0-9.]*\]' | grep -o '[0-9.]*,[0-9.]*' | tr ',' ' ')"
  [ -n "$at" ] || fail "slot $2 of $1 is not in view: $DUMP"
  send "touch $at began" "touch $at ended" "wait 1"
}
built() { printf '%s' "$DUMP" | grep -o '"built":true' | wc -l; }

send "wait 1"; dump
[ "$(built)" = 3 ] || fail "the save builds three cages: $DUMP"
expect_field "$DUMP" money 5000

# A cage for 700: it rises, the ready screen counts it, the waiting dog moves in.
send "tap ShelterHUD/BuildButton" "wait 1" "tap HousingCard/PurchaseButton" "wait 0.5"; dump
expect_field "$DUMP" money 4300
send "wait 12"; dump
has '"UI_NewCageReadyScreen"'
[ "$(built)" = 4 ] || fail "no fourth cage: $DUMP"
has '"text":"3/4"'
send "tap UI_NewCageReadyScreen/Panel/BackButton" "wait 1"; dump
has '"id":3,"built":true,"occupied":true,"animal":"5"'

# An equipment stage for money and a roof paint.
send "tap ShelterHUD/BuildButton" "wait 1" "tap EquipmentFoodStorage/PurchaseButton" "wait 12"; dump
has '"UI_DecorationCompleteScreen"'
has '"text":"Bonus: + 5 to food"'
has '"id":"EquipmentFoodStorage","owned":1,"amount":3'
expect_field "$DUMP" money 3800
send "tap UI_DecorationCompleteScreen/Panel/ConfirmButton" "wait 1"
send "tap ShelterHUD/BuildButton" "wait 1" "tap BuildMenu/DecorationsTab" "wait 1.5" "drag 1800 600 200 600 0.5" "drag 1800 600 1200 600 0.5" "wait 0.5" "tap DecorationRoofPink/PurchaseButton" "wait 5"; dump
has '"UI_DecorationCompleteScreen"'
has '"PaintRoofs":"DecorationRoofPink"'
has '"id":"DecorationRoofNormal","owned":0'
expect_field "$DUMP" money 2800
send "tap UI_DecorationCompleteScreen/Panel/ConfirmButton" "wait 1"

# A pen option in slot 2, chosen by touching the slot.
send "tap ShelterHUD/BuildButton" "wait 1" "tap PenCard/PurchaseButton" "wait 2"; dump
has '"UI_PenUpgradeMenu"'
touch_slot '"pen"' 2; dump
has '"UI_PenSlotMenu"'
send "tap PenBench/PurchaseButton" "wait 8"; dump
has '"slot":2,"name":"PenSlot2","option":"UI.PENBENCH"'
expect_field "$DUMP" money 2500
send "tap UI_DecorationCompleteScreen/Panel/ConfirmButton" "wait 1"

# Luna's cage: a bed in slot 0, a toy box in slot 1, then slot 1 emptied for 10.
send "tap RightMenu/AnimalsButton" "wait 0.6" "tap 1" "wait 1.2" "tap UpgradeButton" "wait 1.5"; dump
touch_slot 0 0
send "drag 1800 600 1200 600 0.5" "wait 0.5" "tap CageBed/PurchaseButton" "wait 8" "tap UI_DecorationCompleteScreen/Panel/ConfirmButton" "wait 1.5"; dump
expect_field "$DUMP" activeScreen AnimalDetailsMenu
send "tap UpgradeButton" "wait 1.5"; dump
touch_slot 0 1
send "wait 1" "drag 1800 600 800 600 0.5" "wait 0.5" "tap CageToyBox/PurchaseButton" "wait 8" "tap UI_DecorationCompleteScreen/Panel/ConfirmButton" "wait 1.5"
send "tap UpgradeButton" "wait 1.5"; dump
has '"slot":1,"name":"Cage0Slot1","option":"UI.CAGETOYBOX"'
touch_slot 0 1
send "tap EmptyCard/PurchaseButton" "wait 6"; dump
expect_field "$DUMP" activeScreen AnimalDetailsMenu
has '"slot":0,"name":"Cage0Slot0","option":"UI.CAGEBED"'
has '"slot":1,"name":"Cage0Slot1","option":null'
expect_field "$DUMP" money 2090
# Bonuses lengthen the intervals: food 30 x 1.05, health 60 x 1.05, fun 30 x (1 + (3 + 2) / 100).
has '"decayIntervals":{"health":63.0,"food":31.5,"hygiene":20.0,"fun":31.5}'
before="$DUMP"
send "wait 1" quit
wait "$GAME_PID" || fail "the first run failed: $(tail -n 20 "$WORK/err")"

# After a restart everything is back.
again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
DUMP="$again"
expect_field "$again" money 2090
[ "$(built)" = 4 ] || fail "the fourth cage was not restored: $again"
has '"id":3,"built":true,"occupied":true,"animal":"5"'
for part in '"id":"EquipmentFoodStorage","owned":1' '"PaintRoofs":"DecorationRoofPink"' \
            '"slot":2,"name":"PenSlot2","option":"UI.PENBENCH"' '"slot":0,"name":"Cage0Slot0","option":"UI.CAGEBED"' \
            '"slot":1,"name":"Cage0Slot1","option":null' \
            '"decayIntervals":{"health":63.0,"food":31.5,"hygiene":20.0,"fun":31.5}'; do
  has "$part"
done
[ "$(printf '%s' "$before" | grep -o '"items":\[[^]]*\]')" = "$(printf '%s' "$again" | grep -o '"items":\[[^]]*\]')" ] \
  || fail "the owned amounts changed over the restart"
echo "shelter_building passed"
