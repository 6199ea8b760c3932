/*
 * Follows the program from its options window to its end: the buttons load the game windows, each
 * load measures the speed and shows its message boxes, and closing windows unloads them until the
 * last one ends the program. The fixture's clock supplies the readings, and its player records
 * every box together with a note taken while the box is open. Notes and readings therefore have to
 * be set before the click that loads a window. Boxes and clock reads add up over a whole test, so
 * later checks compare with earlier counts. The last tests send keys to whichever widget has the
 * focus.
 */
#include "support/game_fixture.h"

#include "platform/message_box.h"

#include <QMessageBox>
#include <QSignalSpy>

namespace {

using StartUp = GameFixture;

// A car's place as text, with "none" for a null control, since an unloaded window has no controls.
// Whole coordinates print without a fraction, as in "3960,2520".
QString Where(const platform::PictureControl* car) {
    return car ? QStringLiteral("%1,%2").arg(car->left).arg(car->top) : QStringLiteral("none");
}

// Qt also lists top-level widgets that are hidden, so each is asked whether it shows.
int VisibleWindows() {
    int visible = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            ++visible;
    return visible;
}

TEST_F(StartUp, OnlyTheOptionsWindowWithTheKeyboardOnOnePlayer) {
    EXPECT_TRUE(WindowOf(*options).isVisible());
    EXPECT_EQ(WindowOf(*options).windowTitle(), "Tarquel's Pondrigo - Options");
    EXPECT_EQ(VisibleWindows(), 1);
    EXPECT_EQ(options->Form1Instance(), nullptr);
    EXPECT_EQ(options->Form2Instance(), nullptr);
    EXPECT_EQ(clock.Reads(), 0) << "nothing is measured before a game window loads";

    // The window's own focusWidget is asked, which answers even when the platform has not made the
    // window active.
    EXPECT_EQ(WindowOf(*options).focusWidget(), options->OnePlayer);
    // Without a focus policy the label is passed over by Tab, leaving the two buttons as
    // neighbours in the chain.
    EXPECT_EQ(options->Lable1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(options->OnePlayer->nextInFocusChain(), options->TwoPlayer);
    EXPECT_EQ(options->OnePlayer->text(), "One player");
    EXPECT_EQ(options->TwoPlayer->text(), "Two player");
    EXPECT_EQ(options->Lable1->text(), "Options");
    EXPECT_TRUE(options->Lable1->font().bold());
    EXPECT_EQ(options->Lable1->font().pointSize(), 18);
}

TEST_F(StartUp, TwoPlayerLoadsWithItsThreeMessagesWhileItsTimerRuns) {
    // The form is looked up inside the note because the boxes open before OpenTwoPlayer returns
    // its reference; the options window must already hold the instance by then.
    player.SetNote([this] {
        Form1* form = options->Form1Instance();
        return QStringLiteral("enabled=%1 interval=%2 shown=%3")
            .arg(form->Timer1->Enabled())
            .arg(form->Timer1->Interval())
            .arg(WindowOf(*form).isVisible());
    });
    // The readings lie 0.0546875 seconds apart, a difference a float holds exactly. Times 400 that
    // is 21.875, shown unrounded in the message and rounded to 22 for the interval.
    Form1& form = OpenTwoPlayer(100, 100.0546875f);
    EXPECT_EQ(player.Texts(), (QStringList{"Game speed = 21.875", "player 1 controls = d:up c:down x:left v:right",
                                           "player 2 controls = up:up down:down left:left right:right"}));
    // The same note is expected for each box: the timer is already enabled while the window is
    // still hidden.
    for (const auto& box : player.Boxes()) {
        EXPECT_EQ(box.note, "enabled=1 interval=22 shown=0") << box.text.toStdString();
        EXPECT_EQ(box.title, "Pondrigo");
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        EXPECT_FALSE(box.hasIcon);
        EXPECT_TRUE(box.applicationModal);
    }
    EXPECT_TRUE(WindowOf(form).isVisible());
    EXPECT_EQ(WindowOf(form).windowTitle(), "Tarquel's Pondrigo");
    EXPECT_EQ(Where(form.Image1.get()), "3960,2520");
    EXPECT_EQ(Where(form.Image2.get()), "120,120");
    EXPECT_TRUE(form.Timer1->IsRunning());
}

TEST_F(StartUp, OnePlayerLoadsWithItsTimerOffAndTheCarMovedBeforeItIsSeen) {
    player.SetNote([this] {
        Form2* form = options->Form2Instance();
        return QStringLiteral("enabled=%1 running=%2 car=%3 shown=%4")
            .arg(form->Timer1->Enabled())
            .arg(form->Timer1->IsRunning())
            .arg(Where(form->Image1.get()))
            .arg(WindowOf(*form).isVisible());
    });
    // 0.03125 seconds times 400 is 12.5. The message keeps the fraction, while the interval
    // becomes 12, so this half goes down to the even number.
    Form2& form = OpenOnePlayer(0, 0.03125f);
    ASSERT_EQ(player.Boxes().size(), 2u);
    EXPECT_EQ(player.Texts()[0],
              " The aim of this game is to park your car in the parking bay without the computer car bumping into "
              "your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up "
              "down:down left:left right:right");
    EXPECT_EQ(player.Texts()[1], "Game speed = 12.5");
    // The two notes differ only in the car's place: it stands at 1995,240 during the first box and
    // has reached its start at 4000,2500 by the second.
    EXPECT_EQ(player.Boxes()[0].note, "enabled=0 running=0 car=1995,240 shown=0");
    EXPECT_EQ(player.Boxes()[1].note, "enabled=0 running=0 car=4000,2500 shown=0");
    EXPECT_TRUE(WindowOf(form).isVisible());
    EXPECT_TRUE(form.Timer1->Enabled());
    EXPECT_EQ(form.Timer1->Interval(), 12);
    EXPECT_EQ(Where(form.Image2.get()), "120,120");
    EXPECT_EQ(Where(form.imgBay.get()), "1950,150");
    // Sizes are in twips, 15 to a pixel: the bay is 40 by 41 pixels and the car 34 by 38.
    EXPECT_EQ(form.imgBay->width, 600);
    EXPECT_EQ(form.imgBay->height, 615);
    EXPECT_EQ(form.Image1->width, 510);
    EXPECT_EQ(form.Image1->height, 570);
}

TEST_F(StartUp, ASecondClickOnAnOpenGameWindowLoadsNothing) {
    Form2& one = OpenOnePlayer();
    Form1& two = OpenTwoPlayer();
    // Counts are taken once both windows are loaded, so any box or clock read after this point
    // comes from the second clicks.
    const int boxes = static_cast<int>(player.Boxes().size());
    const int reads = clock.Reads();
    Place(*one.Image1, 3000, 2000);

    options->OnePlayer->click();
    options->TwoPlayer->click();
    EXPECT_EQ(static_cast<int>(player.Boxes().size()), boxes);
    EXPECT_EQ(clock.Reads(), reads);
    EXPECT_EQ(options->Form2Instance(), &one);
    EXPECT_EQ(options->Form1Instance(), &two);
    EXPECT_EQ(Where(one.Image1.get()), "3000,2000") << "the open window keeps its state";
    // The options window and the two game windows.
    EXPECT_EQ(VisibleWindows(), 3);
}

TEST_F(StartUp, ClosingAGameWindowUnloadsItAndTheNextClickLoadsItAfresh) {
    Form2& form = OpenOnePlayer();
    Place(*form.Image1, 3000, 2000);
    Place(*form.Image2, 620, 720);
    EXPECT_TRUE(WindowOf(form).close());
    // The reference stays valid after the close: the form object lives on and only its controls
    // and timer are gone.
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.Timer1, nullptr) << "closing unloads the controls and the timer";
    EXPECT_EQ(form.Image1, nullptr);
    EXPECT_TRUE(WindowOf(*options).isVisible());

    const int reads = clock.Reads();
    // No readings are queued for this load, because only the number of reads matters here and not
    // the speed they give.
    options->OnePlayer->click();
    EXPECT_EQ(options->Form2Instance(), &form) << "the instance stays in its slot";
    // Two boxes from each of the two loads.
    EXPECT_EQ(player.Boxes().size(), 4u);
    EXPECT_EQ(clock.Reads(), reads + 2) << "the speed is measured again";
    EXPECT_EQ(Where(form.Image1.get()), "4000,2500");
    EXPECT_EQ(Where(form.Image2.get()), "120,120");
}

TEST_F(StartUp, ClosingTheOptionsWindowWhileItsClickWaitsInABoxWaitsForTheClick) {
    // The click's handler still runs on the button that closing destroys.
    bool unloadedDuringABox = false;
    // The note runs for each box of the load, so the close is asked for more than once and the
    // flag keeps a true from any of them.
    player.SetNote([this, &unloadedDuringABox] {
        WindowOf(*options).close();
        unloadedDuringABox = unloadedDuringABox || !options->IsLoaded();
        return QString();
    });
    OpenOnePlayer();
    EXPECT_FALSE(unloadedDuringABox) << "the options window stays loaded while its click's handler waits";
    // The delayed close needs the event loop, which this wait runs.
    QTRY_VERIFY_WITH_TIMEOUT(!WindowOf(*options).isVisible(), 2000);
    EXPECT_FALSE(options->IsLoaded()) << "and closes once the handler has finished";
}

// Runs the application's event loop, as main does, until the program ends by itself or
// five seconds pass; returns the exit code (99 when it did not end).
int RunEventLoopWith(const std::function<void()>& play) {
    // A zero timer fires only once exec is running, so play acts inside the loop, where the end of
    // the program can be seen as exec returning.
    QTimer::singleShot(0, play);
    // A local timer, destroyed on return, so it cannot end the loop of a later call.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(5000);
    return QCoreApplication::exec();
}

TEST_F(StartUp, TheProgramEndsWithItsLastWindowNotBefore) {
    Form1& form = OpenTwoPlayer();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Stays false if the queued call below never runs, which makes an early end of the program
    // fail the test.
    bool matchWentOn = false;
    const int exitCode = RunEventLoopWith([&] {
        WindowOf(*options).close();
        // Queued behind whatever the close has posted, an end of the program among them if it
        // wrongly ended it: the loop would then be gone before this runs.
        QMetaObject::invokeMethod(
            &WindowOf(form),
            [&] {
                QTest::keyRelease(&WindowOf(form), Qt::Key_Left);
                // Has to be worked out before the close on the next line, which is what makes
                // lastWindowClosed fire. The key has moved Image1 one step, from 3960 to 3860.
                matchWentOn = lastClosed.count() == 0 && WindowOf(form).isVisible() && form.Image1->left == 3860;
                WindowOf(form).close();
            },
            Qt::QueuedConnection);
    });
    EXPECT_TRUE(matchWentOn) << "closing the options window leaves the match running";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(lastClosed.count(), 1);
}

TEST_F(StartUp, ClosingTheOptionsWindowAloneEndsTheProgram) {
    // An exit code of 0 shows the loop ended by itself; the safety timer would have given 99.
    const int exitCode = RunEventLoopWith([&] { WindowOf(*options).close(); });
    EXPECT_EQ(exitCode, 0);
}

TEST_F(StartUp, EveryWindowHasTheFixedFrame) {
    Form1& two = OpenTwoPlayer();
    Form2& one = OpenOnePlayer();
    for (QWidget* window : std::initializer_list<QWidget*>{&WindowOf(*options), &WindowOf(two), &WindowOf(one)}) {
        // Equal minimum and maximum sizes keep the window from being resized.
        EXPECT_EQ(window->size(), QSize(312, 213));
        EXPECT_EQ(window->minimumSize(), QSize(312, 213));
        EXPECT_EQ(window->maximumSize(), QSize(312, 213));
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(window->windowIcon().isNull());
        // Lists compare in order, so the 32-pixel picture has to come first.
        EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
    }
}

// The place of the first opening is remembered, the window is moved away and closed, and the
// second opening must land on the first place again.
TEST_F(StartUp, AGameWindowReopensCentredWhereverItStood) {
    Form1& form = OpenTwoPlayer();
    const QRect centred = WindowOf(form).geometry();
    WindowOf(form).move(centred.topLeft() + QPoint(100, 50));
    // Stops the test where the platform ignored the move, since the comparison after reopening
    // would then prove nothing.
    ASSERT_NE(WindowOf(form).geometry(), centred);
    WindowOf(form).close();
    options->TwoPlayer->click();
    EXPECT_EQ(WindowOf(form).geometry(), centred);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel is allowed because whole-pixel centres round: an odd 213 in an even height cannot
    // be split equally.
    EXPECT_LE(std::abs(centred.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(centred.center().y() - screen.center().y()), 1);
}

// A compositor may make a window larger while a message box over it is open (on Wayland the
// window then takes the size it configures). The window's controls follow its client area to the
// middle; the box, a window of its own that was placed over its parent as it opened, stays where
// it is.
TEST_F(StartUp, AnOpenBoxStaysWhereItIsWhileItsWindowsControlsMove) {
    QWidget& window = WindowOf(*options);
    const QPoint button = options->OnePlayer->pos();
    player.SetNote([&]() -> QString {
        // The box is found as a child of the options window; a box with another parent is reported
        // through the note.
        auto* box = window.findChild<QMessageBox*>();
        if (!box)
            return QStringLiteral("the box is not the options window's");
        const QPoint opened = box->pos();
        // The maximum is lifted first, or the fixed 312 by 213 would hold back the resize.
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Adding 200 by 100 to the client area moves its middle by 100,50, which is the shift the
        // buttons should show.
        window.resize(window.minimumSize() + QSize(200, 100));
        const QString note = QStringLiteral("box moved by %1,%2; button by %3,%4")
                                 .arg(box->x() - opened.x())
                                 .arg(box->y() - opened.y())
                                 .arg(options->OnePlayer->x() - button.x())
                                 .arg(options->OnePlayer->y() - button.y());
        // Lowering the maximum shrinks the window again, so the next box starts from the same size
        // and the button from its old place.
        window.setMaximumSize(window.minimumSize());
        return note;
    });
    // The two-player window's load boxes stand over the options window, which opened it.
    OpenTwoPlayer();
    // Makes sure the loop below has three notes to check; with no boxes it would pass without
    // testing anything.
    ASSERT_EQ(player.Boxes().size(), 3u);
    for (const auto& seen : player.Boxes())
        EXPECT_EQ(seen.note.toStdString(), "box moved by 0,0; button by 100,50") << seen.text.toStdString();
    EXPECT_EQ(options->OnePlayer->pos(), button) << "back in place once the window is its own size again";
}

// The window the player has turned to, once the platform has made it the active one.
void Activate(QWidget& window) {
    window.activateWindow();
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The keys go where the application sends them: to the widget that has the keyboard.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "nothing has the keyboard";
    QTest::keyClick(focused, key, modifiers);
}

// Names the widget that has the focus. Anything unexpected is given by its class name, so a failed
// comparison tells where the keyboard went.
std::string Focused(Form3& options) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == options.OnePlayer)
        return "OnePlayer";
    if (focused == options.TwoPlayer)
        return "TwoPlayer";
    if (focused == &WindowOf(options))
        return "the window";
    return focused ? focused->metaObject()->className() : "nothing";
}

