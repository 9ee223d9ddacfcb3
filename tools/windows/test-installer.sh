#!/usr/bin/env bash
# Tests the Windows setup under Wine, in a scratch Wine prefix on a virtual display of its own:
#  1. installs for the current user, silently, over a .st3 type that another program owns; checks the files,
#     the Start menu entry and the registry ("Apps & features", "Open with", the other program's type kept);
#     runs the installed console twin (--version, export) and starts the window on the sample tables; writes
#     a settings file; uninstalls silently and checks that everything is gone but the settings;
#  2. the same for the current user with no .st3 type before (the setup's own becomes the default), then
#     uninstalls with /RemoveSettings: the settings go too;
#  3. installs for all users and uninstalls, the uninstaller started without the mode.
# Prints each step, and exits with 0 only when every check held.
#   tools/windows/test-installer.sh build-windows/dist/brenk-rudida-3.0-win64-setup.exe
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "Usage: $0 SETUP_EXE" >&2
    exit 2
fi
if [ -z "${BRENK_UNDER_XVFB:-}" ]; then
    exec env BRENK_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

root="$(cd "$(dirname "$0")/../.." && pwd)"
setup=$(realpath "$1")
version=$(sed -n 's/^project(BrenkRudida VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
started=$SECONDS

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
# No Mono or Gecko to offer, and no menu entries or file types written into the real home by Wine.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
log="$WINEPREFIX.log"
finish() {
    wineserver -k >/dev/null 2>&1
    rm -rf "$WINEPREFIX" "$log"
}
trap finish EXIT

failures=0
step() { echo "== $* ($((SECONDS - started)) s)"; }
pass() { echo "   ok    $*"; }
failed() {
    echo "   FAIL  $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else failed "$what"; fi
}

# Wine, its messages kept in the log; the output without CRs.
run_wine() {
    wine "$@" 2>>"$log" | tr -d '\r'
}
unix_path() {
    local path=${1#[Cc]:\\}
    echo "$WINEPREFIX/drive_c/${path//\\//}"
}
# The registry keys that the setup writes, with their subkeys, as one `reg query /s` each in one start of Wine:
# reg_value and reg_key_exists read this snapshot.
snapshot() {
    local key commands=""
    for key in "$@"; do
        commands+="reg query $key /s & "
    done
    registry=$(wine cmd /c "${commands% & }" 2>>"$log" | tr -d '\r')
}
full_key() {
    local key=${1/#HKCU\\/HKEY_CURRENT_USER\\}
    echo "${key/#HKLM\\/HKEY_LOCAL_MACHINE\\}"
}
# A value's data (the default value's name is "(Default)"); fails when the key or value is not there.
reg_value() {
    key=$(full_key "$1") name=$2 awk '
        BEGIN { FS = "    "; key = ENVIRON["key"]; name = ENVIRON["name"] }
        /^[^ ]/ { current = (tolower($0) == tolower(key)) }
        current && /^    / && tolower($2) == tolower(name) { print $4; found = 1; exit }
        END { exit !found }' <<<"$registry"
}
reg_key_exists() {
    grep -qixF "$(full_key "$1")" <<<"$registry"
}
reg_value_is() {
    [ "$(reg_value "$1" "$2")" = "$3" ]
}
registry_snapshot() {
    snapshot "$classes\\.st3" "$classes\\Applications\\brenk-rudida.exe" "$classes\\BrenkRudida.TackleTable" \
        "$classes\\Directory\\shell\\BrenkRudida" "$uninstall_key" "$other_uninstall_key"
}
absent() { ! "$@"; }
quietly() { "$@" >/dev/null; }
running() { kill -0 "$1" 2>/dev/null; }
no_file() { [ ! -e "$1" ]; }

step "Wine in a scratch prefix ($WINEPREFIX)"
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
folders=$(run_wine cmd /c 'echo %LOCALAPPDATA%^|%APPDATA%^|%ProgramW6432%^|%ProgramData%' | head -n1)
IFS='|' read -r local_app_data app_data program_files program_data <<<"$folders"
echo "   LOCALAPPDATA=$local_app_data APPDATA=$app_data ProgramW6432=$program_files ProgramData=$program_data"

settings_dir="$(unix_path "$app_data")/Brenk Rudida"
other_type="OtherProgram.Table"

# Installs in MODE (CurrentUser, AllUsers); sets $hive, $install_dir (Windows) and $install (Unix).
install() {
    local mode=$1
    step "Silent install, /$mode"
    if [ "$mode" = AllUsers ]; then
        hive=HKLM other=HKCU
        install_dir="$program_files\\Brenk Rudida"
        start_menu="$(unix_path "$program_data")/Microsoft/Windows/Start Menu/Programs/Brenk Rudida.lnk"
    else
        hive=HKCU other=HKLM
        install_dir="$local_app_data\\Programs\\Brenk Rudida"
        start_menu="$(unix_path "$app_data")/Microsoft/Windows/Start Menu/Programs/Brenk Rudida.lnk"
    fi
    install=$(unix_path "$install_dir")
    check "the setup exits with 0" quietly run_wine "$setup" /S "/$mode"
    uninstall_key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\BrenkRudida"
    other_uninstall_key="$other\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\BrenkRudida"
    classes="$hive\\Software\\Classes"
    registry_snapshot

    local file
    for file in brenk-rudida.exe brenk-rudida.com uninstall.exe brenk-rudida.ico README.txt LICENSE.txt \
        licenses/LGPL-3.txt licenses/Qt.txt sample/tables/rods.st3 sample/game/fishsim2.exe; do
        check "installed: $file" test -f "$install/$file"
    done
    if [ -f "$install/Qt6Gui.dll" ]; then
        check "installed: platforms/qwindows.dll" test -f "$install/platforms/qwindows.dll"
    fi
    check "Start menu entry" test -f "$start_menu"

    check "Apps & features: DisplayName" reg_value_is "$uninstall_key" DisplayName "Brenk Rudida"
    check "Apps & features: DisplayVersion" reg_value_is "$uninstall_key" DisplayVersion "$version"
    check "Apps & features: Publisher" reg_value_is "$uninstall_key" Publisher "The Brenk Rudida developers"
    check "Apps & features: DisplayIcon" reg_value_is "$uninstall_key" DisplayIcon "$install_dir\\brenk-rudida.ico"
    check "Apps & features: InstallLocation" reg_value_is "$uninstall_key" InstallLocation "$install_dir"
    local size
    size=$(reg_value "$uninstall_key" EstimatedSize)
    check "Apps & features: EstimatedSize ($size)" test "$((size))" -gt 1000
    check "Apps & features: UninstallString" \
        reg_value_is "$uninstall_key" UninstallString "\"$install_dir\\uninstall.exe\" /$mode"
    check "Apps & features: QuietUninstallString" \
        reg_value_is "$uninstall_key" QuietUninstallString "\"$install_dir\\uninstall.exe\" /S /$mode"
    local open="\"$install_dir\\brenk-rudida.exe\" \"%1\""
    check "Open with: Applications\\brenk-rudida.exe supports .st3" \
        reg_value_is "$classes\\Applications\\brenk-rudida.exe\\SupportedTypes" .st3 ""
    check "Open with: Applications\\brenk-rudida.exe opens" \
        reg_value_is "$classes\\Applications\\brenk-rudida.exe\\shell\\open\\command" "(Default)" "$open"
    check "Open with: .st3 lists BrenkRudida.TackleTable" \
        reg_value_is "$classes\\.st3\\OpenWithProgids" BrenkRudida.TackleTable ""
    check "Open with: BrenkRudida.TackleTable opens" \
        reg_value_is "$classes\\BrenkRudida.TackleTable\\shell\\open\\command" "(Default)" "$open"
    check "Open with: folders' verb" \
        reg_value_is "$classes\\Directory\\shell\\BrenkRudida" "(Default)" "Open with Brenk Rudida"
    check "Open with: folders' verb opens" \
        reg_value_is "$classes\\Directory\\shell\\BrenkRudida\\command" "(Default)" "$open"
    check "nothing in $other" absent reg_key_exists "$other_uninstall_key"
}

# Runs the installed program: the console twin's version and export, the window on the sample tables.
run_program() {
    step "The installed program"
    local output status
    output=$(run_wine "$install/brenk-rudida.com" --version)
    status=$?
    check "brenk-rudida.com --version exits with 0" test "$status" -eq 0
    check "brenk-rudida.com --version prints \"brenk-rudida $version\" (printed: \"$output\")" \
        test "$output" = "brenk-rudida $version"

    local tables="$install_dir\\sample\\tables"
    output=$(run_wine "$install/brenk-rudida.com" export rods --tables "$tables")
    status=$?
    local declared first_rod
    declared=$(head -n1 "$install/sample/tables/rods.st3" | tr -d '\r')
    first_rod=$(sed -n 2p "$install/sample/tables/rods.st3" | tr -d '\r')
    check "export rods exits with 0" test "$status" -eq 0
    check "export rods writes a header and $declared rows ($(wc -l <<<"$output") lines)" \
        test "$(wc -l <<<"$output")" -eq "$((declared + 1))"
    check "export rods starts with \"$first_rod\"" grep -q "^\"\?$first_rod" <(sed -n 2p <<<"$output")

    # The window, started as the Start menu entry starts it, stays up until it is ended. The sample game
    # folder stands where the game usually is, so that the program asks for none.
    mkdir -p "$WINEPREFIX/drive_c/Program Files"
    cp -r "$install/sample/game" "$WINEPREFIX/drive_c/Program Files/Fishsim2"
    local caption="Brenk Rudida $version (en)"
    # Started from a subshell, so that this shell has no job to report killed.
    local pid waited=0
    pid=$(cd "$install/sample/tables" && { wine "$install/brenk-rudida.exe" --desktop </dev/null >/dev/null 2>>"$log" & echo $!; })
    until xwininfo -root -tree 2>/dev/null | grep -qF "\"$caption\""; do
        if [ "$waited" -ge 60 ] || ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.5
        waited=$((waited + 1))
    done
    check "brenk-rudida.exe shows its main window \"$caption\" (after $((waited / 2)) s)" \
        grep -qF "\"$caption\"" <(xwininfo -root -tree)
    sleep 2
    check "brenk-rudida.exe is still running" running "$pid"
    run_wine taskkill /f /im brenk-rudida.exe >/dev/null
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
    done
    check "brenk-rudida.exe ends on taskkill" absent running "$pid"
}

# Uninstalls silently with the given options and waits for the uninstaller's copy in %TEMP% to finish.
uninstall() {
    step "Silent uninstall $*"
    check "the uninstaller exits with 0" quietly run_wine "$install/uninstall.exe" "$@"
    # The uninstaller has started its copy (%TEMP%\~nsu*.tmp\Un.exe ... _?=FOLDER\) and returned.
    for _ in $(seq 60); do
        processes=$(ps -eo args)
        grep -qF "_?=$install_dir\\" <<<"$processes" || break
        sleep 0.5
    done
    registry_snapshot
    local left
    left=$(cd "$install" 2>/dev/null && find . -mindepth 1 ! -name fsinfo.ini | head -n5)
    check "the installed files are gone${left:+ (left: $left)}" test -z "$left"
    check "the Start menu entry is gone" no_file "$start_menu"
    check "Apps & features entry is gone" absent reg_key_exists "$uninstall_key"
    check "Applications\\brenk-rudida.exe is gone" absent reg_key_exists "$classes\\Applications\\brenk-rudida.exe"
    check "BrenkRudida.TackleTable is gone" absent reg_key_exists "$classes\\BrenkRudida.TackleTable"
    check "the folders' verb is gone" absent reg_key_exists "$classes\\Directory\\shell\\BrenkRudida"
    check ".st3 no longer lists BrenkRudida.TackleTable" \
        absent reg_value "$classes\\.st3\\OpenWithProgids" BrenkRudida.TackleTable
}

write_settings() {
    mkdir -p "$settings_dir"
    printf '[app]\r\nfs2path=C:\\Games\\Fishsim2\r\n' >"$settings_dir/fsinfo.ini"
    printf '   wrote %s\\Brenk Rudida\\fsinfo.ini\n' "$app_data"
}

# 1. For the current user, over another program's .st3 type; the settings stay.
step "Another program owns .st3"
run_wine reg add 'HKCU\Software\Classes\.st3' /ve /d "$other_type" /f >/dev/null
install CurrentUser
check ".st3's default stays the other program's" reg_value_is "$classes\\.st3" "(Default)" "$other_type"
run_program
write_settings
uninstall /S /CurrentUser
check ".st3's default is still the other program's" reg_value_is "$classes\\.st3" "(Default)" "$other_type"
check "the settings stay" test -f "$settings_dir/fsinfo.ini"
check "the settings beside the program stay" test -f "$install/fsinfo.ini"
run_wine reg delete 'HKCU\Software\Classes\.st3' /f >/dev/null

# 2. For the current user, without a .st3 type; the settings go with /RemoveSettings.
install CurrentUser
check ".st3's default is the setup's own type" reg_value_is "$classes\\.st3" "(Default)" BrenkRudida.TackleTable
write_settings
uninstall /S /CurrentUser /RemoveSettings
check ".st3's key is gone" absent reg_key_exists "$classes\\.st3"
check "the settings are gone" no_file "$settings_dir"
check "the install folder is gone" no_file "$install"

# 3. For all users.
install AllUsers
check "the installed console twin runs" quietly run_wine "$install/brenk-rudida.com" --version
# Without /AllUsers, as when started from its folder: the uninstaller finds its mode itself.
uninstall /S
check "the install folder is gone" no_file "$install"

echo "== $((SECONDS - started)) s"
if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed; Wine's messages:"
    tail -n 30 "$log"
    exit 1
fi
echo "All checks held."
