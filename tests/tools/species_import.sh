#!/usr/bin/env bash
# The spreadsheet import tool: a round trip with the shipped species data, Windows line ends,
# an authored change, and sheets that do not fit (nothing is written then).
set -euo pipefail
TOOL="$1"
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
sed '2s/^CatTabby,Cat,1,0/CatTabby,Cat,1,zero/' "$WORK/sheet.csv" > "$WORK/bad.csv"
expect_refused "$WORK/bad.csv" "row 1, column 3"
sed '2s/^CatTabby,Cat,/CatTabby,Dragon,/' "$WORK/sheet.csv" > "$WORK/species.csv"
expect_refused "$WORK/species.csv" "row 1, column 1"
sed '2s/^CatTabby,/Unicorn,/' "$WORK/sheet.csv" > "$WORK/unknown.csv"
expect_refused "$WORK/unknown.csv" 'no animal model "Unicorn"'

set +e
"$TOOL" import only-one-argument >/dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || fail "bad usage exited with $code"
echo "species_import passed"
