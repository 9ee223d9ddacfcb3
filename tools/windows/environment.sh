# What the Windows build and its tests share: the packages they install, where the cached Qt and
# libjpeg-turbo for Windows live, and how Wine is set up. Sourced, never run.

RECIPE_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WINDOWS_CACHE="${BRENK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brenk-rudida/windows}"
MINGW_TRIPLE=x86_64-w64-mingw32

as_root() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

windows_install_packages() {
    local packages=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
        cmake ninja-build nasm dpkg-dev pkg-config
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev
        wine wine64 xvfb xauth openbox x11-utils x11-apps imagemagick fonts-liberation fonts-dejavu-core
        nsis zip unzip xz-utils python3
    )
    "$RECIPE_DIR/../setup-deps.sh" "${packages[@]}"
}

# Debian's archive, as the source of source packages: the binary entries of the system's own list,
# repeated for deb-src.
windows_enable_sources() {
    local list=/etc/apt/sources.list.d/brenk-rudida-sources.sources
    if apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        return
    fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -n 's/^Types: deb$/Types: deb-src/; p' /etc/apt/sources.list.d/debian.sources | as_root tee "$list" >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' |
            as_root tee /etc/apt/sources.list.d/brenk-rudida-sources.list >/dev/null
    fi
    as_root apt-get update -qq
}

# The source package's version that matches an installed binary package.
source_version_of() {
    dpkg-query -W -f='${source:Version}' "$1"
}

# The cache's folder for a recipe: named by a hash of the recipe, the toolchain and the source version, so
# that a change to any of them builds anew beside the old one.
cache_folder_for() {
    local name=$1 version=$2
    local key
    key=$( (cat "$RECIPE_DIR/qt-recipe.sh" "$RECIPE_DIR/mingw-w64-x86_64.cmake"; echo "$version") | sha256sum | cut -c1-12)
    echo "$WINDOWS_CACHE/$name-$key"
}

# Fetches a Debian source package into a scratch folder and builds it with the recipe's function.
build_from_debian_source() {
    local package=$1 version=$2 prefix=$3 function=$4
    local scratch="$WINDOWS_CACHE/scratch-$package"
    rm -rf "$scratch" "$prefix"
    mkdir -p "$scratch"
    (cd "$scratch" && apt-get source -qq "$package=$version" >/dev/null)
    local source
    source=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d | head -n1)
    local started=$SECONDS
    "$function" "$source" "$scratch/build" "$prefix"
    echo "$package $version for Windows built in $((SECONDS - started)) s"
    touch "$prefix/.complete"
    rm -rf "$scratch"
}

windows_build_dependencies() {
    source "$RECIPE_DIR/qt-recipe.sh"
    local qt_version jpeg_version
    qt_version=$(source_version_of qt6-base-dev)
    jpeg_version=$(source_version_of libjpeg62-turbo-dev 2>/dev/null || true)
    if [ -z "$jpeg_version" ]; then
        DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends libjpeg62-turbo-dev
        jpeg_version=$(source_version_of libjpeg62-turbo-dev)
    fi
    WINDOWS_QT=$(cache_folder_for qt "$qt_version")
    WINDOWS_JPEG=$(cache_folder_for jpeg "$jpeg_version")
    if [ ! -f "$WINDOWS_QT/.complete" ] || [ ! -f "$WINDOWS_JPEG/.complete" ]; then
        windows_enable_sources
    fi
    [ -f "$WINDOWS_JPEG/.complete" ] || build_from_debian_source libjpeg-turbo "$jpeg_version" "$WINDOWS_JPEG" jpeg_configure_and_build
    [ -f "$WINDOWS_QT/.complete" ] || build_from_debian_source qt6-base "$qt_version" "$WINDOWS_QT" qt_configure_and_build
    export WINDOWS_QT WINDOWS_JPEG
}

# The folders of the DLLs a program built here needs, as Wine's search path: Qt, libjpeg-turbo and the compiler's
# runtime.
windows_dll_folders() {
    local gcc_runtime pthread_runtime
    gcc_runtime=$(dirname "$($MINGW_TRIPLE-g++-posix -print-file-name=libstdc++-6.dll)")
    pthread_runtime=$(dirname "$($MINGW_TRIPLE-g++-posix -print-file-name=libwinpthread-1.dll)")
    echo "$WINDOWS_QT/bin" "$WINDOWS_JPEG/bin" "$gcc_runtime" "$pthread_runtime"
}

# Starts Wine in the prefix `$1` (made when missing) for the tests: no prompts to install Mono or Gecko, no debug
# chatter, the Liberation fonts that stand in for the layouts' fonts, Qt's messages on standard error, and
# the wineserver kept running so that each program starts at once. A wineserver whose output is not sent away
# holds the pipes of whoever started it.
windows_start_wine() {
    export WINEPREFIX=$1
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
    local folders=() folder
    for folder in $(windows_dll_folders); do
        folders+=("Z:${folder//\//\\}")
    done
    export WINEPATH
    WINEPATH=$(IFS=';'; echo "${folders[*]}")
    mkdir -p "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1
    if [ ! -f "$WINEPREFIX/.brenk-ready" ]; then
        wine wineboot -i </dev/null >/dev/null 2>&1 || true
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        cp /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
            "$WINEPREFIX/drive_c/windows/Fonts/"
        # Wine passes no variable whose name starts with QT_ from Linux: the prefix sets them.
        wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f </dev/null >/dev/null 2>&1
        wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f </dev/null >/dev/null 2>&1
        # The offscreen platform reads its fonts from a folder, as on Linux, and draws them with FreeType.
        wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f </dev/null >/dev/null 2>&1
        touch "$WINEPREFIX/.brenk-ready"
    fi
    wine cmd /c exit </dev/null >/dev/null 2>&1
}

windows_stop_wine() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}

# Whether Qt and libjpeg-turbo for Windows are in the cache, as the current recipe makes them; builds nothing.
windows_cache_ready() {
    local qt_version jpeg_version
    qt_version=$(source_version_of qt6-base-dev 2>/dev/null) || return 1
    jpeg_version=$(source_version_of libjpeg62-turbo-dev 2>/dev/null) || return 1
    [ -f "$(cache_folder_for qt "$qt_version")/.complete" ] && [ -f "$(cache_folder_for jpeg "$jpeg_version")/.complete" ]
}
