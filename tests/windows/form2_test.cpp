#include "support/game_fixture.h"

namespace {

class OnePlayer : public OpenGameWindow<Form2> {
protected:
    Form2& Open() override { return OpenOnePlayer(); }
    void Press(Qt::Key key, int times) {
        for (int i = 0; i < times; ++i)
            QTest::keyRelease(&WindowOf(*form), key);
    }
};

// Draws that pick each jump of the computer car.
constexpr float RightDown = 0.1f, LeftUp = 0.3f, RightUp = 0.6f, LeftDown = 0.9f;

TEST_F(OnePlayer, ArrowsSteerThePlayersCarAndNothingElseDoes) {
    Press(Qt::Key_Left, 1);
    Press(Qt::Key_Up, 2);
    Press(Qt::Key_Right, 3);
    Press(Qt::Key_Down, 1);
    EXPECT_EQ(Cars(), "4200,2400 120,120");
    for (Qt::Key key : {Qt::Key_D, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_W, Qt::Key_Space})
        QTest::keyRelease(&WindowOf(*form), key);
    EXPECT_EQ(Cars(), "4200,2400 120,120");
}

TEST_F(OnePlayer, TwentyLeftAndTwentyThreeUpParkAtTheNextTick) {
    random.Queue(LeftUp);
    Press(Qt::Key_Up, 23);
    Press(Qt::Key_Left, 20);
    EXPECT_EQ(Cars(), "2000,200 120,120");
    player.SetNote([this] { return Cars(); });
    form->Timer1->Tick();
    ASSERT_EQ(MessagesSinceLoad(), QStringList{"Nice parking slick!"});
    EXPECT_EQ(player.Boxes().back().note, "2000,200 -130,-130")
        << "the computer car has jumped before the parking test";
    EXPECT_EQ(Cars(), "4000,2500 120,120");
}

TEST_F(OnePlayer, ACrashWinsOverAParkingOnTheSameTick) {
    random.Queue(RightDown);
    Place(*form->Image1, 2000, 200);
    Place(*form->Image2, 2100, 300);
    form->Timer1->Tick();
    EXPECT_EQ(MessagesSinceLoad(), QStringList{"Bang! You flop!"});
    // After the crash the same tick clamps, jumps the computer car once from its start and
    // tests the parking, which fails: the player's car is back at its start.
    EXPECT_EQ(Cars(), "4000,2500 370,370");
    EXPECT_EQ(random.DrawsTaken(), 1);
    EXPECT_EQ(random.DrawsWithoutReseed(), 0);
}

TEST_F(OnePlayer, AParkingCountsEvenWhenTheComputerCarLandsOnTheParkedCar) {
    random.Queue(RightDown);
    Place(*form->Image1, 2000, 200);
    Place(*form->Image2, 1490, 200); // 510 apart: touching, not crashed
    form->Timer1->Tick();
    EXPECT_EQ(MessagesSinceLoad(), QStringList{"Nice parking slick!"});
    EXPECT_EQ(Cars(), "4000,2500 120,120");
}

TEST_F(OnePlayer, TheComputerCarStaysOutsideUntilTheNextTick) {
    random.Queue(LeftUp);
    random.Queue(RightUp);
    form->Timer1->Tick();
    EXPECT_EQ(Cars(), "4000,2500 -130,-130");
    form->Timer1->Tick();
    // Put back to 120,120 by the boundary rule, then a jump right and up.
    EXPECT_EQ(Cars(), "4000,2500 370,-130");
    EXPECT_TRUE(MessagesSinceLoad().isEmpty());
}

TEST_F(OnePlayer, TheCrashTestSeesTheComputerCarWhereItsLastJumpLeftIt) {
    random.Queue(LeftDown);
    Place(*form->Image1, 50, 2520);
    Place(*form->Image2, 120, 2520);
    form->Timer1->Tick(); // no crash check yet sees it; the jump takes Image2 to -130, 2770
    ASSERT_EQ(MessagesSinceLoad(), QStringList{"Bang! You flop!"}) << "they overlapped at the tick's start";
    EXPECT_EQ(Cars(), "4000,2500 -130,370");

    random.Queue(LeftDown);
    Place(*form->Image1, 50, 2520);
    Place(*form->Image2, 420, 2170);
    form->Timer1->Tick(); // 370 apart across, 350 down: crash, reset, jump
    EXPECT_EQ(MessagesSinceLoad().size(), 2);
}

TEST_F(OnePlayer, ThePlayersCarIsPutBackBeforeTheParkingTest) {
    random.Hold(RightDown);
    Place(*form->Image1, 2000, 0); // beyond the top bound: put back to 120, not parked
    form->Timer1->Tick();
    EXPECT_TRUE(MessagesSinceLoad().isEmpty());
    EXPECT_EQ(form->Image1->top, 120);
}

TEST_F(OnePlayer, TheRoadOfOneKeyRelease) {
    random.Queue(RightDown);
    QTest::keyRelease(&WindowOf(*form), Qt::Key_Left);
    EXPECT_EQ(form->Image1->left, 3900);
    form->Timer1->Tick();
    EXPECT_EQ(Cars(), "3900,2500 370,370");
    EXPECT_TRUE(MessagesSinceLoad().isEmpty());
}

class OnePlayerOnTheRealTimer : public GameFixture {};

TEST_F(OnePlayerOnTheRealTimer, AMeasuredZeroStillTicks) {
    // Both readings equal: the loop finished within one step of the clock.
    random.Hold(LeftUp);
    Form2& form = OpenOnePlayer(50000, 50000);
    ASSERT_EQ(player.Texts().value(1), "Game speed = 0");
    EXPECT_TRUE(form.Timer1->IsRunning());
    QTest::keyRelease(&WindowOf(form), Qt::Key_Down);
    EXPECT_EQ(form.Image1->top, 2600) << "the key moves the car at once";
    // The real timer's ticks: the player's car put back, the computer car jumping.
    QTRY_COMPARE_WITH_TIMEOUT(form.Image1->top, 2520.0f, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(random.DrawsTaken() >= 2, 3000);
    EXPECT_EQ(form.Image2->left, -130) << "each tick puts it back to 120, then it jumps left and up";
    EXPECT_EQ(random.DrawsWithoutReseed(), 0);
}

TEST_F(OnePlayerOnTheRealTimer, ARealTickWanders) {
    random.Hold(LeftUp);
    Form2& form = OpenOnePlayer(0, 0.025f); // 10 ms
    ASSERT_EQ(form.Timer1->Interval(), 10);
    QTRY_VERIFY_WITH_TIMEOUT(random.DrawsTaken() >= 3, 2000);
    EXPECT_EQ(random.DrawsWithoutReseed(), 0);
}

} // namespace
