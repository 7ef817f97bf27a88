#!/usr/bin/env bash
# Lost-pet posters on a hand-written save past the tutorial, at level 6 on its second start, with a
# Premium poster kept from before and too few gold coins for it: an advertisement poster comes silently,
# the day's free poster pops up after five minutes of play with its photo, the newsletter lists all three
# and opens the free one on the poster view, the Premium one opens the shop and stays; after a restart the
# posters, photos and counters are back, and a day later the expired posters are gone with their photos.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
# The Premium poster expires in the year 2100 (the date is the decimal of its binary form).
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 6}, "Money": {"int": 1000}, "GoldCoins": {"int": 20},
                                     "AppStartupCount": {"int": 1}},
                     "LostAnimalsController": {"LastLostAnimalId": {"string": "1"}}},
 "LostAnimals": {
  "1": {"InitialPosterType": {"int": 2}, "PosterType": {"int": 2}, "AnimalSpecies": {"int": 1},
        "AnimalName": {"string": "Rex"}, "AnimalModel": {"string": "DogBeagle"}, "AnimalMaterialIndex": {"int": 0},
        "RewardCoins": {"int": 55}, "RewardMoney": {"int": 500},
        "ExpiredDateTime": {"string": "662380416000000000"}, "CatchAnimalScene": {"string": "Park"}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

ids() { field "$1" lostPets.posters | python3 -c 'import json,sys; print(" ".join(str(p["id"]) for p in json.load(sys.stdin)))'; }

cat > "$WORK/first.script" <<SCRIPT
clock 2030-03-10T09:00
wait 2
dump
wait 300
wait 1.5
dump
screenshot $WORK/poster.png
tap UI_CatchMinigameMain/PosterView/Poster/CloseButton
wait 0.5
dump
tap NewsButton
wait 0.6
dump
tap Poster2/ClaimButton
wait 1.3
dump
tap UI_CatchMinigameMain/PosterView/Poster/CloseButton
wait 0.3
tap Poster0/ClaimButton
wait 0.6
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/first.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
ad="$(line 1)"; popped="$(line 2)"; refused="$(line 3)"; letter="$(line 4)"; opened="$(line 5)"; premium="$(line 6)"

# The hour's advertisement poster comes at once (the save has no time for it), silently.
[ "$(ids "$ad")" = "1 2" ] || fail "posters after the start: $(ids "$ad")"
expect_field "$ad" lostPets.posters.1.type Ad
expect_field "$ad" lostPets.posters.1.rewardMoney 350
expect_field "$ad" lostPets.posters.1.photoSaved true
expect_field "$ad" lostPets.view null
expect_field "$ad" lostPets.freePostersMade 0

# Five minutes on, the day's free poster pops up with its photo.
[ "$(ids "$popped")" = "1 2 3" ] || fail "posters after five minutes: $(ids "$popped")"
expect_field "$popped" lostPets.posters.2.type Free
expect_field "$popped" lostPets.posters.2.rewardCoins 5
expect_field "$popped" lostPets.posters.2.photoSaved true
expect_field "$popped" lostPets.view poster
expect_field "$popped" lostPets.poster.id 3
expect_field "$popped" lostPets.poster.photoShown true
expect_field "$popped" lostPets.freePostersMade 1
[ -s "$D/LostAnimals/3.png" ] || fail "the free poster's photo was not written"
printf '%s' "$popped" | has '"path":"[^"]*PosterView/Poster/AcceptButton","kind":"Button","text":"Find it","key":"UI.FINDPET","pressable":true' \
  || fail "the poster cannot be accepted"

# Closed, the poster stays; the newsletter lists all three and opens the free one.
expect_field "$refused" lostPets.view null
[ "$(ids "$refused")" = "1 2 3" ] || fail "closing the poster removed one: $(ids "$refused")"
expect_field "$letter" activeScreen NewsletterLostAnimals
for i in 0 1 2; do
  name="$(field "$letter" "lostPets.posters.$i.name")"
  printf '%s' "$letter" | has "\"path\":\"[^\"]*Poster$i/Name\",\"kind\":\"Text\",\"text\":\"$name\"" \
    || fail "poster $i ($name) has no row in the newsletter"
done
expect_field "$opened" lostPets.view poster
expect_field "$opened" lostPets.poster.id 3
expect_field "$opened" lostPets.poster.type Free

# The Premium poster with 20 gold coins: the shop opens, nothing is paid, the poster stays Premium.
printf '%s' "$premium" | has '"shop":{"tab":"PremiumShop"' || fail "the shop did not open for the missing gold"
expect_field "$premium" goldCoins 20
expect_field "$premium" lostPets.posters.0.type Premium
expect_field "$premium" lostPets.view null

# After a restart the posters, their photos and the counters are back.
cat > "$WORK/second.script" <<'SCRIPT'
dump
clock 2030-03-11T12:00
wait 1.5
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/second.script" 2>"$WORK/err")" || fail "restart failed: $(cat "$WORK/err")"
back="$(line 1)"; later="$(line 2)"
[ "$(ids "$back")" = "1 2 3" ] || fail "posters after the restart: $(ids "$back")"
for i in 0 1 2; do
  expect_field "$back" "lostPets.posters.$i.name" "$(field "$popped" "lostPets.posters.$i.name")"
  expect_field "$back" "lostPets.posters.$i.expires" "$(field "$popped" "lostPets.posters.$i.expires")"
done
expect_field "$back" lostPets.posters.1.photoSaved true
expect_field "$back" lostPets.posters.2.photoSaved true
expect_field "$back" lostPets.freePostersMade 1
expect_field "$back" lostPets.lastPosterId 3
expect_field "$back" lostPets.lastFreePoster "$(field "$popped" lostPets.lastFreePoster)"
expect_field "$back" lostPets.nextAdPoster "$(field "$popped" lostPets.nextAdPoster)"

# A day later the two new posters have expired: gone with their photos; a new advertisement poster came.
[ "$(ids "$later")" = "1 4" ] || fail "posters a day later: $(ids "$later")"
[ ! -e "$D/LostAnimals/2.png" ] && [ ! -e "$D/LostAnimals/3.png" ] || fail "an expired poster's photo was kept: $(ls "$D/LostAnimals")"
[ -s "$D/LostAnimals/4.png" ] || fail "the new poster has no photo"
echo "lost_pets passed"
