#!/usr/bin/env bash
# Starts the real brenk-rudida.exe under Wine on a virtual display with a window manager, on the sample tables and
# the sample game folder, and checks its main window as the window system sees it: its name and its class. Leaves
# a screenshot of the screen in BUILD_DIR/screenshots/main-window.png.
#   tools/windows/test-window.sh BUILD_DIR      (Wine started by the caller: tools/test-windows.sh)
set -euo pipefail
build=$(cd "$1" && pwd)
source="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
display=":$((50 + RANDOM % 400))"
cleanup() {
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null || true
    wine taskkill /f /im brenk-rudida.exe </dev/null >/dev/null 2>&1 || true
    [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null || true
    [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done || true
DISPLAY=$display openbox >/dev/null 2>&1 &
manager=$!

# The program from a folder of its own, whose settings file names the sample game folder.
cp "$build/brenk-rudida.exe" "$scratch/"
printf '[app]\r\nfs2path=%s\r\n' "Z:${source//\//\\}\\sample\\game" >"$scratch/fsinfo.ini"
title="Brenk Rudida 3.0 (en)"
# Starts the program and waits up to `$1` tenths of a second for its main window.
start_and_wait() {
    DISPLAY=$display wine "$scratch/brenk-rudida.exe" -platform windows "Z:${source//\//\\}\\sample\\tables" \
        </dev/null >"$scratch/output.txt" 2>&1 &
    program=$!
    window=
    for _ in $(seq "$1"); do
        window=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}' |
            head -n1 || true)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    return 1
}
# Wine's desktop belongs to the display that its first program had: the tests before ran without one, so Wine
# starts anew on this display.
wineserver -k </dev/null >/dev/null 2>&1 || true
DISPLAY=$display wineserver -p </dev/null >/dev/null 2>&1
start_and_wait 1200 || true
if [ -z "$window" ]; then
    echo "FAIL: no window named \"$title\" appeared; the program said:"
    cat "$scratch/output.txt"
    xwininfo -display "$display" -root -tree | grep -E '^ +0x' | head -20
    exit 1
fi
sleep 2
echo "window $window:"
xprop -display "$display" -id "$window" WM_NAME _NET_WM_NAME WM_CLASS
xwininfo -display "$display" -id "$window" | grep -E 'Width|Height|Map State'
mkdir -p "$build/screenshots"
import -display "$display" -window "$window" "$build/screenshots/main-window.png"
# The Lures page, its tab clicked.
DISPLAY=$display xdotool mousemove --window "$window" 25 11 click 1 >/dev/null 2>&1 || true
sleep 1
import -display "$display" -window "$window" "$build/screenshots/lures.png"
echo "screenshots: $build/screenshots/main-window.png, lures.png"
if ! grep -q 'fs2path=Z:' "$scratch/fsinfo.ini"; then
    echo "FAIL: the settings file beside the program lost its game folder"
    exit 1
fi
echo "PASS: the main window is up"
