#include "speed_report.h"

#include "rules/number_text.h"

#include <QCoreApplication>

QString SpeedReport(float speed) {
    //: A message box: the game's measured speed. %1 is the number, written as 21.875 in every
    //: language.
    return QCoreApplication::translate("SpeedReport", "Game speed = %1")
        .arg(QString::fromStdString(rules::NumberToText(speed)));
}
