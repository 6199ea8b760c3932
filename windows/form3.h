#pragma once

#include "form1.h"
#include "form2.h"
#include "game_services.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_control.h"
#include "platform/window_texts.h"

#include <memory>

// The mode-selection window the program starts with. It holds the one instance of each game
// window: created by the first click on its button, loaded again by later clicks once the
// player has closed it.
class Form3 final : public platform::Form {
    // Its texts in the player's language, from the catalogue's "Form3" part.
    WINDOW_TEXTS(Form3)

public:
    explicit Form3(GameServices services);
    ~Form3() override;

    // The game windows' instances; empty until the first click on their buttons.
    Form1* Form1Instance() const { return m_form1.get(); }
    Form2* Form2Instance() const { return m_form2.get(); }

    // The window's controls, there while it is loaded (owned by the window as its children).
    platform::CommandButton* TwoPlayer = nullptr;
    platform::CommandButton* OnePlayer = nullptr;
    std::unique_ptr<platform::PictureControl> Image4;
    std::unique_ptr<platform::PictureControl> Image3;
    std::unique_ptr<platform::PictureControl> Image2;
    std::unique_ptr<platform::PictureControl> Image1;
    platform::Label* Lable1 = nullptr;

protected:
    void CreateControls() override;
    void DestroyControls() override;
    std::vector<const platform::PictureControl*> Pictures() const override;

private:
    void OnePlayer_Click();
    void TwoPlayer_Click();

    GameServices m_services;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
};
