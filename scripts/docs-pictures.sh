#!/usr/bin/env bash
# Takes the pictures of docs/: the shelter, every care minigame, the dressed animals, the animal list, the office and
# first person:
#   bash scripts/docs-pictures.sh build/release/app/lorvale [OUT-DIR]
# (OUT-DIR defaults to docs/). Each run plays a hand-written save with the tutorial done.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
[ -x "${1:-}" ] || { echo "usage: $0 PATH-TO-LORVALE [OUT-DIR]" >&2; exit 2; }
OUT="$(realpath -m "${2:-$ROOT/docs}")"
mkdir -p "$OUT/animals"
# shellcheck source=../tests/e2e/lib.bash
source "$ROOT/tests/e2e/lib.bash" "$(realpath "$1")"
tutorial_done_runs

animal() {  # id cage model
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$3"}, "TextureIndex": {"int": 0},
  "Health": {"int": 100}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 100}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": 100}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": 100},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}
dressed() {  # id hat glasses shoes costume
  printf '"%s": {"HatSlot": {"string": "%s"}, "GlassesSlot": {"string": "%s"}, "ShoesSlot": {"string": "%s"}, "CostumeSlot": {"string": "%s"}}' "$@"
}

# Five dressed animals: a cat, a dog, a rabbit, a lion and an alpaca.
D="$WORK/data"
mkdir -p "$D"
{
  printf '{"ProgressionData": {"GameManager": {"Level": {"int": 15}, "Money": {"int": 5000}, "GoldCoins": {"int": 200}},\n'
  printf '  "CageManager": {"EnabledCages": {"intList": [0, 1, 2, 3, 4, 5]}}},\n "Animals": {\n'
  animal 1 0 CatTabby; printf ',\n'; animal 2 1 DogBeagle; printf ',\n'; animal 3 2 Rabbit1; printf ',\n'
  animal 4 3 Lion; printf ',\n'; animal 5 4 Alpaca
  printf '},\n "Outfits": {\n'
  dressed 1 HatCap GlassesRound ShoesSneakers CostumeSweater; printf ',\n'
  dressed 2 HatCrown GlassesStar ShoesBoots CostumeHero; printf ',\n'
  dressed 3 HatBeanie GlassesRound ShoesSneakers CostumeRaincoat; printf ',\n'
  dressed 4 HatCrown GlassesStar ShoesSneakers CostumeHero; printf ',\n'
  dressed 5 HatBeanie GlassesRound ShoesSneakers CostumeRaincoat
  printf '}}\n'
} > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

run() {  # size, then the script's lines
  local size="$1"
  shift
  printf '%s\n' "$@" | "$LORVALE" --data-dir "$D" --size "$size" --script - >/dev/null 2>"$WORK/err" \
    || fail "the picture script failed: $(tail -3 "$WORK/err")"
}

# The animal list, the office and each dressed animal's details.
S=('wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' "screenshot $OUT/animal-list.png")
S+=('tap 1' 'wait 2.5' "screenshot $OUT/animals/Dressed-CatTabby.png")
for model in DogBeagle Rabbit1 Alpaca Lion; do
  S+=('tap AnimalDetailsMenu/NextButton' 'wait 2.5' "screenshot $OUT/animals/Dressed-$model.png")
done
run 640x360 "${S[@]}" 'tap AnimalDetailsMenu/CloseButton' 'wait 1' 'tap RightMenu/OfficeButton' 'wait 2' \
  "screenshot $OUT/office.png"

# Photo mode and the hats of the dressing screen, for each of them.
MODELS=(CatTabby DogBeagle Rabbit1 Lion Alpaca)
for id in 1 2 3 4 5; do
  model="${MODELS[$((id - 1))]}"
  run 640x360 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' "tap $id" 'wait 1.2' 'tap PhotoModeButton' 'wait 1.5' \
    "screenshot $OUT/animals/Photo-$model.png" 'tap OutfitButton' 'wait 0.5' 'tap CapButton' 'wait 1' \
    "screenshot $OUT/animals/Hats-$model.png"
