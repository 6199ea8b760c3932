#pragma once

#include "game_services.h"

#include "platform/form.h"
#include "platform/picture_control.h"
#include "platform/timer_control.h"
#include "platform/window_texts.h"

#include <memory>

// The one-player parking challenge: steer the red car (Image1) exactly onto the parking
// place while the computer's green car (Image2) jumps about at random.
class Form2 final : public platform::Form {
    // Its texts in the player's language, from the catalogue's "Form2" part.
    WINDOW_TEXTS(Form2)

public:
    explicit Form2(GameServices services);

    // The message that opens each load: what to do, and the keys.
    static QString IntroText();

    // The window's controls, there while it is loaded.
    std::unique_ptr<platform::TimerControl> Timer1;
    std::unique_ptr<platform::PictureControl> Image1;
    std::unique_ptr<platform::PictureControl> Image2;
    std::unique_ptr<platform::PictureControl> imgBay;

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
