# The Windows game's installer and zip, beside the game: included by windows/CMakeLists.txt in the
# Windows build. Both carry the licence texts of everything linked into the game, taken from the
# Debian packages it was built from, as the Debian package's copyright file does.
find_program(MAKENSIS makensis)
if(NOT MAKENSIS)
    message(FATAL_ERROR "makensis is missing (Debian package nsis), so the installer cannot be made: "
        "bash scripts/install-deps.sh windows installs it")
endif()

set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev OUTPUT_VARIABLE qt_debian_version COMMAND_ERROR_IS_FATAL ANY)
# Qt's core library package: libqt6core6 on Debian 12, libqt6core6t64 from Debian 13 on (its
# 64-bit time_t).
file(GLOB qt_copyright_file /usr/share/doc/libqt6core6/copyright /usr/share/doc/libqt6core6t64/copyright)
if(NOT qt_copyright_file)
    message(FATAL_ERROR "Qt's copyright file is missing (/usr/share/doc/libqt6core6*/copyright, Debian package libqt6core6 or libqt6core6t64)")
endif()
list(GET qt_copyright_file 0 qt_copyright_file)
file(READ ${qt_copyright_file} qt_copyright)
file(WRITE ${licences}/Qt.txt
"The game links Qt ${Qt6_VERSION} (its Core, Gui and Widgets modules and its Windows platform)
statically, under the GNU Lesser General Public License version 3 (LGPL-3.txt, with GPL-3.txt).
That Qt was built, unchanged, from Debian's source package qt6-base ${qt_debian_version}: its
source is in Debian's archive (apt-get source qt6-base=${qt_debian_version}, or
https://deb.debian.org/debian/pool/main/q/qt6-base/), and scripts/windows/build-qt.sh in the
game's source shows how it was built. Under the LGPL you may relink the game with a Qt of your
own: the game's source and its build are free (LICENSE.txt).

Debian's copyright file for that source, which names Qt's authors and the licences of the
libraries Qt carries (zlib, PCRE2, libpng, libjpeg, HarfBuzz, FreeType and others), follows.

${qt_copyright}")
configure_file(/usr/share/common-licenses/LGPL-3 ${licences}/LGPL-3.txt COPYONLY)
configure_file(/usr/share/common-licenses/GPL-3 ${licences}/GPL-3.txt COPYONLY)
# MinGW-w64's runtime and its threads library, and GCC's runtime (libgcc, libstdc++) under its
# runtime library exception: Debian's copyright files of the packages they come from.
configure_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright ${licences}/MinGW-w64.txt COPYONLY)
configure_file(/usr/share/doc/gcc-mingw-w64-base/copyright ${licences}/GCC-runtime.txt COPYONLY)

# Named by version and architecture.
set(package_base pondrigo-${PROJECT_VERSION}-windows-x86_64)
set(PONDRIGO_INSTALLER ${PROJECT_BINARY_DIR}/${package_base}-setup.exe)
set(PONDRIGO_ZIP ${PROJECT_BINARY_DIR}/${package_base}.zip)
set(PONDRIGO_ICON ${CMAKE_CURRENT_SOURCE_DIR}/pictures/pondrigo.ico)
set(PONDRIGO_LICENCE ${PROJECT_SOURCE_DIR}/LICENSE)
set(PONDRIGO_LICENCES_DIR ${licences})
set(PONDRIGO_GAME_EXE ${CMAKE_CURRENT_BINARY_DIR}/pondrigo.exe)
configure_file(installer.nsi.in installer.nsi @ONLY)

add_custom_command(OUTPUT ${PONDRIGO_INSTALLER} ${PONDRIGO_ZIP}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:pondrigo> -DLICENCE=${PONDRIGO_LICENCE} -DLICENCES=${licences}
        -DSTAGING=${CMAKE_CURRENT_BINARY_DIR}/zip/Pondrigo -DZIP=${PONDRIGO_ZIP} -DMAKENSIS=${MAKENSIS}
        -DSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/installer.nsi -P ${CMAKE_CURRENT_SOURCE_DIR}/make_windows_packages.cmake
    DEPENDS pondrigo ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi ${CMAKE_CURRENT_SOURCE_DIR}/make_windows_packages.cmake
    VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${PONDRIGO_INSTALLER} ${PONDRIGO_ZIP})
