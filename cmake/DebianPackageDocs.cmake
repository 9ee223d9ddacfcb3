# Runs inside cpack, after the install into the staging folder: adds what a Debian package carries
# beside the program, in the form that Debian wants it.
#   share/doc/brenk-rudida/copyright     LICENSE in the machine-readable copyright format
#   share/doc/brenk-rudida/changelog.gz  data/debian/changelog, under a native package's name
#   share/man/...                        manual pages compressed, as Debian requires
#   share/lintian/overrides/brenk-rudida what lintian reports on purpose
#   games/brenk-rudida                   stripped as dh_strip strips
# Gets CPACK_BRENK_LICENSE_FILE, CPACK_BRENK_CHANGELOG_FILE and CPACK_BRENK_STRIP from DebianPackage.cmake.

set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docs "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${docs}")

# The licence's copyright line names the holders; the text after it becomes the licence paragraph,
# each line indented by one space and each empty line written as " .".
file(READ "${CPACK_BRENK_LICENSE_FILE}" license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n(.*)$")
    message(FATAL_ERROR "${CPACK_BRENK_LICENSE_FILE} has no line \"Copyright (c) ...\"")
endif()
set(holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" terms)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE "${docs}/copyright"
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Brenk Rudida\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holders}\n"
     "License: Expat\n"
     " ${terms}\n")

execute_process(COMMAND gzip -9nc "${CPACK_BRENK_CHANGELOG_FILE}" OUTPUT_FILE "${docs}/changelog.gz"
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${docs}/copyright" "${docs}/changelog.gz" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB_RECURSE manualPages LIST_DIRECTORIES false "${usr}/share/man/*")
foreach(page IN LISTS manualPages)
    if(NOT page MATCHES "\\.gz$" AND NOT IS_SYMLINK "${page}")
        execute_process(COMMAND gzip -9n "${page}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

# Without the sections that only the build needs (.comment, .note), as Debian's own packages are.
execute_process(COMMAND "${CPACK_BRENK_STRIP}" --remove-section=.comment --remove-section=.note --strip-unneeded
                        "${usr}/games/${CPACK_PACKAGE_NAME}" COMMAND_ERROR_IS_FATAL ANY)

# "Shank lenght in mm" is a caption of the Hooks page as designed, spelling included.
set(overrides "${usr}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(WRITE "${overrides}/${CPACK_PACKAGE_NAME}"
     "# The Hooks page shows the caption \"Shank lenght in mm\" as its design spells it.\n"
     "${CPACK_PACKAGE_NAME}: spelling-error-in-binary lenght length [usr/games/${CPACK_PACKAGE_NAME}]\n")
file(CHMOD "${overrides}/${CPACK_PACKAGE_NAME}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
