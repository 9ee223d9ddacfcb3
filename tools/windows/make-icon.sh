#!/usr/bin/env bash
# Makes the program's Windows icon: one .ico that holds every size of the PNG icons in PNG_DIR
# (org.brenkrudida.BrenkRudida-SIZE.png), smallest first, 8 bits a channel with alpha; the largest
# (256) is kept as PNG inside the .ico, as Windows reads it. Needs ImageMagick's convert.
#   tools/windows/make-icon.sh data/icons build-windows/brenk-rudida.ico
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "Usage: $0 PNG_DIR OUT.ico" >&2
    exit 2
fi
png_dir=$1
out=$2

mapfile -t pngs < <(find "$png_dir" -maxdepth 1 -name 'org.brenkrudida.BrenkRudida-*.png' |
    sed 's/.*-\([0-9]*\)\.png$/\1 &/' | sort -n | cut -d' ' -f2-)
if [ "${#pngs[@]}" -eq 0 ]; then
    echo "$0: no org.brenkrudida.BrenkRudida-SIZE.png in $png_dir" >&2
    exit 1
fi

mkdir -p "$(dirname "$out")"
# Written beside the target and renamed, so that a build never sees half an icon.
convert "${pngs[@]}" -depth 8 -define png:bit-depth=8 -define png:color-type=6 "ico:$out.tmp"
mv -f "$out.tmp" "$out"
