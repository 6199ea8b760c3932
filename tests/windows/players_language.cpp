// The game's start as main.cpp makes it, under the locale variables CTest sets for it
// (tests/CMakeLists.txt): says which catalogue the game chose and what the options window
// shows, and fails unless both are the ones named on the command line, byte for byte.
//   players_language [--hex] <language or "english"> <caption> <heading> <button> <button>
// With --hex, each text is its UTF-8 bytes in hexadecimal (the Windows build's tests: see
// tests/CMakeLists.txt).
#include "form3.h"

#include "platform/application.h"
#include "platform/clock_seeded_random.h"
#include "platform/form_window.h"
#include "platform/system_clock.h"
#include "platform/translation.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

using platform::WindowOf;

int main(int argc, char** argv) {
    platform::PrepareBeforeApplication();
    QApplication application(argc, argv);
    QStringList expected = QCoreApplication::arguments().mid(1);
    if (!expected.isEmpty() && expected.front() == QLatin1String("--hex")) {
        expected.removeFirst();
        for (QString& text : expected)
            text = QString::fromUtf8(QByteArray::fromHex(text.toLatin1()));
    }
    if (expected.size() != 5) {
        std::fprintf(stderr, "players_language [--hex] <language or english> <caption> <heading> <button> <button>\n");
        return 2;
    }
    platform::PrepareApplication(application);
    const QString language = platform::SpeakThePlayersLanguage(application);
    platform::SystemClock clock;
    platform::ClockSeededRandom random(clock);
    Form3 options(GameServices{clock, random});
    options.Show();

    const QString spoken = language.isEmpty() ? QStringLiteral("english") : language;
    const QStringList shown = {spoken, WindowOf(options).windowTitle(), options.Lable1->text(), options.OnePlayer->text(),
                               options.TwoPlayer->text()};
    std::printf("Qt's languages: %s\nshown: %s\n", qPrintable(QLocale::system().uiLanguages().join(u',')),
                qPrintable(shown.join(QLatin1String(" | "))));
    if (shown != expected) {
        std::printf("expected: %s\n", qPrintable(expected.join(QLatin1String(" | "))));
        return 1;
    }
    return 0;
}
