#!/usr/bin/env bash
# Runs a program on a virtual X display; exit code 77 (reported as skipped) when xvfb-run is missing.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: the window tests are skipped"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
