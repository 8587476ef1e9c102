#!/usr/bin/env bash
# Registers the suite's programs in the desktop's menu for the current user, or removes them.
#   tools/desktop.sh [ORDNER]            ORDNER: build/release/bin (default) or an installed folder
#   tools/desktop.sh --entfernen
# Only the programs that lie in ORDNER are registered; their entries and icons point into it.
set -euo pipefail
cd "$(dirname "$0")/.."

apps="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
icons="${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor/256x256/apps"

refresh() {
    command -v update-desktop-database >/dev/null && update-desktop-database -q "$apps" || true
}

if [ "${1:-}" = "--entfernen" ]; then
    rm -f "$apps"/velk-*.desktop "$icons"/velk-*.png
    refresh
    echo "Die Einträge der Velk-Suite wurden entfernt."
    exit 0
fi

folder="$(cd "${1:-build/release/bin}" 2>/dev/null && pwd)" || {
    echo "Den Ordner \"${1:-build/release/bin}\" gibt es nicht. Erst bauen: tools/suite.sh start" >&2
    exit 1
}
[ -d "$folder/Desktop" ] || { echo "In \"$folder\" liegen keine Desktop-Einträge." >&2; exit 1; }

mkdir -p "$apps" "$icons"
count=0
for entry in "$folder"/Desktop/velk-*.desktop; do
    name="$(basename "$entry" .desktop)"
    program="$(sed -n 's/^TryExec=.*\///p' "$entry")"
    [ -x "$folder/$program" ] || continue
    # The entry names the folder it was made for; the folder may have moved since.
    old="$(sed -n 's/^Path=//p' "$entry")"
    sed -e "s|^Exec=\"$old/|Exec=\"$folder/|" -e "s|^TryExec=$old/|TryExec=$folder/|" \
        -e "s|^Path=.*|Path=$folder|" -e "s|^Icon=.*|Icon=$name|" "$entry" >"$apps/$name.desktop"
    cp "$folder/Icons/$name.png" "$icons/$name.png"
    count=$((count + 1))
    echo "Eingetragen: $program"
done
refresh
echo "$count Programme der Velk-Suite stehen jetzt im Menü."
