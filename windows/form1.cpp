#include "form1.h"

#include "game_speed_report.h"

#include "rules/game_speed.h"
#include "rules/two_player_tick.h"

#include "platform/system_colours.h"
#include "platform/key_codes.h"

using rules::Direction;
using rules::StepCar;
namespace keys = platform::keys;

Form1::Form1(GameServices services)
    //: The caption of both game windows: the game's name.
    : Form(tr("Tarquel's Pondrigo"), platform::ActiveBorderColour()), m_services(services) {
    // Both game windows have one caption: a screen reader tells them apart by these.
    //: What a screen reader calls the two-player window.
    DescribeForScreenReader(tr("Two player match"),
                            tr("Player 1 steers the green car with D (up), C (down), X (left) and V (right), "
                               "player 2 the red car with the arrow keys. When the cars crash, both go back "
                               "to their start."));
}

void Form1::CreateControls() {
    Timer1 = NewTimer([this] { Timer1_Timer(); }, 1, true);
    Image2 = std::make_unique<platform::PictureControl>(":/pictures/green_car.gif", 120, 120);
    Image1 = std::make_unique<platform::PictureControl>(":/pictures/red_car.gif", 3960, 2520);
    //: What a screen reader calls a car picture.
    Image2->name = tr("Player 1's car (green)");
    //: What a screen reader calls a car picture.
    Image1->name = tr("Player 2's car (red)");
}

void Form1::DestroyControls() {
    Timer1.reset();
    Image2.reset();
    Image1.reset();
}

std::vector<const platform::PictureControl*> Form1::Pictures() const {
    return {Image2.get(), Image1.get()};
}

void Form1::Form_Load() {
    // The timer keeps running through the load: its ticks find the cars at their start
    // places and change nothing.
    const rules::GameSpeed measured = rules::CalibrateGameSpeed(m_services.clock);
    Timer1->SetInterval(rules::TimerIntervalFromCalibration(measured));
    MsgBox(GameSpeedReport(measured.speed));
    //: A message box: player 1's keys. The letters are the keys' labels on a Latin keyboard.
    MsgBox(tr("player 1 controls = d:up c:down x:left v:right"));
    //: A message box: player 2's keys, the arrow keys.
    MsgBox(tr("player 2 controls = up:up down:down left:left right:right"));
}

void Form1::Form_Keyup(std::int16_t KeyCode, std::int16_t) {
    switch (KeyCode) {
    case keys::Left: StepCar(*Image1, Direction::Left); break;
    case keys::Up: StepCar(*Image1, Direction::Up); break;
    case keys::Right: StepCar(*Image1, Direction::Right); break;
    case keys::Down: StepCar(*Image1, Direction::Down); break;
    case keys::D: StepCar(*Image2, Direction::Up); break;
    case keys::C: StepCar(*Image2, Direction::Down); break;
    case keys::X: StepCar(*Image2, Direction::Left); break;
    case keys::V: StepCar(*Image2, Direction::Right); break;
    default: break;
    }
}

void Form1::Timer1_Timer() {
    rules::TwoPlayerTick(*Image1, *Image2, [this] {
        //: A message box: the cars have crashed.
        MsgBox(tr("Bang! You flop!"));
        RestartRound();
    });
}

void Form1::RestartRound() {
    Image1->top = 2520;
    Image1->left = 3960;
    Image2->top = 120;
    Image2->left = 120;
}
