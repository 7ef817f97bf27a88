#!/usr/bin/env bash
# Registers lorvale for the current user: a desktop entry that starts it and takes links of its scheme
# (lorvalegame://), so that a link opens the game, or is handed to the one already running.
# Usage: bash scripts/install-desktop.sh [PATH-TO-LORVALE]   (default: the Release build of this checkout)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$here/build/release/app/lorvale}"
[ -x "$exe" ] || { echo "install-desktop.sh: no executable at '$exe' (build it with scripts/run.sh first)" >&2; exit 1; }
exe="$(realpath "$exe")"
case "$exe" in
  *[[:space:]\"\'\`\$\\%]*) echo "install-desktop.sh: the path '$exe' holds characters a desktop entry cannot carry" >&2; exit 1;;
esac
apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$apps"
entry="$apps/lorvale.desktop"
cat > "$entry.tmp" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Lorvale
Comment=Run an animal shelter
Exec=$exe --open %u
Terminal=false
Categories=Game;
MimeType=x-scheme-handler/lorvalegame;
DESKTOP
mv "$entry.tmp" "$entry"
if command -v xdg-mime >/dev/null; then xdg-mime default lorvale.desktop x-scheme-handler/lorvalegame; fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$apps" >/dev/null 2>&1 || true; fi
echo "install-desktop.sh: wrote $entry (links lorvalegame://fpp now open the game in first person)" >&2
