#include "game_speed_report.h"

#include "rules/number_text.h"

#include "platform/window_texts.h"

// The report's text, from the catalogue's "SpeedReport" part.
class SpeedReport {
    WINDOW_TEXTS(SpeedReport)
    friend QString GameSpeedReport(float speed);
};

QString GameSpeedReport(float speed) {
    //: A message box: the game's measured speed. %1 is the number, written as 21.875 in every
    //: language.
    return SpeedReport::tr("Game speed = %1").arg(QString::fromStdString(rules::NumberToText(speed)));
}
