#!/usr/bin/env bash
# Checks the manual page as man and groff read it: no warning from either, and the sections that a
# user looks for.
set -euo pipefail
page=$1

fail() {
    echo "manual page check failed: $*"
    exit 1
}

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"
warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff -ww: $warnings"
for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS "EXIT STATUS" ENVIRONMENT FILES BUGS "SEE ALSO"; do
    grep -q "^\.SH \"\?$section\"\?\$" "$page" || fail "no section $section"
done
echo "manual page check passed"
