#include "form3.h"

#include "platform/system_colours.h"

Form3::Form3(GameServices services)
    //: The caption of the window the game starts with, where a player chooses a game.
    : Form(tr("Tarquel's Pondrigo - Options"), platform::ButtonFaceColour()), m_services(services) {
    // Its caption names it apart from the game windows.
    DescribeForScreenReader(Caption(), tr("Choose a game: one player parks a car in the bay, two players steer a "
                                          "car each on one keyboard."));
}

Form3::~Form3() = default;

void Form3::CreateControls() {
    //: The heading of the options window, in large bold letters.
    Lable1 = NewLabel(tr("Options"), {360, 120, 3975, 615}, platform::SansSerifFont(18, QFont::Bold));
    //: A button that opens the one-player game.
    OnePlayer = NewButton(tr("One player"), {360, 2040, 1695, 975}, [this] { OnePlayer_Click(); });
    //: A button that opens the two-player game.
    TwoPlayer = NewButton(tr("Two player"), {2640, 2040, 1695, 975}, [this] { TwoPlayer_Click(); });
    Image4 = std::make_unique<platform::PictureControl>(":/pictures/blue_car.gif", 3960, 1080);
    Image3 = std::make_unique<platform::PictureControl>(":/pictures/black_car.gif", 2640, 1080);
    Image2 = std::make_unique<platform::PictureControl>(":/pictures/green_car.gif", 1440, 1080);
    Image1 = std::make_unique<platform::PictureControl>(":/pictures/red_car.gif", 240, 1080);
    //: What a screen reader calls a car picture that only decorates the window.
    Image4->name = tr("A blue car");
    //: What a screen reader calls a car picture that only decorates the window.
    Image3->name = tr("A black car");
    //: What a screen reader calls a car picture that only decorates the window.
    Image2->name = tr("A green car");
    //: What a screen reader calls a car picture that only decorates the window.
    Image1->name = tr("A red car");

    // Tab order Lable1, OnePlayer, TwoPlayer; the label takes no focus, so the keyboard
    // starts on "One player".
    SetTabOrder({OnePlayer, TwoPlayer});
}

void Form3::DestroyControls() {
    delete Lable1;
    delete OnePlayer;
    delete TwoPlayer;
    Lable1 = nullptr;
    OnePlayer = nullptr;
    TwoPlayer = nullptr;
    Image4.reset();
    Image3.reset();
    Image2.reset();
    Image1.reset();
}

std::vector<const platform::PictureControl*> Form3::Pictures() const {
    return {Image4.get(), Image3.get(), Image2.get(), Image1.get()};
}

void Form3::OnePlayer_Click() {
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(m_services);
    m_form2->Show();
}

void Form3::TwoPlayer_Click() {
    if (!m_form1)
        m_form1 = std::make_unique<Form1>(m_services);
    m_form1->Show();
}
