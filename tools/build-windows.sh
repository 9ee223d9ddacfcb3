#!/usr/bin/env bash
# Builds Brenk Rudida for 64-bit Windows on Debian: installs what it needs from Debian, builds Qt and
# libjpeg-turbo for Windows from Debian's own source packages once into a cache outside the checkout
# (rebuilt only when their recipe changes), then the program and its tests into build-windows/, and the
# zip and the setup into build-windows/dist/.
#   tools/build-windows.sh            everything
#   tools/build-windows.sh --deps     the cached Qt and libjpeg-turbo alone
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows/environment.sh

windows_install_packages
windows_build_dependencies
[ "${1:-}" = "--deps" ] && exit 0

# Qt's own toolchain file loads ours and lets packages be found in Qt's and libjpeg-turbo's folders.
cmake -G Ninja -S . -B build-windows \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_QT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake" \
    -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$WINDOWS_JPEG" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DBRENK_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-windows --parallel "$(nproc)"
tools/windows/package.sh
