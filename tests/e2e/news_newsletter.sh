#!/usr/bin/env bash
# A hand-written save from an older version with two lost-pet posters: the news shows once at the start
# and records the running version; the shelter's news button opens the newsletter, whose Ad poster opens
# after a video on the poster view and whose Premium poster, with too few gold coins, opens the shop and stays Premium.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
# Both posters expire in the year 2100 (the date is the decimal of its binary form).
cat > "$D/SaveData" <<'JSON'
{"OptionsData": {"NewsController": {"GameVersion": {"string": "0.0.9"}}},
 "ProgressionData": {"LostAnimalsController": {"LostAnimalPostersCount": {"int": 1}}},
 "LostAnimals": {
  "1": {"InitialPosterType": {"int": 2}, "PosterType": {"int": 2}, "AnimalSpecies": {"int": 1},
        "AnimalName": {"string": "Rex"}, "AnimalModel": {"string": "DogBeagle"}, "AnimalMaterialIndex": {"int": 0},
        "RewardCoins": {"int": 55}, "RewardMoney": {"int": 500},
        "ExpiredDateTime": {"string": "662380416000000000"}, "CatchAnimalScene": {"string": "Park"}},
  "2": {"InitialPosterType": {"int": 1}, "PosterType": {"int": 1}, "AnimalSpecies": {"int": 1},
        "AnimalName": {"string": "Bella"}, "AnimalModel": {"string": "DogBeagle"}, "AnimalMaterialIndex": {"int": 0},
        "RewardCoins": {"int": 5}, "RewardMoney": {"int": 350},
        "ExpiredDateTime": {"string": "662380416000000000"}, "CatchAnimalScene": {"string": "Park"}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
cat > "$WORK/news.script" <<'SCRIPT'
dump
tap UI_NewsScreen/Panel/OkButton
wait 1
dump
tap NewsButton
wait 0.5
dump
video completed
tap Poster1/ClaimButton
wait 1.3
dump
tap UI_CatchMinigameMain/PosterView/Poster/CloseButton
wait 0.3
tap Poster0/ClaimButton
wait 0.6
dump
tap PremiumShop/BackButton
wait 0.5
tap NewsletterScreen/Panel/BackButton
wait 0.6
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/news.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
news() { printf '%s' "$1" | grep -o '"news":{[^}]*}'; }
letter() { printf '%s' "$1" | grep -o '"newsletter":{.*\]}'; }
start="$(line 1)"; shelter="$(line 2)"; opened="$(line 3)"; shown="$(line 4)"; tapped="$(line 5)"; closed="$(line 6)"
printf '%s' "$start" | has '"canvases":\["UI_NewsScreen"\]' || fail "the news did not show: $start"
news "$start" | has '"lastSeenVersion":"0.0.9","savedVersion":"0.1.0"' || fail "the running version was not recorded: $(news "$start")"
printf '%s' "$start" | has '"text":"What'"'"'s new"' || fail "the news title is missing"
expect_field "$shelter" activeScreen ShelterMenu
printf '%s' "$shelter" | has '"canvases":\["UI_ShelterMenu"\]' || fail "the news did not close onto the shelter"
expect_field "$opened" activeScreen NewsletterLostAnimals
letter "$opened" | has '"open":true,"tabs":\[{"tab":0,"highlighted":true}\],"activeTab":0' || fail "tabs: $(letter "$opened")"
letter "$opened" | has '"posters":\[{"id":1,"name":"Rex","type":"Premium"},{"id":2,"name":"Bella","type":"Ad"}\]' \
  || fail "the saved posters are not listed: $(letter "$opened")"
printf '%s' "$opened" | has '"path":"[^"]*Poster1/Name","kind":"Text","text":"Bella"' || fail "the Ad poster has no row"
gold="$(field "$opened" goldCoins)"
[ "$gold" -lt 50 ] || fail "the save gives $gold gold coins, enough for the Premium poster"
printf '%s' "$shown" | has '"view":"poster","poster":{"id":2,"type":"Free"' || fail "the video did not open the Ad poster: $shown"
letter "$tapped" | has '{"id":1,"name":"Rex","type":"Premium"}' || fail "the unpaid Premium poster changed"
printf '%s' "$tapped" | has '"shop":{"tab":"PremiumShop"' || fail "the shop did not open for the missing gold"
expect_field "$tapped" goldCoins "$gold"
expect_field "$closed" activeScreen ShelterMenu
letter "$closed" | has '"open":false' || fail "the newsletter did not close"

again="$(printf 'dump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
printf '%s' "$again" | has '"canvases":\["UI_ShelterMenu"\]' || fail "the news showed again: $again"
news "$again" | has '"lastSeenVersion":"0.1.0","savedVersion":"0.1.0"' || fail "$(news "$again")"
letter "$again" | has '{"id":1,"name":"Rex","type":"Premium"},{"id":2,"name":"Bella","type":"Ad"}' \
  || fail "the posters were not kept: $(letter "$again")"
echo "news_newsletter passed"
