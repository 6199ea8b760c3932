# The game's workarounds for faults and gaps of Qt, each told here once: the one place to add,
# change or take out a workaround. Everything else follows from it: which workarounds the build
# carries for the Qt it finds (CMakeLists.txt here), the list of races that the race tests read
# (tests/CMakeLists.txt), and the table of Qt's faults in README.md, which a test holds to what
# is said here (readme_table.cmake here writes it in). What each workaround does, and how its
# releases were read, is told at the head of its file, NAME.cpp.
#
# A new workaround is its file, NAME.cpp here, which begins by naming its releases as the others
# do ("// Qt 6.4 and 6.8, on Wayland: ...") and defines its ENTRY, a function of namespace
# platform::qt_workarounds taking nothing; its race, if a race proves it, is a program of its own,
# tests/e2e/PROGRAM.cpp, that passes "--without NAME" on to LeaveOut (see race_arguments.h); and
# one call of pondrigo_qt_workaround below. Then
#     cmake -DWRITE=ON -P platform/qt_workarounds/readme_table.cmake
# writes its row into the README. Taking one out is its call below, its files and that command.
#
# pondrigo_qt_checked(RELEASE WHERE): a Qt release every workaround was checked against, its
# sources read and each workaround's test run with the workaround and without; WHERE names
# the system that ships it. Oldest first. A Qt newer than the last one checked gets no
# workaround at all; a Qt between two checked releases gets only those for a fault that both
# have; the configure says so in one line.
#
# pondrigo_qt_workaround(NAME
#     FAULT "the fault, in the README's words"
#     QT FIRST [LAST]              the releases it is for: those from FIRST to LAST (major.minor)
#     BEFORE|AFTER ENTRY           its one function, called before or after the application
#                                  object is made
#     PROVED_BY "text"             the test that fails without it, in the README's words; or
#     RACE PROGRAM NAME TEST ON DESKTOP... [ARGUMENTS ARG...] [WITHOUT_IT ARG...]
#                                  the race that fails without it: tests/e2e/PROGRAM.cpp, run by
#                                  race_tests as TEST on each DESKTOP with ARGUMENTS, and with
#                                  the WITHOUT_IT arguments where the fault needs a longer run to
#                                  show (without the workaround, and on a Qt that has mended it)
#         [HANG_SAID "text"]       where the fault is a hang: the program ends the run that hung
#                                  itself, with status 1, saying this
#     [UNIT_TEST]                  tests/platform/qt_workarounds/NAME_test.cpp tests it where it is
#                                  built
#     [PRIVATE_CLASSES_OF RELEASE] it declares Qt's private classes by hand, as Qt RELEASE has
#                                  them (Debian packages no private headers of QtWaylandClient):
#                                  built for that exact release only
#     [NEEDS WHAT...])             what it needs built beside it: qt_wayland_client (Qt's Wayland
#                                  client library, linked), xdg_shell (the xdg-shell protocol's
#                                  client requests, generated)
#     [WINDOWS]                    the fault is of Qt's Windows platform: the Windows build
#                                  carries it, the Linux build does not (the others: the reverse)
# A checked release after LAST has the fault mended; one before FIRST never had it. The entries
# are called in the order told here, those BEFORE the application object first. A fault is one
# of Qt's X11 and Wayland platforms unless told WINDOWS; the checked releases are Debian's, whose
# own sources of Qt the Windows build is made from too.

pondrigo_qt_checked(6.4.2 "Debian 12")
pondrigo_qt_checked(6.8.2 "Debian 13")

# The race on the compositors that take activation requests.
pondrigo_qt_workaround(focus_on_a_closed_window
    FAULT "a closed window made the focus window, then read for its surface"
    QT 6.4 6.8
    AFTER KeepFocusOffClosedWindows
    RACE closed_window_race NAME AClosedGameWindowLeavesNoFocusBehindForTheNextClick ON sway KWin)

# The race on KWin, which confirms each frame at once: every hide is aimed at a frame being
# confirmed, so Qt 6.4 dies in the first cycle without the workaround; 200 aimed hides with it.
pondrigo_qt_workaround(frame_callback_destroyed_twice
    FAULT "a frame's callback destroyed on two threads"
    QT 6.4
    AFTER FinishFramesBeforeHiding
    RACE frame_callback_race NAME AWindowHiddenAsItsFrameIsConfirmedLeavesTheGameRunning ON KWin
        ARGUMENTS 200
    PRIVATE_CLASSES_OF 6.4.2
    NEEDS qt_wayland_client)

pondrigo_qt_workaround(shared_memory_buffers
    FAULT "OpenGL loaded for Wayland window frames"
    QT 6.4
    BEFORE OfferSharedMemoryBuffers
    PROVED_BY "`opengl_tests` on sway, weston, KWin and mutter"
    PRIVATE_CLASSES_OF 6.4.2
    NEEDS qt_wayland_client)

pondrigo_qt_workaround(activation_on_every_focus_change
    FAULT "an activation request at every focus change"
    QT 6.4
    AFTER StopActivationRequestsOnFocusChanges
    PROVED_BY "`TheLoadBoxesAreAnsweredWithNoCallForAttention` on sway")

pondrigo_qt_workaround(configured_size_bounded_by_the_limit
    FAULT "a maximized fixed-size window answering with its fixed size"
    QT 6.4
    AFTER TakeConfiguredSizesWhileFixed
    PROVED_BY "`kiosk_tests` on cage, `ACompositorsRequest` on sway, KWin and mutter"
    NEEDS xdg_shell)

pondrigo_qt_workaround(utf8_locale_announced
    FAULT "a warning at start in a locale that is not UTF-8"
    QT 6.8
    BEFORE SwitchToUtf8AsQtWould
    PROVED_BY "`TheXServerGoingAwayEndsTheGameWithAMessage`'s one line")

pondrigo_qt_workaround(text_input_leaving_a_closed_window
    FAULT "a false text-input warning at each close"
    QT 6.8
    BEFORE QuietTextInputLeavingAClosedWindow
    PROVED_BY "`ClosingTheLastWindowEndsTheGame` on mutter")

pondrigo_qt_workaround(fullscreen_configure_without_size
    FAULT "a false warning when a compositor leaves a fullscreen window its own size"
    QT 6.8
    BEFORE QuietConfiguresWithoutSize
    PROVED_BY "the random play on sway, and `qt_workarounds_tests` for the filter"
    UNIT_TEST)

# The race on sway: each life ends from the handler of a compositor's event, on one processor,
# with Qt's Wayland event threads idle; without the workaround a life hangs, mostly the first.
pondrigo_qt_workaround(read_left_prepared_at_teardown
    FAULT "a hang in the Wayland teardown: a read prepared for an event thread that quits, left neither read nor cancelled"
    QT 6.4 6.8
    AFTER EndWithoutWaylandTeardown
    RACE teardown_race NAME TheGameEndsWhenItsLastWindowHasClosed ON sway ARGUMENTS 20 HANG_SAID "lingered")

# Under Wine, whose Direct3D runs on OpenGL, the probe maps Mesa into the game.
pondrigo_qt_workaround(gpu_probed_for_the_first_window
    FAULT "Windows: the graphics adapter probed through Direct3D 9 for the first window, which loads the graphics driver (under Wine, Mesa)"
    QT 6.4 6.8
    BEFORE LeaveTheGpuUnprobed
    WINDOWS
    PROVED_BY "`MapsNoOpenGlDriverAndWearsTheDesktopsFrame/wine`")
