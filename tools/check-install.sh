#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates the desktop entry and AppStream data.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.brenkrudida.BrenkRudida
test -x "$prefix/bin/brenk-rudida"
test -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
test -f "$prefix/share/icons/hicolor/48x48/apps/$id.png"
test -f "$prefix/share/brenk-rudida/tables/lures.st3"
# desktop-file-validate exits with 0 after hints and warnings: any word from it is a fault here.
report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
if [ -n "$report" ]; then
    echo "$report"
    exit 1
fi
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
echo "install check passed"
