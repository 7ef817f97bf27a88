#!/usr/bin/env bash
# From a hand-written save: an all-green animal is adopted (level +1, reward paid
# once, the animal gone from the save); another buys and wears a hat that
# survives a restart, is photographed into the album and the photo is deleted
# in the gallery. A kill right after the confirmation leaves the whole adoption.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
export XDG_PICTURES_DIR="$WORK/Pictures"
ALBUM="$XDG_PICTURES_DIR/LorvalePhotos"

animal() {  # id cage name model health food hygiene fun
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$4"}, "TextureIndex": {"int": 0},
  "Health": {"int": $5}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": $6}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": $7}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": $8},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}
save() {  # folder
  mkdir -p "$1"
  {
    printf '{"ProgressionData": {"GameManager": {"Level": {"int": 15}, "Money": {"int": 1000}, "GoldCoins": {"int": 50}},\n'
    printf '  "CageManager": {"EnabledCages": {"intList": [0, 1]}}},\n "Animals": {\n'
    animal 1 0 Luna CatTabby 100 100 100 100; printf ',\n'
    animal 3 1 Max DogBeagle 60 60 60 60
    printf '}}\n'
  } > "$1/SaveData"
  printf '{"saveVersion":{"int":0}}' > "$1/preferences.json"
}
animal_ids() { printf '%s' "$1" | grep -o '"id":"[0-9]*","name"' | cut -d'"' -f4 | tr '\n' ' '; }

D="$WORK/data"
save "$D"
out="$(printf '%s\n' 'wait 1' 'dump' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 1.2' \
  'tap AdoptionButton' 'wait 1' 'dump' 'tap Slot0/Ready/Portrait' 'wait 0.6' 'tap UI_AdoptionConfirm/Panel/ConfirmButton' \
  'wait 0.5' 'dump' 'wait 4' 'dump' 'tap UI_LevelUpScreen/Panel/OkButton' 'wait 1' 'dump' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "adoption script failed: $(cat "$WORK/err")"
start="$(printf '%s\n' "$out" | sed -n 1p)"
menu="$(printf '%s\n' "$out" | sed -n 2p)"
leaving="$(printf '%s\n' "$out" | sed -n 3p)"
levelup="$(printf '%s\n' "$out" | sed -n 4p)"
after="$(printf '%s\n' "$out" | sed -n 5p)"
expect_field "$start" level 15
expect_field "$menu" activeScreen AdoptionMenu
printf '%s' "$menu" | has '"adopterSlots":\[{"slot":0,"adopter":"[A-Za-z]*","available":true' || fail "slot 0 offers nobody: $menu"
printf '%s' "$menu" | has '"slot":2,"adopter":null,"available":false,"waitSeconds":7[0-9]*' || fail "slot 2 does not wait: $menu"
[ "$(animal_ids "$leaving")" = "3 " ] || fail "Luna is still in the roster: $(animal_ids "$leaving")"
expect_field "$leaving" level 16
expect_field "$leaving" adoptionHistory 1
expect_field "$levelup" activeScreen LevelUpScreen
money="$(field "$after" money)"; gold="$(field "$after" goldCoins)"
[ "$money" = 1250 ] || fail "money is $money after the adoption, expected 1250"
[ "$gold" = 53 ] || [ "$gold" = 54 ] || fail "gold is $gold after the adoption, expected 53 or 54"

# Max wears a cap bought in photo mode and is photographed into the album.
out="$(printf '%s\n' 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 3' 'wait 1.2' 'tap PhotoModeButton' 'wait 1' \
  'tap OutfitButton' 'wait 0.5' 'tap CapButton' 'wait 0.5' 'tap MenuElementsTray/HatCap/BuyButton' 'wait 0.5' 'dump' \
  'tap OutfitTab/BackButton' 'wait 0.5' 'tap TakePhotoButton' 'wait 2.5' 'dump' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "photo script failed: $(cat "$WORK/err")"
