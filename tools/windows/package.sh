#!/usr/bin/env bash
# Makes the Windows zip and setup of a Windows build:
#   OUT_DIR/brenk-rudida-VERSION-win64.zip        one folder "Brenk Rudida VERSION" to unpack anywhere
#   OUT_DIR/brenk-rudida-VERSION-win64-setup.exe  the same, installed by tools/windows/installer.nsi
# Both hold the program (brenk-rudida.exe and its console twin brenk-rudida.com), the DLLs and Qt plugins it
# needs and nothing more (followed from the program's imports, stripped), the sample tables and game folder,
# README.txt, and the licences of the program and of every DLL.
#   tools/windows/package.sh [BUILD_DIR [OUT_DIR]]    defaults: build-windows, BUILD_DIR/dist
# Qt and libjpeg-turbo come from $WINDOWS_QT and $WINDOWS_JPEG (set by build-windows.sh), else from the
# folders the build found them in (its CMakeCache.txt), else from the cache that build-windows.sh fills.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tools/windows/environment.sh"

build=$(realpath "${1:-$root/build-windows}")
out=$(realpath -m "${2:-$build/dist}")
version=$(sed -n 's/^project(BrenkRudida VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
top="Brenk Rudida $version"
zip_name="brenk-rudida-$version-win64.zip"
setup_name="brenk-rudida-$version-win64-setup.exe"

fail() {
    echo "package.sh: $*" >&2
    exit 1
}

[ -f "$build/brenk-rudida.exe" ] || fail "no brenk-rudida.exe in $build"
for tool in "$MINGW_TRIPLE-objdump" "$MINGW_TRIPLE-strip" "$MINGW_TRIPLE-g++-posix" makensis zip convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/build-windows.sh installs it)"
done

# Where Qt and libjpeg-turbo for Windows are.
cache_entry() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null
}
if [ -z "${WINDOWS_QT:-}" ] || [ -z "${WINDOWS_JPEG:-}" ]; then
    qt_dir=$(cache_entry Qt6_DIR)
    jpeg_include=$(cache_entry JPEG_INCLUDE_DIR)
    if [ -n "$qt_dir" ] && [ -n "$jpeg_include" ]; then
        WINDOWS_QT=$(realpath "$qt_dir/../../..")
        WINDOWS_JPEG=$(realpath "$jpeg_include/..")
    else
        source "$RECIPE_DIR/qt-recipe.sh"
        WINDOWS_QT=$(cache_folder_for qt "$(source_version_of qt6-base-dev)")
        WINDOWS_JPEG=$(cache_folder_for jpeg "$(source_version_of libjpeg62-turbo-dev)")
    fi
fi
dll_folders=("$WINDOWS_QT/bin" "$WINDOWS_JPEG/bin")

work="$out/.work"
stage="$work/stage"
app="$stage/$top"
rm -rf "$work"
mkdir -p "$app" "$out"

# The DLL file that a DLL name (any case) stands for, among ours: Qt's, libjpeg-turbo's, the compiler's.
find_dll() {
    local name=$1 folder found
    for folder in "${dll_folders[@]}"; do
        found=$(find "$folder" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null || true)
        if [ -n "$found" ]; then
            echo "$found"
            return
        fi
    done
    found=$("$MINGW_TRIPLE-g++-posix" -print-file-name="$name")
    if [ "$found" != "$name" ] && [ -f "$found" ]; then
        realpath "$found"
    fi
}

# Whether Windows itself has a DLL: the API sets, and every DLL that mingw-w64 has an import library for.
is_system_dll() {
    local name=${1,,}
    case "$name" in
    api-ms-win-* | ext-ms-win-*) return 0 ;;
    esac
    [ -f "/usr/$MINGW_TRIPLE/lib/lib${name%.dll}.a" ] || [ -f "/usr/$MINGW_TRIPLE/lib/lib${name%.drv}.a" ]
}

