# The Windows build, cross-compiled on Debian with MinGW-w64 against a static Qt built from
# Debian's own source (scripts/windows.sh makes both and configures this).

# Windows 10 and 11: the releases the game is made for, and the oldest that Qt 6 runs on.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)
# MinGW's runtime (libstdc++, libgcc, winpthread) linked in, as Qt is: the game is one file that
# needs no library beside it.
add_link_options(-static)

# The tests are Windows programs too, run under Wine by CTest, each in the build's own Wine
# prefix (tests/support/under_wine.sh). Their lists are read when CTest runs, not while building,
# so that building needs no Wine.
if(PONDRIGO_BUILD_TESTS OR NOT DEFINED PONDRIGO_BUILD_TESTS)
    find_program(WINE wine)
    if(NOT WINE)
        message(FATAL_ERROR "wine is missing (Debian package wine), so the Windows tests cannot run: "
            "bash scripts/install-deps.sh windows installs it")
    endif()
    find_program(BASH bash REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BASH} ${PROJECT_SOURCE_DIR}/tests/support/under_wine.sh
        ${PROJECT_BINARY_DIR}/wine-prefix)
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# The optimised game is stripped: its debugging symbols would triple its size.
add_link_options($<$<CONFIG:Release>:-s>)

# Qt is linked in whole, with the plugins named here: the Windows platform and its native style
# come by default; of the image plugins only GIF's, the pictures' format (the icons are PNG,
# which Qt reads itself). The tests take Qt's offscreen platform besides.
function(pondrigo_windows_plugins target)
    qt_import_plugins(${target} INCLUDE_BY_TYPE imageformats Qt6::QGifPlugin)
endfunction()
function(pondrigo_windows_test_plugins target)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin INCLUDE_BY_TYPE imageformats Qt6::QGifPlugin)
endfunction()