done

# Each of the sixteen models on its details screen, twelve in one run and four in another (the cages' order).
details() {
  local M="$WORK/models$#" i=0 script
  mkdir -p "$M"
  {
    printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0,1,2,3,4,5,6,7,8,9,10,11]}}},\n "Animals": {\n'
    for m in "$@"; do
      [ "$i" -gt 0 ] && printf ',\n'
      animal $((i + 1)) "$i" "$m"
      i=$((i + 1))
    done
    printf '}}\n'
  } > "$M/SaveData"
  printf '{"saveVersion":{"int":0}}' > "$M/preferences.json"
  # The next button walks the list in its own order: each picture is named after the name the screen shows.
  script=('wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 2.5')
  for ((i = 1; i <= $#; i++)); do
    script+=("screenshot $WORK/shown$i.png" dump 'tap AnimalDetailsMenu/NextButton' 'wait 2.5')
  done
  printf '%s\n' "${script[@]}" | "$LORVALE" --data-dir "$M" --size 640x360 --script - >"$WORK/dumps" 2>"$WORK/err" \
    || fail "the details script failed: $(tail -3 "$WORK/err")"
  i=0
  while IFS= read -r name; do
    i=$((i + 1))
    mv "$WORK/shown$i.png" "$OUT/animals/$name.png"
  done < <(python3 -c '
import json, sys
for line in open(sys.argv[1]):
    d = json.loads(line)
    print([e["text"] for e in d["elements"] if e["path"].endswith("AnimalDetailsMenu/NameLabel")][0])' "$WORK/dumps")
}
details CatTabby CatPersian CatSiamese DogBeagle DogLabrador DogDachshund Rabbit1 Rabbit2 Hedgehog GuineaPig Koala Panther
details Kangaroo Alpaca Lion Crocodile

# A walk in progress, with a dog whose walk is due.
W="$WORK/walk"
mkdir -p "$W"
{
  printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}},\n "Animals": {\n'
  animal 1 0 DogLabrador | sed -e 's/"Fun": {"int": 100}/"Fun": {"int": 40}/' -e 's/"ActiveWalk": {"bool": false}/"ActiveWalk": {"bool": true}/'
  printf '}}\n'
} > "$W/SaveData"
printf '{"saveVersion":{"int":0}}' > "$W/preferences.json"
S=('wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 1.2' 'tap AnimalStatusTray/FunButton' 'wait 1.2'
   'tap FunActions/WalkButton' 'wait 1')
for _ in $(seq 1 30); do S+=('touch 480 300 began' 'touch 480 300 ended' 'frames 1'); done
printf '%s\n' "${S[@]}" 'wait 0.5' "screenshot $OUT/world-walk.png" | "$LORVALE" --data-dir "$W" --size 960x540 --script - >/dev/null \
  2>"$WORK/err" || fail "the walk script failed: $(tail -3 "$WORK/err")"

# Every care minigame in progress on Rex, a beagle with every need open (dirty, wounded, hungry, bored), and the
# shelter with twelve animals. Each minigame is its own run on a fresh copy of the save.
C="$WORK/care"
mkdir -p "$C"
{
  printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}},\n "Animals": {\n'
  animal 1 1 DogBeagle | sed -e 's/"Name": {"string": "DogBeagle"}/"Name": {"string": "Rex"}/' \
    -e 's/"Health": {"int": 100}/"Health": {"int": 20}/' -e 's/"ActiveExamine": {"bool": false}/"ActiveExamine": {"bool": true}/' \
    -e 's/"ActiveBandage": {"bool": false}/"ActiveBandage": {"bool": true}/' -e 's/"WoundLevel": {"int": 0}/"WoundLevel": {"int": 2}/' \
    -e 's/"WoundLocation": {"int": -1}/"WoundLocation": {"int": 2}/' -e 's/"Food": {"int": 100}/"Food": {"int": 20}/' \
    -e 's/"ActiveFood": {"bool": false}/"ActiveFood": {"bool": true}/' -e 's/"Hygiene": {"int": 100}/"Hygiene": {"int": 20}/' \
    -e 's/"WashLevel": {"int": 0}/"WashLevel": {"int": 3}/' -e 's/"CleanLevel": {"int": 0}/"CleanLevel": {"int": 3}/' \
    -e 's/"ActiveClean": {"bool": false}/"ActiveClean": {"bool": true}/' -e 's/"ActiveWash": {"bool": false}/"ActiveWash": {"bool": true}/' \
    -e 's/"Fun": {"int": 100}/"Fun": {"int": 20}/' -e 's/"ActivePet": {"bool": false}/"ActivePet": {"bool": true}/' \
    -e 's/"ActiveBall": {"bool": false}/"ActiveBall": {"bool": true}/'
  printf '}}\n'
} > "$C/SaveData.base"
printf '{"saveVersion":{"int":0}}' > "$C/preferences.json"
care() {  # size, need, then the lines after the need's menu opened
  local size="$1" need="$2"
  shift 2
  cp "$C/SaveData.base" "$C/SaveData"
  printf '%s\n' 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 1.2' "tap AnimalStatusTray/${need}Button" \
    'wait 1.2' "$@" | "$LORVALE" --data-dir "$C" --size "$size" --script - >/dev/null 2>"$WORK/err" \
    || fail "the $need picture script failed: $(tail -3 "$WORK/err")"
}
care 1920x1080 Food 'tap FoodActions/FoodButton' 'wait 1' 'tap Panel/NormalButton' 'wait 2.5' "screenshot $OUT/care-minigame.png"
care 960x540 Hygiene 'tap HygieneActions/WashButton' 'wait 1.5' 'tap SelectButton' 'wait 2' 'touch 480 300 began' 'frames 20' \
  "screenshot $OUT/world-wash.png" 'touch 480 300 ended'
