#!/usr/bin/env bash
# An animal is renamed through the change-name box by taps and typing; the
# back key (Escape) cancels the box, then steps back to the list and the shelter.
# With the left Control key held the name label opens no box (the championship entry instead).
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
cat > "$WORK/rename.script" <<'SCRIPT'
tap RightMenu/AnimalsButton
wait 0.6
tap 1                                  # Mittens
wait 1.2
dump
key LeftControl down
tap AnimalDetailsMenu/NameLabel
wait 0.6
key LeftControl up
dump
tap UI_GoToChampionshipView/Panel/LaterButton
wait 0.6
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
details="$(line 1)"; control="$(line 2)"; box="$(line 3)"; renamed="$(line 4)"; cancelled="$(line 5)"
printf '%s' "$control" | has 'ChangeNameScreen' && fail "the box opened with Control held: $control"
# With Control held the label opens the championship entry instead; Later goes back to the details.
expect_field "$control" activeScreen GoToChampionship
printf '%s' "$box" | has '"path":"[^"]*ChangeNameScreen/Panel/NameInput","kind":"InputField","text":"Mittens"' \
  || fail "the box does not show the name in its field: $box"
[ "$(name_of_1 "$renamed")" = "Whiskers the Brave" ] || fail "the rename did not take: $(name_of_1 "$renamed")"
[ "$(field "$renamed" goldCoins)" -eq $(($(field "$details" goldCoins) - 5)) ] || fail "the rename did not cost 5 coins"
expect_field "$renamed" activeScreen AnimalDetailsMenu
printf '%s' "$renamed" | has 'AnimalDetailsMenu/NameLabel","kind":"Button","text":"Whiskers the Brave"' \
  || fail "the details do not show the new name"

# Escape is the box's cancel: the typed name is dropped, nothing is paid.
[ "$(name_of_1 "$cancelled")" = "Whiskers the Brave" ] || fail "cancel changed the name to $(name_of_1 "$cancelled")"
expect_field "$cancelled" goldCoins "$(field "$renamed" goldCoins)"
printf '%s' "$cancelled" | has 'ChangeNameScreen' && fail "the box is still shown: $cancelled"
expect_field "$cancelled" activeScreen AnimalDetailsMenu
expect_field "$(line 6)" activeScreen AnimalsMenu
expect_field "$(line 7)" activeScreen ShelterMenu
expect_field "$(line 8)" activeScreen ShelterMenu
expect_field "$(line 8)" canvases '["UI_ShelterMenu"]'

# The care road backs out the same way: the item choice to the stats menu, the stats menu to the details.
care="$(printf 'tap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 1.2\ntap AnimalStatusTray/FoodButton\nwait 1.2
tap FoodActions/FoodButton\nwait 1\ndump\nkey Escape\nwait 1\ndump\nkey Escape\nwait 1.2\ndump\n' \
  | "$LORVALE" --data-dir "$WORK/care" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
expect_field "$(printf '%s\n' "$care" | sed -n 1p)" canvases '["UI_PreMinigameScreen"]'
expect_field "$(printf '%s\n' "$care" | sed -n 2p)" canvases '["UI_StatsMenu"]'
expect_field "$(printf '%s\n' "$care" | sed -n 3p)" activeScreen AnimalDetailsMenu
expect_field "$(printf '%s\n' "$care" | sed -n 3p)" canvases '["UI_AnimalDetailsMenu"]'

again="$(printf 'dump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
[ "$(name_of_1 "$again")" = "Whiskers the Brave" ] || fail "the new name was not saved: $(name_of_1 "$again")"
echo "rename_and_back passed"
