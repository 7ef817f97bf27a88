#!/usr/bin/env bash
# An animal is renamed through the change-name box by taps and typing; the
# back key (Escape) cancels the box, then steps back to the list and the shelter.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
cat > "$WORK/rename.script" <<'SCRIPT'
tap RightMenu/AnimalsButton
wait 0.6
tap 1                                  # Mittens
wait 1.2
dump
tap AnimalDetailsMenu/NameLabel
wait 0.6
dump
type Whiskers the Brave
tap ChangeNameScreen/Panel/ConfirmButton
wait 0.6
dump
tap AnimalDetailsMenu/NameLabel
wait 0.6
type Nobody
key Escape
wait 0.6
dump
key Escape
wait 0.6
dump
key Escape
wait 0.6
dump
key Escape
wait 0.6
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/rename.script" 2>"$WORK/err")" \
  || fail "script failed: $(grep -v '^\[' "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
name_of_1() { printf '%s' "$1" | grep -o '"id":"1","name":"[^"]*"' | cut -d'"' -f8; }
details="$(line 1)"; box="$(line 2)"; renamed="$(line 3)"; cancelled="$(line 4)"
printf '%s' "$box" | grep -q '"path":"[^"]*ChangeNameScreen/Panel/NameInput","kind":"InputField","text":"Mittens"' \
  || fail "the box does not show the name in its field: $box"
[ "$(name_of_1 "$renamed")" = "Whiskers the Brave" ] || fail "the rename did not take: $(name_of_1 "$renamed")"
[ "$(field "$renamed" goldCoins)" -eq $(($(field "$details" goldCoins) - 5)) ] || fail "the rename did not cost 5 coins"
expect_field "$renamed" activeScreen AnimalDetailsMenu
printf '%s' "$renamed" | grep -q 'AnimalDetailsMenu/NameLabel","kind":"Button","text":"Whiskers the Brave"' \
  || fail "the details do not show the new name"

# Escape is the box's cancel: the typed name is dropped, nothing is paid.
[ "$(name_of_1 "$cancelled")" = "Whiskers the Brave" ] || fail "cancel changed the name to $(name_of_1 "$cancelled")"
expect_field "$cancelled" goldCoins "$(field "$renamed" goldCoins)"
printf '%s' "$cancelled" | grep -q 'ChangeNameScreen' && fail "the box is still shown: $cancelled"
expect_field "$cancelled" activeScreen AnimalDetailsMenu
expect_field "$(line 5)" activeScreen AnimalsMenu
expect_field "$(line 6)" activeScreen ShelterMenu
expect_field "$(line 7)" activeScreen ShelterMenu
expect_field "$(line 7)" canvases "[UI_ShelterMenu]"

again="$(printf 'dump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
[ "$(name_of_1 "$again")" = "Whiskers the Brave" ] || fail "the new name was not saved: $(name_of_1 "$again")"
echo "rename_and_back passed"