imports_of() {
    "$MINGW_TRIPLE-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

# Copies, one file at a time, every DLL that the given files import and that Windows does not have, and
# what those import in turn.
ship_imports() {
    local queue=("$@") file dll source_dll
    while [ "${#queue[@]}" -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r dll; do
            [ -n "$(find "$app" -maxdepth 1 -iname "$dll" -print -quit)" ] && continue
            source_dll=$(find_dll "$dll")
            if [ -n "$source_dll" ]; then
                cp "$source_dll" "$app/"
                queue+=("$app/$(basename "$source_dll")")
            elif ! is_system_dll "$dll"; then
                fail "$(basename "$file") needs $dll, which is neither ours nor Windows'"
            fi
        done < <(imports_of "$file")
    done
}

# The program and what it imports; then, for a Qt GUI, the Qt plugins it loads and what they import.
cp "$build/brenk-rudida.exe" "$app/"
# The console twin is built beside it or in the build's app/.
console_twin=$(find "$build" -maxdepth 2 -name brenk-rudida.com -print -quit)
[ -n "$console_twin" ] || fail "no console twin brenk-rudida.com in $build"
cp "$console_twin" "$app/"
ship_imports "$app"/brenk-rudida.*
if [ -f "$app/Qt6Gui.dll" ]; then
    [ -f "$WINDOWS_QT/plugins/platforms/qwindows.dll" ] || fail "no platforms/qwindows.dll in $WINDOWS_QT/plugins"
    plugins=(platforms/qwindows.dll)
    if [ -f "$WINDOWS_QT/plugins/styles/qwindowsvistastyle.dll" ]; then
        plugins+=(styles/qwindowsvistastyle.dll)
    fi
    for plugin in "${plugins[@]}"; do
        mkdir -p "$app/$(dirname "$plugin")"
        cp "$WINDOWS_QT/plugins/$plugin" "$app/$plugin"
        ship_imports "$app/$plugin"
    done
fi
find "$app" -type f \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -exec "$MINGW_TRIPLE-strip" --strip-unneeded {} +

# What every shipped file imports, and that nothing is shipped that no one imports (but the program and plugins).
echo "DLLs imported by what is shipped:"
all_imports=""
while read -r file; do
    imports=$(imports_of "$app/$file" | tr '\n' ' ')
    echo "  $file: $imports"
    all_imports+=" ${imports,,}"
done < <(cd "$app" && find . -type f \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -printf '%P\n' | sort)
for dll in "$app"/*.dll; do
    [ -e "$dll" ] || continue
    name=$(basename "$dll")
    [[ " $all_imports " == *" ${name,,} "* ]] || fail "$name is shipped but nothing imports it"
done

# Text files get CR LF, for any editor on Windows.
crlf() {
    sed 's/\r$//; s/$/\r/' "$1" >"$2"
}

mkdir -p "$app/sample"
cp -r "$root/sample/tables" "$root/sample/game" "$app/sample/"
crlf "$root/LICENSE" "$app/LICENSE.txt"

mkdir -p "$app/licenses"
crlf /usr/share/doc/libqt6core6/copyright "$app/licenses/Qt.txt"
crlf /usr/share/doc/libjpeg62-turbo/copyright "$app/licenses/libjpeg-turbo.txt"
crlf /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$app/licenses/GCC-runtime.txt"
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$app/licenses/mingw-w64.txt"
for licence in LGPL-3 GPL-3 GPL-2 LGPL-2.1 Apache-2.0; do
    crlf "/usr/share/common-licenses/$licence" "$app/licenses/$licence.txt"
done
qt_version=$(source_version_of qt6-base-dev)
jpeg_version=$(source_version_of libjpeg62-turbo-dev 2>/dev/null || echo unknown)
gcc_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)
mingw_version=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)
crlf /dev/stdin "$app/licenses/README.txt" <<EOF
Licences of the parts of Brenk Rudida $version for Windows

Brenk Rudida itself: LICENSE.txt (MIT).

The DLLs beside the program are built from Debian 12's source packages, with Debian's patches:

- Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll, styles\\qwindowsvistastyle.dll: Qt ${qt_version%%+*}
  (Debian source package qt6-base, version $qt_version), under the GNU Lesser General Public License
  version 3 (LGPL-3.txt, which builds on GPL-3.txt); Qt's parts under other licences are listed in Qt.txt.
  They are separate DLLs: you may replace them with a Qt of your own build that keeps the same interface.
  Their source is Debian's source package (on Debian: apt-get source qt6-base=$qt_version, or from
  Debian's snapshot archive); the options they were built with are in tools/windows/qt-recipe.sh of
  Brenk Rudida's source, which we give on request along with Qt's source.
- libjpeg-62.dll: libjpeg-turbo $(sed 's/^[0-9]*://; s/-[^-]*$//' <<<"$jpeg_version") (Debian source package libjpeg-turbo, version $jpeg_version),
  under the IJG licence, the modified BSD licence and the zlib licence: libjpeg-turbo.txt. This software
  is based in part on the work of the Independent JPEG Group.
- libstdc++-6.dll, libgcc_s_seh-1.dll: GCC's runtime (Debian package gcc-mingw-w64-x86-64-posix-runtime
  $gcc_version), under the GNU General Public License version 3 with the GCC Runtime Library Exception:
  GCC-runtime.txt and GPL-3.txt.
- libwinpthread-1.dll: mingw-w64's winpthreads (Debian package mingw-w64-x86-64-dev $mingw_version), under
  the MIT licence and the BSD licence: mingw-w64.txt.

The copyright files are Debian's own (Qt.txt, libjpeg-turbo.txt, GCC-runtime.txt, mingw-w64.txt). Where they
refer to /usr/share/common-licenses/NAME, the text is NAME.txt in this folder.
EOF

crlf /dev/stdin "$app/README.txt" <<EOF
Brenk Rudida $version for Windows
$(printf '%*s' $((${#top} + 12)) '' | tr ' ' '=')

Brenk Rudida shows the tackle tables of the fishing simulator FS2 (lures, flies, hooks, lines, floats,
reels, feeders, rods, baits and groundbaits) in readable form, with the tackle pictures from the game's
folder. It needs a 64-bit Windows 8 or later.

Starting it
-----------
Installed with the setup: "Brenk Rudida" in the Start menu. It shows the sample tables at first (records
made up to show the program), then the tables folder last opened.

From this folder: double-click brenk-rudida.exe, or drop a table file (lures.st3 ... gbaits.st3) or a
folder of tables onto it. To see your own tables, the game's or an add-on's, press "Open Tables..." on the
"Brenk Rudida" page and choose the folder that holds the ten table files. Our sample tables are in
sample\\tables, and a sample game folder (for the pictures) in sample\\game.

After the setup, table files and folders have "Open with" Brenk Rudida in Explorer.

The command line
----------------
In cmd.exe, in this folder (or with the full path of brenk-rudida):

  brenk-rudida --help
  brenk-rudida export rods --tables sample\\tables > rods.csv
  brenk-rudida export lures --format json --tables "C:\\Program Files\\Fishsim2\\data" > lures.json
  brenk-rudida check --tables "C:\\Program Files\\Fishsim2\\data"
  brenk-rudida "C:\\Program Files\\Fishsim2\\data"

Typed so, "brenk-rudida" starts brenk-rudida.com, the program's console twin, which writes to the console,
to files and to pipes and returns its exit status (0 all clean, 1 problems reported, 2 nothing could be
done); brenk-rudida.exe is the same program without a console. In PowerShell type .\\brenk-rudida.

Settings
--------
The program remembers the game's folder and the tables folder last opened in fsinfo.ini: beside the
program when its folder can be written (as in a folder this zip was unpacked into), else in
%APPDATA%\\Brenk Rudida\\fsinfo.ini. Without a stored game folder it looks in C:\\Program Files\\Fishsim2
and C:\\Program Files (x86)\\Fishsim2, and else asks for the folder.

Uninstalling
------------
Installed with the setup: "Apps & features" (or "Programs and Features"), Brenk Rudida. Your settings stay
unless you tick "Remove my settings". Unpacked from the zip: delete the folder.

Licences
--------
Brenk Rudida is free software under the MIT licence (LICENSE.txt). The DLLs beside it have their own
licences, Qt's the LGPL version 3: see licenses\\README.txt.
EOF

rm -f "$out/$zip_name"
(cd "$stage" && zip -q -9 -r -X "$out/$zip_name" "$top")

# The setup installs the same folder.
"$root/tools/windows/make-icon.sh" "$root/data/icons" "$work/brenk-rudida.ico"
nsis_path() {
    local text=${1//\$/\$\$}
    echo "$text"
}
{
    (cd "$app" && find . -type d | sort) | while read -r folder; do
        relative=${folder#.}
        echo "SetOutPath \"\$INSTDIR${relative//\//\\}\""
        find "$app/$folder" -maxdepth 1 -type f | sort | while read -r file; do
            echo "File \"$(nsis_path "$file")\""
        done
    done
} >"$work/files.nsh"
{
    (cd "$app" && find . -type f | sort) | while read -r file; do
        relative=${file#.}
        echo "Delete \"\$INSTDIR$(nsis_path "${relative//\//\\}")\""
    done
    (cd "$app" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
        relative=${folder#.}
        echo "RMDir \"\$INSTDIR$(nsis_path "${relative//\//\\}")\""
    done
} >"$work/unfiles.nsh"
size_kb=$(du -sk --apparent-size "$app" | cut -f1)
rm -f "$out/$setup_name"
makensis -V2 -NOCD \
    "-DVERSION=$version" "-DSTAGE=$app" "-DICON=$work/brenk-rudida.ico" \
    "-DFILES_NSH=$work/files.nsh" "-DUNFILES_NSH=$work/unfiles.nsh" "-DSIZE_KB=$size_kb" \
    "-DOUTFILE=$out/$setup_name" "$root/tools/windows/installer.nsi"
rm -rf "$work"

echo "Made:"
for file in "$out/$zip_name" "$out/$setup_name"; do
    printf '  %s  %s bytes (%s)\n' "$file" "$(stat -c %s "$file")" "$(du -h --apparent-size "$file" | cut -f1)"
done
