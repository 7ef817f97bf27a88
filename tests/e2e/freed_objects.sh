#!/usr/bin/env bash
# Screens that showed an animal the game has since freed: the stats menu of an animal that is then adopted
# (OK on the level-up screen the adoption brings goes back to the shelter, not to the freed animal), and a
# progress reset confirmed over the animal details (the details close with the animals they showed). Then the
# quit from first person with a screen open over it, whose closing during the unload must not make objects
# in the scene going away. A sanitizer build fails the run on any read of a freed object.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs

animal() {  # id cage name model health food hygiene fun
  printf '"%s": {"CageId": {"int": %s}, "Name": {"string": "%s"}, "ModelName": {"string": "%s"}, "Health": {"int": %s},
  "Food": {"int": %s}, "Hygiene": {"int": %s}, "Fun": {"int": %s}}' "$@"
}
save() {  # folder
  rm -rf "$1"; mkdir -p "$1"
  {
    printf '{"ProgressionData": {"GameManager": {"Level": {"int": 15}, "Money": {"int": 1000}, "GoldCoins": {"int": 50}},\n'
    printf '  "CageManager": {"EnabledCages": {"intList": [0, 1]}}},\n "Animals": {\n'
    animal 1 0 Luna CatTabby 100 100 100 100; printf ',\n'
    animal 3 1 Max DogBeagle 60 60 60 60
    printf '}}\n'
  } > "$1/SaveData"
  printf '{"saveVersion":{"int":0}}' > "$1/preferences.json"
}
run() {  # folder script
  "$LORVALE" --data-dir "$1" --script - 2>"$WORK/err" <<<"$2" || fail "script failed: $(grep -v '^\[' "$WORK/err" | head -5)"
}
canvases() { printf '%s' "$1" | grep -o '"canvases":\[[^]]*\]'; }

D="$WORK/data"
save "$D"
out="$(run "$D" 'wait 1
tap RightMenu/AnimalsButton
wait 0.6
tap 1
wait 1.2
tap HealthButton
wait 1.2
tap StatsMenu/CloseButton
wait 1.2
tap AdoptionButton
wait 1
tap Slot0/Ready/Portrait
wait 0.6
tap UI_AdoptionConfirm/Panel/ConfirmButton
wait 4.5
dump
tap UI_LevelUpScreen/Panel/OkButton
wait 1
dump')"
levelup="$(printf '%s\n' "$out" | sed -n 1p)"
after="$(printf '%s\n' "$out" | sed -n 2p)"
expect_field "$levelup" activeScreen LevelUpScreen
expect_field "$after" activeScreen ShelterMenu
[ "$(canvases "$after")" = '"canvases":["UI_ShelterMenu"]' ] || fail "the shelter is not alone on screen: $(canvases "$after")"
printf '%s' "$after" | has '"id":"1"' && fail "Luna is still in the roster: $after"

# A reset confirmed while the animal details show Max: the details close with the animals.
save "$D"
after="$(run "$D" 'wait 1
tap RightMenu/AnimalsButton
wait 0.6
tap 3
wait 1.2
tap TopMenu/OptionsButton
wait 1
tap OptionsTab/ResetButton
wait 0.6
tap ResetConfirmationTab/ConfirmButton
wait 1
dump')"
expect_field "$after" activeScreen ShelterMenu
canvases "$after" | has 'UI_AnimalDetailsMenu' && fail "the details stay open after the reset: $(canvases "$after")"
expect_field "$after" level 1
# The shelter's animals only: the rescue map's drawn animals may be named Max too.
printf '%s' "$after" | grep -o '"animals":\[.*\],"shelter"' | has '"name":"Max"' && fail "Max outlived the reset: $after"

# First person: a bowl's care screen still open at the quit. (The pen's upgrade screen, once opened through
# the pen's nameplate under the first-person view, can no longer be opened from there: its nameplate is hidden.)
FP='wait 1
tap FPPToggleButton
wait 1
drag 1500 500 1900 500 2.5
drag 300 300 300 600 2.5'
for open in 'walkto Cage0/FirstPerson/FoodBowl/Bowl
hold 1'; do
  save "$D"
  out="$(run "$D" "$FP
$open
wait 1.5
dump
quit")"
  canvases "$out" | has 'UI_PreMinigameScreen' || fail "'$open' opened nothing: $(canvases "$out")"
  has 'being unloaded' "$WORK/err" && fail "the unload made objects after '$open': $(grep 'being unloaded' "$WORK/err")"
done
exit 0
