/*
 * Checks how the two-player window answers key releases and timer ticks. A steering key moves its
 * car 100 twips at once, even past the bounds, while a tick tests for a crash where the cars stand
 * and then puts strays back inside. Tests either call Tick by hand or, in the last two, reload the
 * window with chosen clock readings and let the real timer run. Both cars' places are compared as
 * one string, and boxes are counted apart from those the load has shown.
 */
#include "support/game_fixture.h"

#include <QKeyEvent>

namespace {

class TwoPlayer : public OpenGameWindow<Form1> {
protected:
    Form1& Open() override { return OpenTwoPlayer(); }
};

// One row of the key table: the key to release and where both cars must stand afterwards.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* cars; // Image1 then Image2 after one release, from the start places
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside KeyCase; without it
// a failing row would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoPlayerKeys : public TwoPlayer, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TwoPlayerKeys, OneReleaseOneStep) {
    const KeyCase& c = GetParam();
    QTest::keyRelease(&WindowOf(*form), c.key, c.modifiers);
    EXPECT_EQ(Cars(), c.cars);
}

// Each row starts from 3960,2520 and 120,120. Left takes Image1 from 3960 to 3860 and D takes
// Image2's top from 120 to 20. Shift and Ctrl change nothing, and the rows for unused keys expect
// both cars unmoved. The names become test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    KeyMap, TwoPlayerKeys,
    ::testing::Values(KeyCase{"LeftArrow", Qt::Key_Left, Qt::NoModifier, "3860,2520 120,120"},
                      KeyCase{"UpArrow", Qt::Key_Up, Qt::NoModifier, "3960,2420 120,120"},
                      KeyCase{"RightArrow", Qt::Key_Right, Qt::NoModifier, "4060,2520 120,120"},
                      KeyCase{"DownArrow", Qt::Key_Down, Qt::NoModifier, "3960,2620 120,120"},
                      KeyCase{"D", Qt::Key_D, Qt::NoModifier, "3960,2520 120,20"},
                      KeyCase{"C", Qt::Key_C, Qt::NoModifier, "3960,2520 120,220"},
                      KeyCase{"X", Qt::Key_X, Qt::NoModifier, "3960,2520 20,120"},
                      KeyCase{"V", Qt::Key_V, Qt::NoModifier, "3960,2520 220,120"},
                      KeyCase{"ShiftD", Qt::Key_D, Qt::ShiftModifier, "3960,2520 120,20"},
                      KeyCase{"CtrlV", Qt::Key_V, Qt::ControlModifier, "3960,2520 220,120"},
                      KeyCase{"ShiftLeftArrow", Qt::Key_Left, Qt::ShiftModifier, "3860,2520 120,120"},
                      KeyCase{"W", Qt::Key_W, Qt::NoModifier, "3960,2520 120,120"},
                      KeyCase{"A", Qt::Key_A, Qt::NoModifier, "3960,2520 120,120"},
                      KeyCase{"S", Qt::Key_S, Qt::NoModifier, "3960,2520 120,120"},
                      KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, "3960,2520 120,120"},
                      KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "3960,2520 120,120"},
                      KeyCase{"ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, "3960,2520 120,120"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TwoPlayer, AHeldKeyMovesItsCarOnceWhenReleased) {
    // While a key is held the desktop repeats it; only the final, real release counts.
    for (int repeat = 0; repeat < 5; ++repeat) {
        // The last argument marks the event as an auto-repeat, which is how these five pairs
        // differ from the real release below.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&WindowOf(*form), &press);
        QApplication::sendEvent(&WindowOf(*form), &release);
    }
    EXPECT_EQ(Cars(), "3960,2520 120,120");
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Left);
    EXPECT_EQ(Cars(), "3860,2520 120,120");
}

// The keys leave Image2 at 20,20 and Image1 at 4160,2620. One tick brings each coordinate to its
// nearest bound: 120 at the left and top, 4150 at the right, 2520 at the bottom.
TEST_F(TwoPlayer, KeysPushCarsOutUntilTheNextTickPutsThemBack) {
    QTest::keyRelease(&WindowOf(*form), Qt::Key_X);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_D);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Down);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Right);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Right);
    EXPECT_EQ(Cars(), "4160,2620 20,20");
    form->Timer1->Tick();
    EXPECT_EQ(Cars(), "4150,2520 120,120");
    EXPECT_TRUE(MessagesSinceLoad().isEmpty());
}

// The key takes Image1 to -40, which is 660 twips from Image2, so the first tick sees no crash.
// The same tick then puts Image1 back to 120, leaving 500 between them, and the second tick finds
// that overlap.
TEST_F(TwoPlayer, ACrashIsTestedWhereTheCarsStandBeforeTheyArePutBack) {
    Place(*form->Image1, 60, 120);
    Place(*form->Image2, 620, 120);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Left);
    EXPECT_EQ(form->Image1->left, -40);
    form->Timer1->Tick();
    EXPECT_TRUE(MessagesSinceLoad().isEmpty()) << "560 apart before the boundary rule: no crash";
    EXPECT_EQ(Cars(), "120,120 620,120");
    form->Timer1->Tick();
    EXPECT_EQ(MessagesSinceLoad(), QStringList{"Bang! You flop!"});
    EXPECT_EQ(Cars(), "3960,2520 120,120");
}

