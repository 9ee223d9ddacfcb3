# Runs at install time: writes the desktop entry for the prefix that this install really uses
# (cmake --install --prefix, the configured prefix, or a package's), so that Exec names the
# installed program and Path the installed tables. file(INSTALL) puts it under DESTDIR when set.
#
# Set by the install rules before this script runs: BRENK_APP_ID, BRENK_DESKTOP_TEMPLATE, BRENK_DESKTOP_SCRATCH
# (where the entry is written before it is installed), BRENK_INSTALL_BINDIR (the program's folder, as this install
# chose it) and BRENK_INSTALL_DATADIR (relative to the prefix, or absolute).

function(brenk_install_path dir result)
    if(IS_ABSOLUTE "${dir}")
        set(${result} "${dir}" PARENT_SCOPE)
    else()
        set(${result} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

# Escapes a path for a desktop entry's string value: a backslash doubled, control characters as escapes.
function(brenk_desktop_string text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The program as the first word of Exec: quoted when it holds a character that the desktop entry
# standard reserves (a space in a home folder's name, say), with % doubled as field codes need.
function(brenk_desktop_command program result)
    string(REPLACE "%" "%%" program "${program}")
    if(program MATCHES "[^A-Za-z0-9/._+%@,:=-]")
        string(REPLACE "\\" "\\\\" program "${program}")
        string(REPLACE "\"" "\\\"" program "${program}")
        string(REPLACE "`" "\\`" program "${program}")
        string(REPLACE "$" "\\$" program "${program}")
        set(program "\"${program}\"")
    endif()
    brenk_desktop_string("${program}" program)
    set(${result} "${program}" PARENT_SCOPE)
endfunction()

brenk_install_path("${BRENK_INSTALL_BINDIR}" bindir)
brenk_install_path("${BRENK_INSTALL_DATADIR}" datadir)
brenk_desktop_command("${bindir}/brenk-rudida" BRENK_DESKTOP_EXEC)
brenk_desktop_string("${datadir}/brenk-rudida/tables" BRENK_DESKTOP_PATH)

configure_file("${BRENK_DESKTOP_TEMPLATE}" "${BRENK_DESKTOP_SCRATCH}" @ONLY)
file(INSTALL "${BRENK_DESKTOP_SCRATCH}" DESTINATION "${datadir}/applications")
