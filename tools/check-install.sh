#!/usr/bin/env bash
# Installs the build into two prefixes (one with a space in its path, one shaped like ~/.local) and,
# as packaging does, under DESTDIR with the prefix /usr. For each it checks that the desktop entry
# starts the installed program (Exec) in the installed tables (Path) with an installed icon (Icon),
# and that desktop-file-validate and appstreamcli validate find nothing wrong.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=org.brenkrudida.BrenkRudida

fail() {
    echo "install check failed: $*"
    exit 1
}

# The value of KEY in the desktop entry FILE, with the string escapes that can occur in a path undone.
entry_value() {
    local value
    value=$(sed -n "s/^$2=//p" "$1" | head -n 1)
    value=${value//\\\\/\\}
    printf '%s' "$value"
}

# The program that Exec starts: its first word, unquoted.
exec_program() {
    local command
    command=$(entry_value "$1" Exec)
    if [[ $command == \"* ]]; then
        command=${command#\"}
        command=${command%%\"*}
    else
        command=${command%% *}
    fi
    printf '%s' "$command"
}

# check_install ROOT PREFIX: the files lie under ROOT (empty, or DESTDIR), the entry names PREFIX.
check_install() {
    local root=$1 prefix=$2
    local entry=$root$prefix/share/applications/$id.desktop
    [ -f "$entry" ] || fail "no desktop entry at $entry"

    local program path icon
    program=$(exec_program "$entry")
    [ "$program" = "$prefix/bin/brenk-rudida" ] || fail "Exec starts '$program', not $prefix/bin/brenk-rudida"
    [ -x "$root$program" ] || fail "Exec names $program, which is not installed"
    path=$(entry_value "$entry" Path)
    [ "$path" = "$prefix/share/brenk-rudida/tables" ] || fail "Path is '$path', not in the prefix $prefix"
    [ -f "$root$path/lures.st3" ] || fail "Path $path holds no tables"
    icon=$(entry_value "$entry" Icon)
    [ -f "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named '$icon'"
    [ -f "$root$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48x48 icon named '$icon'"
    [ -f "$root$prefix/share/man/man1/brenk-rudida.1" ] || fail "no manual page"

    # desktop-file-validate exits with 0 after hints and warnings: any word from it is a fault here.
    local report
    report=$(desktop-file-validate "$entry" 2>&1)
    [ -z "$report" ] || fail "$report"
    appstreamcli validate --no-net --pedantic "$root$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
        fail "appstreamcli rejects the AppStream data"
}

for prefix in "$scratch/prefix with space" "$scratch/home/.local"; do
    cmake --install "$build" --prefix "$prefix" >/dev/null
    check_install "" "$prefix"
done

DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr >/dev/null
check_install "$scratch/stage" /usr

echo "install check passed"
