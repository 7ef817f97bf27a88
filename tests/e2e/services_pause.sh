#!/usr/bin/env bash
# The game going to the background and coming back (`pause on` / `pause off`): with the analytics consent stored,
# the return reports an app launch to the social SDK and connects the attribution service again under the stored
# consent; going away sends nothing. A bad argument stops the run.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs

case_resume_reports_a_launch() {
  local D="$WORK/resume" out
  mkdir -p "$D"
  # The player accepted both consents at an earlier start.
  printf '{"saveVersion": {"int": 0}, "ANALYTICS_CONSENT": {"int": 1}, "ADVERTISEMENT_CONSENT": {"int": 1}}' \
    > "$D/preferences.json"
  out="$("$LORVALE" --data-dir "$D" --script - <<'SCRIPT'
wait 1
dump
pause on
dump
pause off
dump
SCRIPT
)"
  local d0 d1 d2 attr0 attr1 attr2
  # The three dumps, one a line.
  d0="$(printf '%s\n' "$out" | sed -n 1p)"; d1="$(printf '%s\n' "$out" | sed -n 2p)"
  d2="$(printf '%s\n' "$out" | sed -n 3p)"
  attr0="$(field "$d0" analytics.attribution.written)"
  attr1="$(field "$d1" analytics.attribution.written)"
  attr2="$(field "$d2" analytics.attribution.written)"
  local s0 s1 s2
  s0="$(field "$d0" analytics.social.written)"
  s1="$(field "$d1" analytics.social.written)"
  s2="$(field "$d2" analytics.social.written)"
  [ -n "$s0" ] && [ "$s0" -gt 0 ] || fail "the start sent no social event (written '$s0')"
  [ "$s1" = "$s0" ] || fail "going to the background sent a social event ($s0 -> $s1)"
  [ "$attr1" = "$attr0" ] || fail "going to the background touched the attribution service ($attr0 -> $attr1)"
  [ "$s2" = "$((s0 + 1))" ] || fail "coming back sent $((s2 - s0)) social events, expected one app launch"
  [ "$attr2" = "$((attr0 + 1))" ] || fail "coming back did not connect the attribution service ($attr0 -> $attr2)"
  newest() { field "$1" "$2" | python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)[-1][sys.argv[1]]))' "$3"; }
  [ "$(newest "$d2" analytics.social.last activateApp)" = true ] || fail "the newest social event is no app launch"
  [ "$(newest "$d2" analytics.attribution.last withheld)" = '["imei"]' ] ||
    fail "the attribution service was not connected under the consent (only the imei withheld)"
}

case_bad_argument() {
  local D="$WORK/bad" code
  set +e
  printf 'wait 1\npause maybe\n' | "$LORVALE" --data-dir "$D" --script - >/dev/null 2>"$WORK/err"; code=$?
  set -e
  [ "$code" -eq 2 ] || fail "'pause maybe' exited with $code"
  has "line 2" "$WORK/err" || fail "the error does not name line 2: $(cat "$WORK/err")"
  has "pause takes on or off" "$WORK/err" || fail "the error does not say what pause takes: $(cat "$WORK/err")"
}

run_cases
