# Run by `cmake --install` (and by cpack) after the variables PONDRIGO_* are set: makes and
# installs the files that depend on where the game is installed or that Debian wants compressed.
# CMAKE_INSTALL_PREFIX is the install's own here (--prefix), DESTDIR is honoured by file(INSTALL).

# The game's whole installed path.
cmake_path(ABSOLUTE_PATH PONDRIGO_INSTALL_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
    NORMALIZE OUTPUT_VARIABLE games_dir)
cmake_path(APPEND games_dir pondrigo OUTPUT_VARIABLE game)

file(REMOVE_RECURSE "${PONDRIGO_STAGING_DIR}")
file(MAKE_DIRECTORY "${PONDRIGO_STAGING_DIR}")

# The desktop entry starts the game by that path: a launcher looks a bare name up on its
# session's PATH, which need not hold the games folder.
set(entry_file "${PONDRIGO_SOURCE_DIR}/data/${PONDRIGO_APP_ID}.desktop")
file(READ "${entry_file}" entry)
string(REGEX REPLACE "(^|\n)Exec=pondrigo(\n|$)" "\\1Exec=${game}\\2" installed_entry "${entry}")
if(installed_entry STREQUAL entry)
    message(FATAL_ERROR "${entry_file} has no line 'Exec=pondrigo' to give the installed path to")
endif()
file(WRITE "${PONDRIGO_STAGING_DIR}/${PONDRIGO_APP_ID}.desktop" "${installed_entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${PONDRIGO_INSTALL_DATADIR}/applications" TYPE FILE
    FILES "${PONDRIGO_STAGING_DIR}/${PONDRIGO_APP_ID}.desktop")

# Compressed as Debian's policy asks: gzip's best, without the original's name and time.
function(pondrigo_install_gzipped source name destination)
    execute_process(COMMAND gzip -9 -n -c "${source}"
        OUTPUT_FILE "${PONDRIGO_STAGING_DIR}/${name}.gz" COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}" TYPE FILE
        FILES "${PONDRIGO_STAGING_DIR}/${name}.gz")
endfunction()
pondrigo_install_gzipped("${PONDRIGO_SOURCE_DIR}/packaging/pondrigo.6" pondrigo.6 "${PONDRIGO_INSTALL_MANDIR}/man6")
# The game is its own Debian packaging: its one changelog, in Debian's format, is changelog.gz.
# It holds an entry for the release built for each Debian release; a package's changelog begins
# with its own, the entries for newer Debian releases left out.
file(READ "${PONDRIGO_SOURCE_DIR}/packaging/changelog" changelog)
string(FIND "${changelog}" "pondrigo (${PONDRIGO_PACKAGE_VERSION}) " own_entry)
if(own_entry EQUAL -1)
    message(FATAL_ERROR "packaging/changelog has no entry for ${PONDRIGO_PACKAGE_VERSION}")
endif()
string(SUBSTRING "${changelog}" ${own_entry} -1 changelog)
file(WRITE "${PONDRIGO_STAGING_DIR}/changelog" "${changelog}")
pondrigo_install_gzipped("${PONDRIGO_STAGING_DIR}/changelog" changelog "${PONDRIGO_INSTALL_DOCDIR}")

# Stripped as Debian strips: without the compiler's .comment and .note sections either.
if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${PONDRIGO_STRIP}" --remove-section=.comment --remove-section=.note
        "$ENV{DESTDIR}${game}" COMMAND_ERROR_IS_FATAL ANY)
endif()