care 960x540 Hygiene 'tap HygieneActions/CleanButton' 'wait 1.5' 'tap SelectButton' 'wait 2' 'drag 300 200 700 260 1' \
  'wait 0.2' "screenshot $OUT/world-clean.png"
care 960x540 Fun 'tap FunActions/BallButton' 'wait 1' 'tap SelectButton' 'wait 1.5' 'drag 480 150 480 500 0.3' 'wait 0.4' \
  "screenshot $OUT/world-ball.png"
care 960x540 Fun 'tap FunActions/PetButton' 'wait 1' 'drag 380 270 580 270 0.5' 'drag 580 270 380 270 0.5' \
  "screenshot $OUT/world-pet.png"
care 960x540 Health 'tap HealthActions/ExamineButton' 'wait 2.5' 'touch 480 270 began' 'wait 1.5' \
  "screenshot $OUT/world-examine.png" 'touch 480 270 ended'
care 960x540 Health 'tap HealthActions/BandageButton' 'wait 2.5' 'touch 480 270 began' 'wait 2' \
  "screenshot $OUT/world-bandage.png" 'touch 480 270 ended'
# The shelter, with the twelve animals of the models' run at home.
printf '%s\n' 'wait 2' "screenshot $OUT/world-shelter.png" | "$LORVALE" --data-dir "$WORK/models12" --size 960x540 --script - \
  >/dev/null 2>"$WORK/err" || fail "the shelter picture script failed: $(tail -3 "$WORK/err")"
printf '%s\n' 'wait 2' "screenshot $OUT/shelter.png" | "$LORVALE" --data-dir "$WORK/models12" --size 1920x1080 --script - \
  >/dev/null 2>"$WORK/err" || fail "the shelter picture script failed: $(tail -3 "$WORK/err")"

# First person, and turned toward the office computer.
run 960x540 'wait 1' 'tap FPPToggleButton' 'wait 1' "screenshot $OUT/world-first-person.png" \
  'drag 700 270 760 270 1' 'wait 0.5' "screenshot $OUT/world-office-computer.png"
echo "pictures written to $OUT"
