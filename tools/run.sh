#!/usr/bin/env bash
# Sets up, builds and starts the program on the bundled sample tables and game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
tools/build.sh brenk-rudida
root=$(pwd)
# The first start finds the sample game folder through the settings file beside the program.
if [ ! -f build/fsinfo.ini ]; then
    printf '[app]\r\nfs2path=%s\r\n' "$root/sample/game" >build/fsinfo.ini
fi
cd sample/tables
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the program on a virtual X display."
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$root/build/brenk-rudida"
fi
exec "$root/build/brenk-rudida"
