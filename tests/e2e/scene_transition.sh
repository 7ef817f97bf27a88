#!/usr/bin/env bash
# The transition test scene loads over the main scene behind the covering, which stays at least
# 1.5 s of lit paws after the iris has closed, and unloads behind the covering too.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
R="$WORK/resources"
cp -r "$(dirname "$0")/../../data" "$R"
sed -i -e 's/"developerMenuEnabled": false/"developerMenuEnabled": true/' \
       -e 's/"developerMenuPasswordEnabled": true/"developerMenuPasswordEnabled": false/' "$R/GameSettings.json"
{
  echo "tap TopMenu/OptionsButton"; echo "wait 0.6"
  for _ in $(seq 20); do echo "tap OptionsTab/VersionNumber"; done
  echo "tap DevMenu/Content/TransitionTestButton"   # acts 0.3 s after the tap
  echo "wait 1.5"; echo "dump"                       # iris closed, paws lighting: not loaded yet
  echo "wait 2"; echo "dump"                         # loaded, covering gone
  echo "tap DevMenu/Content/TransitionTestButton"
  echo "wait 1.5"; echo "dump"
  echo "wait 2"; echo "dump"
} > "$WORK/transition.script"
out="$("$LORVALE" --data-dir "$WORK/data" --resources "$R" --script "$WORK/transition.script" 2>"$WORK/err")" \
  || fail "script failed: $(cat "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "${1}p"; }
expect_field "$(line 1)" scenes '["KelMain"]'
line 1 | has '"path":"UI/UI_SceneTransition/LoadingText","kind":"Text","text":"Loading..."' \
  || fail "the covering is not shown while the scene loads: $(line 1)"
line 2 | has '"scenes":\["KelMain","KelTransitionTest"\]' || fail "the test scene did not load: $(line 2)"
if line 2 | has 'UI_SceneTransition/LoadingText'; then fail "the covering stayed: $(line 2)"; fi
line 3 | has '"path":"UI/UI_SceneTransition/LoadingText"' || fail "the unload is not covered: $(line 3)"
expect_field "$(line 4)" scenes '["KelMain"]'
if grep -q "Scene transition failed" "$WORK/err"; then fail "the transition failed: $(cat "$WORK/err")"; fi
echo "scene_transition passed"