// Each step starts where the one before it ended, so the order of the table matters. It goes past
// both ends: Tab on TwoPlayer and Backtab on OnePlayer each lead to the other button.
TEST_F(StartUp, TabAndTheArrowsGoRoundTheTwoButtonsOnly) {
    Activate(WindowOf(*options));
    EXPECT_EQ(Focused(*options), "OnePlayer");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* then;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "TwoPlayer"},        {Qt::Key_Tab, Qt::NoModifier, "OnePlayer"},
        {Qt::Key_Tab, Qt::NoModifier, "TwoPlayer"},        {Qt::Key_Backtab, Qt::ShiftModifier, "OnePlayer"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "TwoPlayer"}, {Qt::Key_Right, Qt::NoModifier, "OnePlayer"},
        {Qt::Key_Right, Qt::NoModifier, "TwoPlayer"},      {Qt::Key_Left, Qt::NoModifier, "OnePlayer"},
        {Qt::Key_Left, Qt::NoModifier, "TwoPlayer"},
    };
    for (const auto& step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(Focused(*options), step.then) << QKeySequence(step.key).toString().toStdString();
    }
    EXPECT_EQ(player.Boxes().size(), 0u) << "moving the focus presses nothing";
}

TEST_F(StartUp, AFocusedButtonTakesEnterAndSpace) {
    const struct {
        bool toTwoPlayer;
        Qt::Key key;
    } cases[] = {
        {false, Qt::Key_Return}, {false, Qt::Key_Enter}, {false, Qt::Key_Space},
        {true, Qt::Key_Return},  {true, Qt::Key_Enter},  {true, Qt::Key_Space},
    };
    // Each case loads its own window and closes it again at the end.
    for (const auto& c : cases) {
        const QString name =
            QStringLiteral("%1 on %2").arg(QKeySequence(c.key).toString(), c.toTwoPlayer ? "Two player" : "One player");
        SCOPED_TRACE(name.toStdString());
        Activate(WindowOf(*options));
        (c.toTwoPlayer ? options->TwoPlayer : options->OnePlayer)->setFocus();
        ASSERT_EQ(Focused(*options), c.toTwoPlayer ? "TwoPlayer" : "OnePlayer");
        // The press loads the window at once, so both readings of its speed measurement must be
        // waiting.
        clock.Queue(0);
        clock.Queue(SlowTickEnd);
        const std::size_t boxes = player.Boxes().size();
        // Qt reports the Enter key of the number pad as Key_Enter with the keypad modifier, and
        // the main one as Key_Return.
        Press(c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Both branches are cast to the shared base because a conditional expression needs one
        // type for its two pointers.
        platform::Form* opened = c.toTwoPlayer ? static_cast<platform::Form*>(options->Form1Instance())
                                               : static_cast<platform::Form*>(options->Form2Instance());
        ASSERT_NE(opened, nullptr) << "the button was not pressed";
        EXPECT_TRUE(WindowOf(*opened).isVisible());
        // A two-player load shows three boxes and a one-player load two; any other number would
        // mean the key did not press the button exactly once.
        EXPECT_EQ(player.Boxes().size() - boxes, c.toTwoPlayer ? 3u : 2u) << "pressed once";
        // Left open, the window would make the next press of its button load nothing, and that
        // case would count no new boxes.
        WindowOf(*opened).close();
    }
}

TEST_F(StartUp, AGameWindowTakesTheKeyboardItself) {
    Form1& form = OpenTwoPlayer();
    // The game window handles the steering keys itself, so it must accept the focus, while in the
    // options window the buttons do.
    EXPECT_EQ(WindowOf(form).focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(WindowOf(*options).focusPolicy(), Qt::NoFocus) << "the options window leaves the keys to its buttons";
    Activate(WindowOf(form));
    EXPECT_EQ(QApplication::focusWidget(), &WindowOf(form));
    Press(Qt::Key_Left);
    // One step left from 3960: the click's press and release together move the car once.
    EXPECT_EQ(form.Image1->left, 3860);
}

} // namespace
