#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs; with package names as
# arguments, those instead (the Windows build's own list, tools/windows/environment.sh).
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6svg6-dev qt6-qpa-plugins libxcb1-dev
    libjpeg62-turbo-dev libjpeg-turbo-progs
    clang libclang-rt-14-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth openbox python3-xlib
    at-spi2-core dbus python3 python3-gi gir1.2-atspi-2.0
    orca speech-dispatcher xdotool
    desktop-file-utils appstream dpkg-dev lintian
    shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
)
if [ "$#" -gt 0 ]; then
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
    else
        sudo=
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
