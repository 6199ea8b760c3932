#include "platform/message_box.h"

#include "support/message_box_answerer.h"

#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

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

} // namespace
