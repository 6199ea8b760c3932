#pragma once

#include "game_services.h"

#include "platform/form.h"
#include "platform/picture_control.h"
#include "platform/timer_control.h"
#include "platform/window_texts.h"

#include <memory>

// The two-player match: player 1 steers the green car (Image2) with D, C, X and V, player 2
// the red car (Image1) with the arrow keys. Overlapping cars crash and go back to their start.
class Form1 final : public platform::Form {
    // Its texts in the player's language, from the catalogue's "Form1" part.
    WINDOW_TEXTS(Form1)

public:
    explicit Form1(GameServices services);

    // The window's controls, there while it is loaded.
    std::unique_ptr<platform::TimerControl> Timer1;
    std::unique_ptr<platform::PictureControl> Image2;
    std::unique_ptr<platform::PictureControl> Image1;

protected:
    void CreateControls() override;
    void DestroyControls() override;
    std::vector<const platform::PictureControl*> Pictures() const override;

    void Form_Load() override;
    void Form_Keyup(std::int16_t KeyCode, std::int16_t Shift) override;

private:
    void Timer1_Timer();
    void RestartRound();

    GameServices m_services;
};
