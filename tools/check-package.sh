#!/usr/bin/env bash
# Builds the Debian package from the build folder with cpack, lists its files, and checks that it
# holds the program, the desktop entry (naming /usr), the table files' MIME type, the AppStream data,
# the icons, the sample tables, the copyright file and the changelog, and that dpkg-shlibdeps gave it
# its libraries.
# It must be built with Debian's hardening flags, in the section games. Then lintian, where it is
# installed, must report nothing down to its informational tags.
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

for file in usr/games/brenk-rudida \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/brenk-rudida.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/brenk-rudida/tables/lures.st3 \
    usr/share/brenk-rudida/tables/sample-tables \
    usr/share/brenk-rudida/sample-game/fishsim2.exe \
    usr/share/doc/brenk-rudida/copyright \
    usr/share/doc/brenk-rudida/changelog.gz \
    usr/share/man/man1/brenk-rudida.1.gz; do
    grep -q " \./$file\$" "$scratch/contents" || fail "no /$file in the package"
done

section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || fail "the package's section is '$section', not games"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
entry=$scratch/root/usr/share/applications/$id.desktop
grep -qx 'Exec=/usr/games/brenk-rudida --desktop %f' "$entry" ||
    fail "the desktop entry does not start /usr/games/brenk-rudida as the menu's and the file manager's"
grep -qx 'Path=/usr/share/brenk-rudida/tables' "$entry" || fail "the desktop entry does not start in the tables"

# Built as Debian builds its packages: a position-independent executable with read-only relocations bound at
# once, a stack protector and fortified functions (the checks of hardening-check, read off the ELF).
program=$scratch/root/usr/games/brenk-rudida
readelf -h "$program" | grep -q 'Type: *DYN' || fail "the program is not position-independent"
readelf -l "$program" | grep -q GNU_RELRO || fail "the program has no read-only relocations"
readelf -d "$program" | grep -Eq 'BIND_NOW|FLAGS.*\bNOW\b' || fail "the program's relocations are not bound at once"
symbols=$(readelf --dyn-syms -W "$program")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -Eq '__[a-z0-9_]+_chk@' <<<"$symbols" || fail "the program calls no fortified function"

if command -v lintian >/dev/null; then
    # Root is told that running lintian as root is not recommended; that line says nothing of the package.
    # Every tag down to the informational ones fails the check, but for those named in lintian-overrides.
    report=$(lintian --info --display-info --fail-on error,warning,info "$deb" \
        2> >(grep -v 'running with root privileges' >&2)) || fail "lintian reports: $report"
    [ -z "$report" ] || echo "$report"
else
    echo "lintian is not installed: the package was not checked by it"
fi
echo "package check passed"
