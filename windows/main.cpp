/*
 * Starts the options window on the system clock and a random source built from it.
 */
#include "form3.h"
#include "game_services.h"

#include "platform/application.h"
#include "platform/clock_seeded_random.h"
#include "platform/system_clock.h"

int main(int argc, char** argv) {
    platform::Application application(argc, argv);

    // Form3 keeps references to both, so they must outlive it.
    platform::SystemClock clock;
    platform::ClockSeededRandom random(clock);
    Form3 options(GameServices{clock, random});
    options.Show();
    return application.Run();
}
