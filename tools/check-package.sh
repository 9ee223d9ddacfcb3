#!/usr/bin/env bash
# Builds the Debian package from the build folder with cpack, lists its files, and checks that it
# holds the program, the desktop entry (naming /usr), the table files' MIME type, the AppStream data,
# the icons, the sample tables, the copyright file and the changelog, and that dpkg-shlibdeps gave it
# its libraries.
# Then lintian, where it is installed, must report no error; its warnings are shown.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.brenkrudida.BrenkRudida

fail() {
    echo "package check failed: $*"
    exit 1
}

(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || {
    cat "$scratch/cpack.log"
    fail "cpack could not make the package"
}
deb=$(find "$scratch" -maxdepth 1 -name 'brenk-rudida_*.deb')
[ -n "$deb" ] || fail "cpack made no brenk-rudida_*.deb"
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb" | tee "$scratch/contents"

for file in usr/bin/brenk-rudida \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/brenk-rudida.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/brenk-rudida/tables/lures.st3 \
    usr/share/brenk-rudida/tables/sample-tables.txt \
    usr/share/brenk-rudida/sample-game/fishsim2.exe \
    usr/share/doc/brenk-rudida/copyright \
    usr/share/doc/brenk-rudida/changelog.gz \
    usr/share/man/man1/brenk-rudida.1.gz; do
    grep -q " \./$file\$" "$scratch/contents" || fail "no /$file in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
entry=$scratch/root/usr/share/applications/$id.desktop
grep -qx 'Exec=/usr/bin/brenk-rudida --desktop %f' "$entry" ||
    fail "the desktop entry does not start /usr/bin/brenk-rudida as the menu's and the file manager's"
grep -qx 'Path=/usr/share/brenk-rudida/tables' "$entry" || fail "the desktop entry does not start in the tables"

if command -v lintian >/dev/null; then
    # Root is told that running lintian as root is not recommended; that line says nothing of the package.
    lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian reports errors"
else
    echo "lintian is not installed: the package was not checked by it"
fi
echo "package check passed"
