// What a player sees: each window grabbed offscreen, its pixels checked where they matter.
#include "support/game_fixture.h"

#include <QImage>
#include <QPainter>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

class Drawing : public GameFixture {
protected:
    static QImage Grab(platform::Form& window) { return WindowOf(window).grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The game windows stand on the colour of an active window's border, the options window on a
// button face's: Windows' own system colours there, the classic desktop's greys elsewhere.
#ifdef _WIN32
QRgb SystemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
const QRgb Background = SystemColour(COLOR_ACTIVEBORDER);
const QRgb OptionsBackground = SystemColour(COLOR_BTNFACE);
#else
const QRgb Background = qRgb(180, 180, 180);
const QRgb OptionsBackground = qRgb(240, 240, 240);
#endif
const QRgb GuardBlack = qRgb(4, 4, 4);
const QRgb BayBlack = qRgb(0, 0, 0);
const QRgb RedBody = qRgb(252, 4, 4);
const QRgb GreenBody = qRgb(4, 132, 4);

TEST_F(Drawing, CarsStandWhereTheirRecordsSayWithClearCorners) {
    Form2& form = OpenOnePlayer();
    const QImage shot = Grab(form);
    ASSERT_EQ(shot.size(), QSize(312, 213));
    // Image2 at 120,120 twips is at 8,8 pixels: its top-left pixel is a transparent corner,
    // six pixels in is the guard ring.
    EXPECT_EQ(shot.pixel(8, 8), Background);
    EXPECT_EQ(shot.pixel(8 + 6, 8), GuardBlack);
    EXPECT_EQ(shot.pixel(8 + 10, 8 + 9), GreenBody);
    // Image1 at 4000,2500 twips: 266.67,166.67 pixels, drawn at 267,167.
    EXPECT_EQ(shot.pixel(267, 167), Background);
    EXPECT_EQ(shot.pixel(267 + 10, 167 + 9), RedBody);
}

TEST_F(Drawing, AParkedCarLeavesTheBaysLinesVisibleOnThreeSides) {
    Form2& form = OpenOnePlayer();
    Place(*form.Image1, 2000, 200);
    const QImage shot = Grab(form);
    // The bay at 1950,150 twips is at 130,10 pixels; every black pixel of it stays black.
    const QImage bay(QStringLiteral(":/pictures/bay.gif"));
    int black = 0;
    for (int y = 0; y < bay.height(); ++y)
        for (int x = 0; x < bay.width(); ++x)
            if (qAlpha(bay.pixel(x, y)) != 0) {
                ++black;
                EXPECT_EQ(shot.pixel(130 + x, 10 + y), BayBlack) << x << "," << y;
            }
    EXPECT_EQ(black, 2 * 40 + 38 * 4 + 2);
    EXPECT_EQ(shot.pixel(133 + 10, 13 + 9), RedBody) << "the car is inside the bay";
}

TEST_F(Drawing, ACarsClearCornersShowTheBayBehindIt) {
    Form2& form = OpenOnePlayer();
    // The car's top-left corner pixel right on the bay's top-left black pixel.
    Place(*form.Image1, 1950, 150);
    const QImage shot = Grab(form);
    EXPECT_EQ(shot.pixel(130, 10), BayBlack);
    EXPECT_EQ(shot.pixel(130 + 6, 10), GuardBlack);
}

TEST_F(Drawing, ThePlayersCarIsInFrontOfTheComputerCarAndBothInFrontOfTheBay) {
    Form2& form = OpenOnePlayer();
    Place(*form.Image1, 1950, 150);
    Place(*form.Image2, 2100, 150); // 10 pixels to the right of Image1
    const QImage shot = Grab(form);
    EXPECT_EQ(shot.pixel(130 + 14, 10 + 9), RedBody) << "Image1 covers Image2";
    EXPECT_EQ(shot.pixel(140 + 27, 10 + 9), GreenBody) << "past Image1, Image2 shows";
}

TEST_F(Drawing, InTheTwoPlayerWindowPlayerOnesCarIsInFront) {
    Form1& form = OpenTwoPlayer();
    Place(*form.Image1, 1500, 1500);
    Place(*form.Image2, 1500, 1500);
    const QImage shot = Grab(form);
    EXPECT_EQ(shot.pixel(100 + 10, 100 + 9), GreenBody);
}

TEST_F(Drawing, ACarPushedPartlyOutIsCutAtTheEdge) {
    Form1& form = OpenTwoPlayer();
    for (int i = 0; i < 3; ++i)
        QTest::keyRelease(&WindowOf(form), Qt::Key_Right); // 4260 twips: 284 pixels, 34 wide, window 312
    const QImage shot = Grab(form);
    ASSERT_EQ(shot.width(), 312);
    EXPECT_EQ(shot.pixel(284 + 10, 168 + 9), RedBody);
    EXPECT_EQ(shot.pixel(311, 168 + 9), RedBody) << "column 27 of the car, at the window's edge";
}

TEST_F(Drawing, ACarMovesAtOnceAndLeavesTheBackgroundBehind) {
    Form1& form = OpenTwoPlayer();
    QTest::keyRelease(&WindowOf(form), Qt::Key_X); // Image2 to left 20: 1.33 pixels
    QTest::keyRelease(&WindowOf(form), Qt::Key_C);
    QTest::keyRelease(&WindowOf(form), Qt::Key_C); // top 320: 21.33 pixels
    const QImage shot = Grab(form);
    EXPECT_EQ(shot.pixel(8 + 10, 8 + 9), Background);
    EXPECT_EQ(shot.pixel(1 + 10, 21 + 9), GreenBody);
}

TEST_F(Drawing, SharpAtTwiceTheScale) {
    Form2& form = OpenOnePlayer();
    QImage shot(WindowOf(form).size() * 2, QImage::Format_RGB32);
    shot.setDevicePixelRatio(2);
    WindowOf(form).render(&shot);
    // Image2's 34 x 38 pixels at 8,8 become 2 x 2 blocks of one colour each.
    int blocks = 0;
    for (int y = 0; y < 38; ++y)
        for (int x = 0; x < 34; ++x) {
            const int dx = (8 + x) * 2, dy = (8 + y) * 2;
            const QRgb c = shot.pixel(dx, dy);
            EXPECT_EQ(shot.pixel(dx + 1, dy), c);
            EXPECT_EQ(shot.pixel(dx, dy + 1), c);
            EXPECT_EQ(shot.pixel(dx + 1, dy + 1), c);
            ++blocks;
        }
    EXPECT_EQ(blocks, 34 * 38);
    EXPECT_EQ(shot.pixel((8 + 10) * 2, (8 + 9) * 2), GreenBody);
}

TEST_F(Drawing, TheOptionsWindowShowsFourCarsInARow) {
    const QImage shot = Grab(*options);
    EXPECT_EQ(shot.pixel(0, 0), OptionsBackground);
    const struct {
        int left;
        QRgb body;
    } cars[] = {{16, RedBody}, {96, GreenBody}, {176, qRgb(4, 4, 4)}, {264, qRgb(4, 4, 252)}};
    for (const auto& car : cars) {
        EXPECT_EQ(shot.pixel(car.left + 10, 72 + 9), car.body) << car.left;
        EXPECT_EQ(shot.pixel(car.left, 72), OptionsBackground) << car.left;
    }
}

} // namespace
