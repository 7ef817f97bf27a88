#!/usr/bin/env bash
# A green dog of a save past the tutorial at level 12 moves from its cage into the agility pen (the cage is
# freed and its name label floats over the pen), gets a paid nutriment and eats it in the bowl minigame,
# and shows its raised training level on a red bar (no jump training yet). The rescue map then shows the
# agility marker, whose tap opens the dog's championship details; the newsletter's lost-pets tab shows the
# championship's card, whose button opens the championship's animals. After a restart it is still in the pen
# with its level, not given a cage again. A player at level 5 before the agility tutorial is shown the
# championship preview by the map once, then sees the marker grey, and its tap shows the preview.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 12}, "CompletedMissions": {"int": 0}, "Money": {"int": 5000}, "GoldCoins": {"int": 200}},
  "ChampionshipController": {"Initial_KEYS.ProgressionData.ChampionshipController._ChampionshipResetDateTime": {"bool": true}}},
 "Animals": {"1": {"CageId": {"int": 0}, "Name": {"string": "Biscuit"}, "ModelName": {"string": "DogBeagle"}, "TextureIndex": {"int": 0},
   "Health": {"int": 95}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false}, "ActiveBandage": {"bool": false},
   "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1}, "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false},
   "Food": {"int": 95}, "ActiveFood": {"bool": false}, "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false},
   "Hygiene": {"int": 95}, "WashLevel": {"int": 0}, "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false},
   "Fun": {"int": 95}, "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}}}
JSON
cat > "$WORK/pen.script" <<'SCRIPT'
wait 1
tap RightMenu/AnimalsButton
wait 0.6
tap 1
wait 1.2
tap AnimalDetailsMenu/TrainingButton
wait 0.6
dump
tap UI_TrainForAgilityChampionship/Panel/ConfirmButton
wait 1.5
dump
tap StatsGroup/NutrimentButton
wait 0.8
tap UI_SelectNutrimentView/Panel/NormalNutriment/BuyButton
wait 7
dump
tap FinishButton
wait 1
dump
tap UI_FinishedNutrimentView/Panel/OkButton
wait 1.5
dump
tap UI_ChampionshipCageAnimalDetails/CloseButton
wait 1.5
dump
tap RightMenu/MapButton
wait 1
dump
SCRIPT
cat >> "$WORK/pen.script" <<SCRIPT
screenshot $WORK/map-marker-en.png
language Japanese
wait 0.3
screenshot $WORK/map-marker-ja.png
language English
wait 0.3
tap MapMenu/AgilityMarker/Button
wait 1.5
dump
tap UI_ChampionshipCageAnimalDetails/CloseButton
wait 1.5
tap NewsButton
wait 1.5
dump
screenshot $WORK/newsletter-card-en.png
language Japanese
wait 0.3
screenshot $WORK/newsletter-card-ja.png
language English
wait 0.3
tap ChampionshipElement/Button
wait 1
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/pen.script" 2>"$WORK/err")" \
  || fail "script failed: $(grep -v '^\[' "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
confirm="$(line 1)"; moved="$(line 2)"; fed="$(line 3)"; finished="$(line 4)"; back="$(line 5)"; shelter="$(line 6)"
map="$(line 7)"; marked="$(line 8)"; letter="$(line 9)"; animals="$(line 10)"
# The agility state of the pen's first slot, and the cage list.
slot1() { printf '%s' "$1" | grep -o '"slots":\[{"id":1,"animal":[^]]*' | sed -n 1p; }
cage0() { printf '%s' "$1" | grep -o '{"id":0,"built":[^}]*}' | sed -n 1p; }

expect_field "$confirm" activeScreen TrainForAgilityChampionship
printf '%s' "$confirm" | has '"path":"[^"]*UI_TrainForAgilityChampionship/Panel/ConfirmButton","kind":"Button","text":"Confirm","key":"UI.CONFIRM","pressable":true' \
  || fail "the confirmation offers no Confirm button: $confirm"

# Moved: the cage is free, the dog stands in slot 1 at the start level with a red bar, its details show.
expect_field "$moved" activeScreen ChampionshipAnimalDetailsMenu
cage0 "$moved" | has '"occupied":false' || fail "the cage was not freed: $(cage0 "$moved")"
printf '%s' "$moved" | has '"id":"1","name":"Biscuit","species":1,"model":"DogBeagle","cage":-100' \
  || fail "the dog is not saved as a pen animal: $moved"
slot1 "$moved" | has '"id":"1","name":"Biscuit","trainingLevel":10,"firstNutrimentChecked":false,"firstTrainingChecked":false,"ready":false,"bar":"red"' \
  || fail "slot 1 does not hold the dog at 10%: $(slot1 "$moved")"
printf '%s' "$moved" | has '"path":"[^"]*StatsGroup/TrainingBar/TrainingLevelText","kind":"Text","text":"10%"' \
  || fail "the training bar does not read 10%"

# The normal nutriment is paid (5 gold coins) and its bowl is eaten up; the level rises at once.
[ "$(field "$fed" goldCoins)" -eq $(($(field "$moved" goldCoins) - 5)) ] || fail "the nutriment did not cost 5 gold coins"
printf '%s' "$fed" | has '"minigame":{"type":"Nutriment","progress":100' || fail "the nutriment bowl did not empty: $fed"
slot1 "$fed" | has '"trainingLevel":20,"firstNutrimentChecked":true' || fail "the level did not rise: $(slot1 "$fed")"
printf '%s' "$finished" | has '"views":\["UI_FinishedNutrimentView"\]' || fail "no finished notice: $finished"

