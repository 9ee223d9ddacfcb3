#!/usr/bin/env bash
# How Qt for Windows is built: Debian's qtbase source (the version of the host's Qt, so that its tools
# match), cross-compiled with the toolchain file beside this one. Sourced by build-windows.sh, which
# rebuilds the cache whenever this file or the toolchain file changes.
#   $1 source folder, $2 build folder, $3 install folder
qt_configure_and_build() {
    local source=$1 build=$2 prefix=$3
    local off=(
        # Modules and features the program does not use.
        network sql dbus printsupport concurrent xml opengl vulkan
        icu glib zstd androiddeployqt qmake
        # Debian's source leaves out wintab.h.
        tabletevent
        # Qt 6.4's windows platform plugin does not link with this compiler with DirectWrite 3
        # (QWindowsDirectWriteFontDatabase undefined); the GDI and FreeType font engines remain.
        direct2d directwrite3
        # Qt's own copies of these, as Windows has none.
        system_zlib system_pcre2 system_png system_jpeg system_freetype system_harfbuzz
        system_doubleconversion
    )
    local features=()
    for feature in "${off[@]}"; do
        features+=("-DFEATURE_${feature}=OFF")
    done
    cmake -G Ninja -S "$source" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$RECIPE_DIR/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no "${features[@]}"
    cmake --build "$build" --parallel "$(nproc)"
    cmake --install "$build" --strip
}

# libjpeg-turbo from Debian's source, with its IJG API, as a DLL.
jpeg_configure_and_build() {
    local source=$1 build=$2 prefix=$3
    cmake -G Ninja -S "$source" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$RECIPE_DIR/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
    cmake --build "$build" --parallel "$(nproc)"
    cmake --install "$build" --strip
}