TEST_F(TwoPlayer, ACrashKeepsTheCarsInPlaceUntilOkThenPutsThemBack) {
    Place(*form->Image1, 1000, 1000);
    Place(*form->Image2, 1300, 1400);
    // The note is taken while the box is open, so it records the places before the reset that
    // follows OK.
    player.SetNote([this] { return Cars(); });
    form->Timer1->Tick();
    ASSERT_EQ(MessagesSinceLoad(), QStringList{"Bang! You flop!"});
    EXPECT_EQ(player.Boxes().back().note, "1000,1000 1300,1400");
    EXPECT_EQ(Cars(), "3960,2520 120,120");
}

TEST_F(TwoPlayer, ClosingTheWindowWhileItsCrashBoxIsOpenWaitsForTheTickToFinish) {
    Place(*form->Image1, 1000, 1000);
    Place(*form->Image2, 1000, 1000);
    // The tick goes on after OK and writes the start places: the controls must still be there.
    player.SetNote([this] {
        // Closing from inside the box is put off: the window still reports itself visible on the
        // next line.
        WindowOf(*form).close();
        return QStringLiteral("open=%1").arg(WindowOf(*form).isVisible());
    });
    form->Timer1->Tick();
    EXPECT_EQ(player.Boxes().back().note, "open=1");
    EXPECT_EQ(Cars(), "3960,2520 120,120") << "the tick has finished its reset";
    // This wait runs the event loop, which lets the delayed close happen. The cars must be read
    // before it, since unloading takes the controls away.
    QTRY_VERIFY(!WindowOf(*form).isVisible());
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(form->Timer1, nullptr);
}

// Sixteen steps of 100 take Image1 from 1800 to 200, through Image2 at 1000. Crashes are tested by
// the tick and not by the keys, so 800 twips apart at the tick means no box.
TEST_F(TwoPlayer, OverlapBetweenTwoTicksIsNeverSeen) {
    Place(*form->Image2, 1000, 1000);
    Place(*form->Image1, 1800, 1000);
    for (int step = 0; step < 16; ++step)
        QTest::keyRelease(&WindowOf(*form), Qt::Key_Left); // drives Image1 right across Image2
    form->Timer1->Tick();
    EXPECT_TRUE(MessagesSinceLoad().isEmpty());
    EXPECT_EQ(Cars(), "200,1000 1000,1000");
}

TEST_F(TwoPlayer, EveryTickOnOverlappingCarsIsACrash) {
    for (int round = 0; round < 3; ++round) {
        // The cars are placed again in each round because the crash before has sent them back to
        // their starts.
        Place(*form->Image1, 500, 500);
        Place(*form->Image2, 500, 500);
        form->Timer1->Tick();
    }
    EXPECT_EQ(MessagesSinceLoad().size(), 3);
}

TEST_F(TwoPlayer, WithARealOneMillisecondTickOnlyOneCrashBoxOpensAtATime) {
    // Load again with a clock that measures a 1 ms tick.
    WindowOf(*form).close();
    // The readings must be queued before the click, as the load takes them. The speed is the
    // difference times 400: 0.0025 gives an interval of 1 ms.
    clock.Queue(0);
    clock.Queue(0.0025f);
    options->TwoPlayer->click();
    ASSERT_EQ(form->Timer1->Interval(), 1);
    ASSERT_TRUE(form->Timer1->IsRunning());

    // Counted after the reload, so that its own load messages are left out.
    const std::size_t before = player.Boxes().size();
    // With the box held open for 300 ms, a 1 ms timer comes due many times over; a tick let
    // through then would find the cars still overlapping and open a second box.
    player.HoldEachBoxFor(300);
    Place(*form->Image1, 2000, 1000);
    Place(*form->Image2, 2000, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(player.Boxes().size(), before + 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(Cars(), QStringLiteral("3960,2520 120,120"), 2000);
    QTest::qWait(100); // more ticks after the reset: nothing overlaps now
    EXPECT_EQ(player.Boxes().size(), before + 1);
    EXPECT_EQ(player.MostOpenAtOnce(), 1);
}

TEST_F(TwoPlayer, AMeasuredZeroStillTicksAndCrashes) {
    // Reload with equal clock readings: "Game speed = 0", yet the real timer ticks.
    WindowOf(*form).close();
    clock.Queue(50000);
    clock.Queue(50000);
    options->TwoPlayer->click();
    // Texts keeps the messages of both loads, so this index picks the first one of the second
    // load.
    ASSERT_EQ(player.Texts().value(loadMessages), "Game speed = 0");
    ASSERT_TRUE(form->Timer1->IsRunning());
    const std::size_t before = player.Boxes().size();

    QTest::keyRelease(&WindowOf(*form), Qt::Key_X);
    EXPECT_EQ(Cars(), "3960,2520 20,120");
    // No Tick is called by hand here; only the running timer can bring Image2 back from 20 to 120.
    QTRY_COMPARE_WITH_TIMEOUT(Cars(), QStringLiteral("3960,2520 120,120"), 3000);

    Place(*form->Image1, 2000, 1000);
    Place(*form->Image2, 2100, 1100);
    QTRY_COMPARE_WITH_TIMEOUT(player.Boxes().size(), before + 1, 3000);
    EXPECT_EQ(player.Boxes().back().text, "Bang! You flop!");
    QTRY_COMPARE_WITH_TIMEOUT(Cars(), QStringLiteral("3960,2520 120,120"), 3000);
}

} // namespace
