#include "form3.h"

#include "platform/system_colours.h"

Form3::Form3(GameServices services)
    : Form(QStringLiteral("Tarquel's Pondrigo - Options"), platform::ButtonFaceColour()), m_services(services) {}

Form3::~Form3() = default;

void Form3::CreateControls() {
    Lable1 = new platform::Label(this, QStringLiteral("Options"), 360, 120, 3975, 615,
                                 platform::SansSerifFont(18, QFont::Bold));
    OnePlayer = NewButton(QStringLiteral("One player"), {360, 2040, 1695, 975}, [this] { OnePlayer_Click(); });
    TwoPlayer = NewButton(QStringLiteral("Two player"), {2640, 2040, 1695, 975}, [this] { TwoPlayer_Click(); });
    Image4 = std::make_unique<platform::PictureControl>(QStringLiteral(":/pictures/blue_car.gif"), 3960, 1080);
    Image3 = std::make_unique<platform::PictureControl>(QStringLiteral(":/pictures/black_car.gif"), 2640, 1080);
    Image2 = std::make_unique<platform::PictureControl>(QStringLiteral(":/pictures/green_car.gif"), 1440, 1080);
    Image1 = std::make_unique<platform::PictureControl>(QStringLiteral(":/pictures/red_car.gif"), 240, 1080);

    // Tab order Lable1, OnePlayer, TwoPlayer; the label takes no focus, so the keyboard
    // starts on "One player".
    setTabOrder(OnePlayer, TwoPlayer);
    OnePlayer->setFocus();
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
