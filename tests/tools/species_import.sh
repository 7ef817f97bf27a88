#!/usr/bin/env bash
# The spreadsheet import tool: a round trip with the shipped species data, Windows line ends,
# an authored change, sheets and cells that do not fit (nothing is written then), and the game
# running on what an import wrote.
set -euo pipefail
TOOL="$1"
LORVALE="$2"
unset DISPLAY WAYLAND_DISPLAY
SPECIES="$(dirname "$0")/../../data/species.json"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$TOOL" export "$SPECIES" "$WORK/sheet.csv" >/dev/null || fail "export failed"
head -n1 "$WORK/sheet.csv" | grep -qx 'Id,Species,MapProbability,LostAnimalLifetimeMin,LostAnimalLifetimeMax,LostAnimalPosterCoinsMin,LostAnimalPosterCoinsMax,LostAnimalPosterMoneyMin,LostAnimalPosterMoneyMax,Snacks,FavoriteSnacks' \
  || fail "unexpected header: $(head -n1 "$WORK/sheet.csv")"
"$TOOL" import "$WORK/sheet.csv" "$SPECIES" "$WORK/out.json" >/dev/null || fail "import failed"
cmp -s "$WORK/out.json" "$SPECIES" || fail "the round trip changed the species data: $(diff "$SPECIES" "$WORK/out.json" | head)"

# Windows line ends and a blank line read to the same grid.
{ sed -n 1,3p "$WORK/sheet.csv"; echo; sed -n '4,$p' "$WORK/sheet.csv"; } | sed 's/$/\r/' > "$WORK/crlf.csv"
"$TOOL" import "$WORK/crlf.csv" "$SPECIES" "$WORK/crlf.json" >/dev/null || fail "CRLF import failed"
cmp -s "$WORK/crlf.json" "$SPECIES" || fail "CRLF lines read differently"

# An authored change reaches the species data.
sed 's/^CatPersian,Cat,0.6,/CatPersian,Dog,0.25,/' "$WORK/sheet.csv" > "$WORK/edit.csv"
"$TOOL" import "$WORK/edit.csv" "$SPECIES" "$WORK/edit.json" >/dev/null || fail "edited import failed"
python3 - "$WORK/edit.json" <<'PY' || fail "the change did not arrive"
import json, sys
a = {x["name"]: x for x in json.load(open(sys.argv[1]))["animals"]}
assert a["CatPersian"]["species"] == "Dog" and a["CatPersian"]["mapProbability"] == 0.25, a["CatPersian"]
assert a["CatTabby"]["mapProbability"] == 1.0
PY

# Sheets that do not fit stop with the line or cell named, and write nothing.
cp "$SPECIES" "$WORK/target.json"
expect_refused() {  # file, pattern in the message
  set +e
  "$TOOL" import "$1" "$WORK/target.json" >/dev/null 2>"$WORK/err"; code=$?
  set -e
  [ "$code" -eq 1 ] || fail "$1 exited with $code"
  grep -q "$2" "$WORK/err" || fail "$1: $(cat "$WORK/err")"
  cmp -s "$WORK/target.json" "$SPECIES" || fail "$1 changed the species data"
}
sed '3s/$/,extra/' "$WORK/sheet.csv" > "$WORK/long.csv"
expect_refused "$WORK/long.csv" "line 3 has 12 fields, the header line has 11"
# Cells are named by the sheet's file, its line and column, both counted from 1.
refuse_cell() {  # sed expression for line 2, message
  sed "2s/$1/" "$WORK/sheet.csv" > "$WORK/cell.csv"
  expect_refused "$WORK/cell.csv" "$WORK/cell.csv: $2"
}
refuse_cell '^CatTabby,Cat,1,0/CatTabby,Cat,1,zero' "line 2, column 4 ('zero'): not a whole number"
refuse_cell '^CatTabby,Cat,/CatTabby,Dragon,' "line 2, column 2 ('Dragon'): not a species"
refuse_cell '^CatTabby,Cat,/CatTabby,77,' "line 2, column 2 ('77'): not a species"
refuse_cell '^CatTabby,Cat,1,/CatTabby,Cat,nan,' "line 2, column 3 ('nan')"
refuse_cell '^CatTabby,Cat,1,/CatTabby,Cat,inf,' "line 2, column 3 ('inf')"
refuse_cell '^CatTabby,Cat,1,/CatTabby,Cat,-1,' "line 2, column 3 ('-1'): not a weight"
refuse_cell '^CatTabby,/Unicorn,' "line 2, column 1: no animal model 'Unicorn'"
# A 5 MB id is cut in the message.
{ head -n1 "$WORK/sheet.csv"; printf '%*s' 5242880 '' | tr ' ' 'q'; printf ',Cat,1,0,0,0,0,0,0,,\n'; } > "$WORK/long.csv"
expect_refused "$WORK/long.csv" "(5242880 bytes)"
[ "$(wc -c < "$WORK/err")" -lt 400 ] || fail "the long id is echoed whole: $(wc -c < "$WORK/err") bytes"
# A sheet of 10,000 fields by 10,000 rows (30 KB) is refused, not read into gigabytes.
python3 -c "import sys; sys.stdout.write(','*9999 + '\n' + 'x\n'*10000)" > "$WORK/wide.csv"
expect_refused "$WORK/wide.csv" "wide.csv: the sheet has 10000 columns and 10001 rows; at most 1048576 cells are read"

# Whatever the import writes, the game loads: edge values reach an animal that is restored.
sed -e 's/^CatTabby,Cat,1,/CatTabby,0,0,/' -e 's/^DogBeagle,Dog,[^,]*,/DogBeagle,dog,3.4e38,/' "$WORK/sheet.csv" > "$WORK/edge.csv"
"$TOOL" import "$WORK/edge.csv" "$SPECIES" "$WORK/edge.json" >/dev/null || fail "edge values were refused"
RES="$WORK/resources"
cp -r "$(dirname "$SPECIES")" "$RES"
cp "$WORK/edge.json" "$RES/species.json"
D="$WORK/data"
mkdir -p "$D"
animal() {  # id cage name model
  printf '"%s": {"CageId": {"int": %s}, "Name": {"string": "%s"}, "ModelName": {"string": "%s"}, "TextureIndex": {"int": 0},
  "Health": {"int": 100}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 100}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": 100}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": 100},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}' "$@"
}
printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1]}}}, "Animals": {%s, %s}}' \
  "$(animal 1 0 Luna CatTabby)" "$(animal 2 1 Max DogBeagle)" > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
out="$("$LORVALE" --resources "$RES" --data-dir "$D" --frames 5 2>"$WORK/game.err")" || fail "the game did not run on the import: $(tail -3 "$WORK/game.err")"
for name in Luna Max; do
  printf '%s' "$out" | grep -q "\"name\":\"$name\"" || fail "$name was not restored on the imported data: $out"
done

set +e
"$TOOL" import only-one-argument >/dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || fail "bad usage exited with $code"
echo "species_import passed"