# Back on the details: 20% on a red bar (no jump training yet), the nutriment ticked on the to-do list.
expect_field "$back" activeScreen ChampionshipAnimalDetailsMenu
printf '%s' "$back" | has '"path":"[^"]*StatsGroup/TrainingBar/TrainingLevelText","kind":"Text","text":"20%"' \
  || fail "the training bar does not read 20%"
slot1 "$back" | has '"bar":"red"' || fail "the bar of an animal without training is not red"

# On the shelter view the dog's name floats over the pen.
expect_field "$shelter" activeScreen ShelterMenu
printf '%s' "$shelter" | has '"path":"[^"]*AgilityPenAnimalNameLabel[^"]*","kind":"Button","text":"Biscuit"' \
  || fail "no name label over the pen: $shelter"

# The championship is unlocked: the map shows no preview and the agility marker in its normal look.
expect_field "$map" activeScreen MapMenu
expect_field "$map" agility.marker.look default
expect_field "$map" agility.marker.text "Take part"
printf '%s' "$map" | has '"path":"[^"]*MapMenu/AgilityMarker/Button","kind":"Button","text":"","key":"","pressable":true' \
  || fail "the agility marker cannot be tapped: $map"

# The marker's tap opens the first pen animal's championship details.
expect_field "$marked" activeScreen ChampionshipAnimalDetailsMenu
expect_field "$marked" agility.viewed 1
expect_field "$marked" map.open false

# The newsletter's lost-pets tab shows the championship's card: the first championship's prize, counting down
# to its reset a day ahead (the day in the hours); its button opens the championship's animals.
expect_field "$letter" activeScreen NewsletterLostAnimals
expect_field "$letter" agility.card.look current
expect_field "$letter" agility.card.prize 100
case "$(field "$letter" agility.card.time)" in "Ends in 2"[34]":"*) ;; *) fail "the card does not count down to the reset: $letter" ;; esac
printf '%s' "$animals" | has '"UI_ChampionshipAnimalsView"' || fail "the card did not open the championship's animals: $animals"

# After a restart the dog is still in the pen with its level, its cage still free.
printf 'wait 1.5\ndump\n' > "$WORK/again.script"
again="$("$LORVALE" --data-dir "$D" --script "$WORK/again.script" 2>"$WORK/err2")" \
  || fail "restart failed: $(grep -v '^\[' "$WORK/err2")"
slot1 "$again" | has '"id":"1","name":"Biscuit","trainingLevel":20,"firstNutrimentChecked":true,"firstTrainingChecked":false' \
  || fail "the pen did not come back: $(slot1 "$again")"
cage0 "$again" | has '"occupied":false' || fail "the pen animal was given its cage again: $(cage0 "$again")"
printf '%s' "$again" | has '"path":"[^"]*AgilityPenAnimalNameLabel[^"]*","kind":"Button","text":"Biscuit"' \
  || fail "no name label over the pen after the restart"
# Level 5, before the agility tutorial: the map shows the championship preview on its first opening; then its
# marker is grey with the level it unlocks at, and its tap shows the preview again.
G="$WORK/grey"
mkdir -p "$G"
printf '{"saveVersion":{"int":0}}' > "$G/preferences.json"
cat > "$G/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 5}, "CompletedMissions": {"int": 0}, "Money": {"int": 500}, "GoldCoins": {"int": 20}},
  "TutorialController": {"ShelterTutorialLevel": {"int": 99}, "MapTutorialLevel": {"int": 99}, "UpgradeTutorialLevel": {"int": 99},
   "PhotoModeTutorialLevel": {"int": 99}, "AgiltyTutorialLevel": {"int": 0}, "AgiltyTutorialAnimalId": {"string": ""}, "CashRewardAcquired": {"bool": false}},
  "DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}}}
JSON
cat > "$WORK/grey.script" <<SCRIPT
wait 1
tap RightMenu/MapButton
wait 1
dump
tap UI_TrainForAgilityChampionship/Panel/OkButton
wait 1
dump
screenshot $WORK/map-marker-grey-en.png
language Japanese
wait 0.3
screenshot $WORK/map-marker-grey-ja.png
language English
wait 0.3
tap MapMenu/AgilityMarker/Button
wait 1
dump
SCRIPT
grey="$("$LORVALE" --data-dir "$G" --script "$WORK/grey.script" 2>"$WORK/err3")" \
  || fail "the level-5 run failed: $(grep -v '^\[' "$WORK/err3")"
previewed="$(printf '%s\n' "$grey" | sed -n 1p)"; locked="$(printf '%s\n' "$grey" | sed -n 2p)"
tapped="$(printf '%s\n' "$grey" | sed -n 3p)"
# The map's first opening shows the championship preview over it; its OK schedules the unlock.
expect_field "$previewed" activeScreen TrainForAgilityChampionship
expect_field "$previewed" championship.previewShown true
printf '%s' "$previewed" | has '"views":\["UI_TrainForAgilityChampionship"\]' || fail "no preview on the map: $previewed"
expect_field "$locked" activeScreen MapMenu
[ "$(field "$locked" championship.unlockAt)" != null ] || fail "the preview did not schedule the unlock: $locked"
expect_field "$locked" agility.marker.look gray
expect_field "$locked" agility.marker.text "Unlocks at level 12"
printf '%s' "$locked" | has '"path":"[^"]*MapMenu/AgilityMarker/Button","kind":"Button","text":"","key":"","pressable":true' \
  || fail "the grey marker cannot be tapped: $locked"
expect_field "$tapped" activeScreen TrainForAgilityChampionship
printf '%s' "$tapped" | has '"path":"[^"]*UI_TrainForAgilityChampionship/Panel/OkButton","kind":"Button","text":"OK"' \
  || fail "the grey marker's tap shows no preview: $tapped"
if [ -n "${AGILITY_SHOTS:-}" ]; then cp "$WORK"/*.png "$AGILITY_SHOTS"/; fi
echo OK
