#include "form2.h"

#include "game_speed_report.h"

#include "rules/game_speed.h"
#include "rules/one_player_tick.h"

#include "platform/system_colours.h"
#include "platform/key_codes.h"

using rules::Direction;
using rules::StepCar;
namespace keys = platform::keys;

QString Form2::IntroText() {
    // Four pieces joined with nothing between them, the spaces at their ends kept; one text for
    // the translator.
    //: A message box that opens the one-player game. The English keeps its own spacing and
    //: spelling; a translation need not copy either.
    return tr(" The aim of this game is to park your car in the parking "
              "bay without the computer car bumping into your car.  Be careful "
              "the other driver is faster but a litle wild!  player 1 controls "
              "= up:up down:down left:left right:right");
}

Form2::Form2(GameServices services)
    //: The caption of both game windows: the game's name.
    : Form(tr("Tarquel's Pondrigo"), platform::ActiveBorderColour()), m_services(services) {
    // Both game windows have one caption: a screen reader tells them apart by these.
    //: What a screen reader calls the one-player window.
    DescribeForScreenReader(tr("One player parking"),
                            tr("Steer the red car with the arrow keys exactly onto the parking place in the bay "
                               "at the top, while the computer's green car jumps about. A crash or a parking "
                               "starts the round again."));
}

void Form2::CreateControls() {
    Timer1 = NewTimer([this] { Timer1_Timer(); }, 1, true);
    Image1 = std::make_unique<platform::PictureControl>(":/pictures/red_car.gif", 1995, 240);
    Image2 = std::make_unique<platform::PictureControl>(":/pictures/green_car.gif", 120, 120);
    imgBay = std::make_unique<platform::PictureControl>(":/pictures/bay.gif", 1950, 150);
    //: What a screen reader calls a car picture: the player's own.
    Image1->name = tr("Your car (red)");
    //: What a screen reader calls a car picture.
    Image2->name = tr("The computer's car (green)");
    //: What a screen reader calls the picture of the parking bay.
    imgBay->name = tr("The parking bay");
}

void Form2::DestroyControls() {
    Timer1.reset();
    Image1.reset();
    Image2.reset();
    imgBay.reset();
}

std::vector<const platform::PictureControl*> Form2::Pictures() const {
    return {Image1.get(), Image2.get(), imgBay.get()};
}

void Form2::Form_Load() {
    // No tick may run while the player reads the messages.
    Timer1->SetEnabled(false);
    MsgBox(IntroText());
    Image1->left = 4000;
    Image1->top = 2500;
    const rules::GameSpeed measured = rules::CalibrateGameSpeed(m_services.clock);
    Timer1->SetInterval(rules::TimerIntervalFromCalibration(measured));
    MsgBox(GameSpeedReport(measured.speed));
    Timer1->SetEnabled(true);
}

void Form2::Form_Keyup(std::int16_t KeyCode, std::int16_t) {
    switch (KeyCode) {
    case keys::Left: StepCar(*Image1, Direction::Left); break;
    case keys::Up: StepCar(*Image1, Direction::Up); break;
    case keys::Right: StepCar(*Image1, Direction::Right); break;
    case keys::Down: StepCar(*Image1, Direction::Down); break;
    default: break;
    }
}

void Form2::Timer1_Timer() {
    rules::OnePlayerTick(*Image1, *Image2, m_services.random, [this](rules::RoundEnd end) {
        if (end == rules::RoundEnd::Crash)
            //: A message box: the computer's car has crashed into the player's.
            MsgBox(tr("Bang! You flop!"));
        else
            //: A message box: the player's car stands exactly on the parking place.
            MsgBox(tr("Nice parking slick!"));
        RestartRound();
        return rules::AfterRoundEnd::GoOn;
    });
}

void Form2::RestartRound() {
    Image1->left = 4000;
    Image1->top = 2500;
    Image2->top = 120;
    Image2->left = 120;
}