dressed="$(printf '%s\n' "$out" | sed -n 1p)"
photo="$(printf '%s\n' "$out" | sed -n 2p)"
printf '%s' "$dressed" | has '"outfits":\[{"animal":"3","hat":"HatCap"' || fail "Max wears no cap: $dressed"
expect_field "$dressed" money 1100
path="$(printf '%s' "$photo" | grep -o '"photos":\[{"path":"[^"]*"' | cut -d'"' -f6)"
[ -n "$path" ] || fail "no photo was recorded: $photo"
case "$path" in "$ALBUM"/Lorvale_Photo_*.png) ;; *) fail "the photo is not in the album: $path" ;; esac
[ "$(head -c 8 "$path" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$path is not a PNG file"

# After a restart the cap is still worn and the photo still listed; the gallery deletes it.
out="$(printf '%s\n' 'wait 1' 'dump' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 3' 'wait 1.2' 'tap PhotoModeButton' \
  'wait 1' 'tap GalleryButton' 'wait 0.6' 'dump' 'tap Photo0/DeleteButton' 'wait 0.5' 'tap ConfirmDeleteTab/YesButton' \
  'wait 0.5' 'dump' 'key Escape' 'wait 0.6' 'dump' 'tap GalleryButton' 'wait 0.6' 'tap Gallery/BackButton' 'wait 0.6' \
  'dump' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "gallery script failed: $(cat "$WORK/err")"
again="$(printf '%s\n' "$out" | sed -n 1p)"
gallery="$(printf '%s\n' "$out" | sed -n 2p)"
deleted="$(printf '%s\n' "$out" | sed -n 3p)"
# The gallery closes onto photo mode with the back key and with its own back button.
for closed in "$(printf '%s\n' "$out" | sed -n 4p)" "$(printf '%s\n' "$out" | sed -n 5p)"; do
  printf '%s' "$closed" | has '"gallery":null' || fail "the gallery did not close: $closed"
  printf '%s' "$closed" | has '"path":"[^"]*PhotoModeTab/BackButton","kind":"Button","text":"[^"]*","key":"[^"]*","pressable":true' \
    || fail "photo mode's back is not there to press: $closed"
done
printf '%s' "$again" | has '"outfits":\[{"animal":"3","hat":"HatCap","glasses":null,"shoes":null,"costume":null}\]' \
  || fail "the cap did not survive the restart: $again"
[ "$(animal_ids "$again")" = "3 " ] || fail "the adopted animal came back: $(animal_ids "$again")"
expect_field "$again" adoptionHistory 1
expect_field "$again" level 16
printf '%s' "$again" | has "\"photos\":\[{\"path\":\"$path\"" || fail "the photo record was not kept: $again"
printf '%s' "$gallery" | has "\"gallery\":{\"page\":0,\"maxPage\":0,\"photos\":\[\"$path\"\]}" \
  || fail "the gallery does not show it: $gallery"
printf '%s' "$deleted" | has '"photos":\[\]' || fail "the photo record stays: $deleted"
[ ! -e "$path" ] || fail "the photo file is still there"

# A kill while the adopted animal runs off (the confirmation has acted, the level-up
# screen is not shown yet): the save already holds the whole adoption.
K="$WORK/kill"
save "$K"
mkfifo "$WORK/in"
# The binary itself, so that `$!` is the game and the kill reaches it.
tutorial_done "$K"
consents_answered "$K"
"$LORVALE_BINARY" --data-dir "$K" --script - <"$WORK/in" >"$WORK/out" 2>"$WORK/err" &
pid=$!
exec 3>"$WORK/in"
printf '%s\n' 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 1.2' 'tap AdoptionButton' 'wait 1' \
  'tap Slot0/Ready/Portrait' 'wait 0.6' 'tap UI_AdoptionConfirm/Panel/ConfirmButton' 'wait 0.4' 'dump' >&3
for _ in $(seq 1 600); do [ -s "$WORK/out" ] && break; sleep 0.1; done
[ -s "$WORK/out" ] || fail "the killed run never reached its dump: $(cat "$WORK/err")"
# The save is written beside the frames: kill once the confirming frame's write is on the disk (no write for 1.5 s,
# which leaves the writer time to take it even on a busy machine).
for _ in $(seq 1 100); do
  awk -v now="$(date +%s.%N)" -v m="$(stat -c %.3Y "$K/SaveData")" 'BEGIN { exit !(now - m > 1.5) }' && break
  sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
exec 3>&-
expect_field "$(cat "$WORK/out")" level 16  # the confirmation has acted
after="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$K" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
[ "$(animal_ids "$after")" = "3 " ] || fail "after the kill the roster is '$(animal_ids "$after")'"
expect_field "$after" level 16
expect_field "$after" adoptionHistory 1
expect_field "$after" money 1250
echo "adoption_outfit_photo passed"
