// Qt 6.8: a warning on standard error whenever the locale's character encoding is not UTF-8, as
// in the C locale of a player who has set no locale at all. Checked in Debian 13's Qt 6.8.2 (its
// sources, QCoreApplicationPrivate::initLocale(), and AbusingOnX's one line on stderr, which sees
// a second, Qt's, without this). Debian 12's Qt 6.4.2 neither switches nor warns.
//
// Qt 6.8 sets the locale from the environment, and when its encoding is not UTF-8 switches the
// character type to the same locale in UTF-8, or to C.UTF-8, and says so in three lines: "Detected
// locale "C" with character encoding "ANSI_X3.4-1968", which is not UTF-8 ...". The switch is
// right (the game's texts are UTF-8); the lines are noise to a player who never chose a locale.
// So the game makes the same switch first, through the environment Qt reads: Qt then finds UTF-8
// and says nothing. A locale the player chose with LC_ALL stands, Qt's warning with it.
#include "qt_workarounds.h"

#include <QByteArray>
#include <QtGlobal>

#include <clocale>
#include <langinfo.h>
#include <strings.h>

namespace platform::qt_workarounds {

namespace {

bool IsUtf8(const char* codeset) {
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

} // namespace

void SwitchToUtf8AsQtWould() {
    if (qEnvironmentVariableIsSet("LC_ALL"))
        return;
    if (!std::setlocale(LC_CTYPE, ""))
        return;
    if (IsUtf8(nl_langinfo(CODESET)))
        return;
    // The locale's own UTF-8 form, as Qt tries first ("de_DE" for "de_DE.ISO-8859-1@euro"), then C.UTF-8.
    QByteArray name(std::setlocale(LC_CTYPE, nullptr));
    if (const qsizetype dot = name.indexOf('.'); dot != -1)
        name.truncate(dot);
    if (const qsizetype at = name.indexOf('@'); at != -1)
        name.truncate(at);
    name += ".UTF-8";
    if (!std::setlocale(LC_CTYPE, name.constData()))
        name = "C.UTF-8";
    std::setlocale(LC_CTYPE, "C");
    qputenv("LC_CTYPE", name);
}

} // namespace platform::qt_workarounds
