#include "form3.h"
#include "game_services.h"

#include "platform/application.h"
#include "platform/clock_seeded_random.h"
#include "platform/system_clock.h"
#include "platform/translation.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Before the application object: it chooses its platform and that platform's display
    // integrations as it is made.
    platform::PrepareBeforeApplication();
    QApplication application(argc, argv);
    platform::PrepareApplication(application);
    // Before the first window: each window takes its texts as it is made.
    platform::SpeakThePlayersLanguage(application);

    platform::SystemClock clock;
    platform::ClockSeededRandom random(clock);
    Form3 options(GameServices{clock, random});
    options.Show();
    return application.exec();
}
