#include "platform/message_box.h"

#include "support/message_box_answerer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The sizes a message box is given once it is on screen (after Qt has mapped it).
class SizesOnScreen : public QObject {
public:
    SizesOnScreen() { qApp->installEventFilter(this); }
    ~SizesOnScreen() override { qApp->removeEventFilter(this); }

    QSize shown;
    std::vector<QSize> after;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box)
            return false;
        // Sent once the window has been shown; the box fixes its size before that.
        if (event->type() == QEvent::ShowToParent)
            shown = box->size();
        else if (event->type() == QEvent::Resize && shown.isValid())
            after.push_back(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
};

TEST(MsgBox, ModalWithTheTextOneOkNoIconAndTheGamesTitle) {
    QWidget owner;
    MessageBoxAnswerer player;
    platform::MsgBox(&owner, QStringLiteral("Bang! You flop!"));
    ASSERT_EQ(player.Boxes().size(), 1u);
    const auto& box = player.Boxes()[0];
    EXPECT_EQ(box.title, "Pondrigo");
    EXPECT_EQ(box.text, "Bang! You flop!");
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(box.hasIcon);
    EXPECT_TRUE(box.applicationModal);
}

TEST(MsgBox, ReturnsOnlyOnceThePlayerHasAnswered) {
    MessageBoxAnswerer player;
    player.HoldEachBoxFor(150);
    QElapsedTimer waited;
    waited.start();
    platform::MsgBox(nullptr, QStringLiteral("Nice parking slick!"));
    EXPECT_GE(waited.elapsed(), 140);
    EXPECT_EQ(player.Boxes().size(), 1u);
}

TEST(MsgBox, EscapeCountsAsOk) {
    MessageBoxAnswerer player;
    player.AnswerWithEscape(true);
    platform::MsgBox(nullptr, QStringLiteral("Game speed = 0"));
    EXPECT_EQ(player.Boxes().size(), 1u);
}

// A window manager may still be framing a box just shown, and a resize in that moment can send
// the box to where Qt briefly thinks it stands: the screen's corner, its title bar off screen.
// So a box on screen keeps its size, the short texts that are widened for the title among them.
class ABoxOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(ABoxOnScreen, KeepsTheSizeItWasShownAt) {
    MessageBoxAnswerer player;
    // Long enough for every event the showing posted to be handled.
    player.HoldEachBoxFor(200);
    SizesOnScreen sizes;
    platform::MsgBox(nullptr, QString::fromUtf8(GetParam()));
    ASSERT_TRUE(sizes.shown.isValid());
    for (const QSize& size : sizes.after)
        EXPECT_EQ(size, sizes.shown) << "resized on screen from " << sizes.shown.width() << "x"
                                     << sizes.shown.height() << " to " << size.width() << "x" << size.height();
}

INSTANTIATE_TEST_SUITE_P(TheGamesBoxes, ABoxOnScreen,
                         ::testing::Values("Bang! You flop!", "Nice parking slick!", "Game speed = 1234.5",
                                           "player 2 controls = up:up down:down left:left right:right"));

} // namespace
