#!/usr/bin/env bash
# Takes the pictures of docs/ that show the dressed animals, the animal list, the office and first person:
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
S=(wait 1 'tap RightMenu/AnimalsButton' 'wait 0.6' "screenshot $OUT/animal-list.png")
S+=('tap 1' 'wait 2.5' "screenshot $OUT/animals/Dressed-CatTabby.png")
for model in DogBeagle Rabbit1 Lion Alpaca; do
  S+=('tap AnimalDetailsMenu/NextButton' 'wait 2.5' "screenshot $OUT/animals/Dressed-$model.png")
done
run 640x360 "${S[@]}" 'tap AnimalDetailsMenu/CloseButton' 'wait 1' 'tap RightMenu/OfficeButton' 'wait 2' \
  "screenshot $OUT/office.png"

# Photo mode and the hats of the dressing screen, for each of them.
for id in 1 2 3 4 5; do
  model="$(sed -n "s/^\"$id\": {\"CageId\".*\"ModelName\": {\"string\": \"\([A-Za-z0-9]*\)\".*/\1/p" "$D/SaveData")"
  run 640x360 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' "tap $id" 'wait 1.2' 'tap PhotoModeButton' 'wait 1.5' \
    "screenshot $OUT/animals/Photo-$model.png" 'tap OutfitButton' 'wait 0.5' 'tap CapButton' 'wait 1' \
    "screenshot $OUT/animals/Hats-$model.png"
done

# First person, looking at the office computer.
run 960x540 'wait 1' 'tap FPPToggleButton' 'wait 1' "screenshot $OUT/world-first-person.png" \
  'walkto FPPOfficeComputer' 'wait 0.5' "screenshot $OUT/world-office-computer.png"
echo "pictures written to $OUT"
