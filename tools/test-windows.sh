#!/usr/bin/env bash
# Builds Brenk Rudida and its tests for Windows (tools/build-windows.sh) and runs them under Wine:
#  - the test suites, cross-built, each under Wine with the offscreen platform, through CTest;
#  - the real brenk-rudida.exe on the sample tables under Xvfb with the Windows platform: its window's name as the
#    window system sees it, and a screenshot (build-windows/screenshots/);
#  - the setup, installed silently into a scratch Wine prefix, the installed program started, and uninstalled.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/windows/environment.sh

tools/build-windows.sh
windows_build_dependencies >/dev/null
windows_start_wine "$PWD/build-windows/wine"
trap windows_stop_wine EXIT

echo "== The test suites under Wine"
(cd build-windows && ctest --output-on-failure -j"$(nproc)")

echo "== The program's window under Wine"
tools/windows/test-window.sh build-windows

echo "== The setup under Wine"
tools/windows/test-installer.sh build-windows/dist/brenk-rudida-3.0-win64-setup.exe
