#pragma once

#include "form3.h"
#include "platform/application.h"
#include "platform/form_window.h"
#include "support/message_box_answerer.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

using platform::WindowOf;

// The program as the player starts it, with a scripted clock and random source: Form3 open,
// and a player at hand who answers every message box.
class GameFixture : public ::testing::Test {
protected:
    // Clock readings 0 and 25 s measure a speed of 10000: a 10 s tick, so that no tick comes
    // by itself while a test drives ticks one by one.
    static constexpr float SlowTickEnd = 25;

    void SetUp() override {
        platform::PrepareApplication(*qApp);
        clock.Hold(0);
        options = std::make_unique<Form3>(GameServices{clock, random});
        options->Show();
    }

    void TearDown() override {
        if (Form1* form = options->Form1Instance())
            WindowOf(*form).close();
        if (Form2* form = options->Form2Instance())
            WindowOf(*form).close();
        WindowOf(*options).close();
        options.reset();
    }

    // Opens a game window through its button, the calibration reading `start` then `end`.
    Form1& OpenTwoPlayer(float start = 0, float end = SlowTickEnd) {
        clock.Queue(start);
        clock.Queue(end);
        options->TwoPlayer->click();
        return *options->Form1Instance();
    }
    Form2& OpenOnePlayer(float start = 0, float end = SlowTickEnd) {
        clock.Queue(start);
        clock.Queue(end);
        options->OnePlayer->click();
        return *options->Form2Instance();
    }

    MessageBoxAnswerer player;
    ScriptedClock clock;
    ScriptedRandom random;
    std::unique_ptr<Form3> options;
};

// A game window opened through its button, its load messages answered.
template <typename GameWindow> class OpenGameWindow : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        form = &Open();
        loadMessages = static_cast<int>(player.Boxes().size());
    }
    virtual GameWindow& Open() = 0;

    QStringList MessagesSinceLoad() const { return player.Texts().mid(loadMessages); }
    // "left,top left,top" of Image1 and Image2.
    QString Cars() const {
        return QStringLiteral("%1,%2 %3,%4")
            .arg(form->Image1->left)
            .arg(form->Image1->top)
            .arg(form->Image2->left)
            .arg(form->Image2->top);
    }

    GameWindow* form = nullptr;
    int loadMessages = 0;
};

inline void Place(platform::PictureControl& car, float left, float top) {
    car.left = left;
    car.top = top;
}
