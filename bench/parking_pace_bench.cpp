// How often a one-player round can be won, for a given tick period and a given player.
//
// A scripted player drives the red car from its start place straight to the parking place
// at a steady key rate, along one of two routes, while every tick runs the one-player window's
// own tick, rules::OnePlayerTick: the crash test, the boundary rule, the computer car's jump
// (the game's own clock-seeded random source, on a clock that follows the simulated time) and
// the parking test. A round
// ends with the first crash (lost) or the parking (won). The share of rounds won shows
// whether a tick period leaves the player a game: at a 1 ms tick the computer car jumps a
// thousand times a second and reaches the player's car long before it can park.
//
// Run: build/default/bench/parking_pace_bench [rounds per row]
#include "rules/car_sprite.h"
#include "rules/clock.h"
#include "rules/one_player_tick.h"

#include "platform/clock_seeded_random.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

namespace {

using rules::CarSprite;
using rules::Direction;

// The time of day as the game reads it, following the simulated milliseconds.
class SimulatedClock final : public rules::Clock {
public:
    void Start(double secondsSinceMidnight) { m_start = secondsSinceMidnight; }
    void Set(long long milliseconds) { m_now = milliseconds; }
    float SecondsSinceMidnight() override {
        double seconds = m_start + static_cast<double>(m_now) / 1000.0;
        if (seconds >= 86400)
            seconds -= 86400;
        return static_cast<float>(seconds);
    }

private:
    double m_start = 0;
    long long m_now = 0;
};

struct Route {
    const char* name;
    std::vector<Direction> keys;
};

// From the start place (4000, 2500) to the parking place (2000, 200): 20 steps left and 23 up.
Route MakeRoute(const char* name, Direction first, int firstSteps, Direction second, int secondSteps) {
    Route route{name, {}};
    route.keys.insert(route.keys.end(), firstSteps, first);
    route.keys.insert(route.keys.end(), secondSteps, second);
    return route;
}

enum class Outcome { Parked, Crashed };

// One round: key releases every 1000 / keysPerSecond ms from the start, ticks every
// tickPeriod ms; a key release and a tick due at the same moment take the key first.
Outcome PlayRound(const Route& route, int tickPeriod, int keysPerSecond, SimulatedClock& clock,
                  rules::RandomSource& random) {
    CarSprite player{4000, 2500};
    CarSprite computer{120, 120};
    const long long keyGap = 1000 / keysPerSecond;
    std::size_t keysDone = 0;
    long long nextKey = keyGap;
    long long nextTick = tickPeriod;
    for (;;) {
        if (keysDone < route.keys.size() && nextKey <= nextTick) {
            rules::StepCar(player, route.keys[keysDone++]);
            nextKey += keyGap;
            continue;
        }
        clock.Set(nextTick);
        std::optional<Outcome> outcome;
        rules::OnePlayerTick(player, computer, random, [&](rules::RoundEnd end) {
            outcome = end == rules::RoundEnd::Crash ? Outcome::Crashed : Outcome::Parked;
            return rules::AfterRoundEnd::StopTheTick;
        });
        if (outcome)
            return *outcome;
        nextTick += tickPeriod;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    const Route routes[] = {MakeRoute("all up, then all left", Direction::Up, 23, Direction::Left, 20),
                            MakeRoute("all left, then all up", Direction::Left, 20, Direction::Up, 23)};
    const int tickPeriods[] = {1, 16, 22, 55};
    const int keyRates[] = {4, 8};

    SimulatedClock clock;
    platform::ClockSeededRandom random(clock);
    // Each round starts at another time of day, as real rounds do.
    std::mt19937 startOfRound(20261213);
    std::uniform_real_distribution<double> timeOfDay(0, 86400);

    std::printf("One-player rounds won (parked before any crash), %d rounds a row\n\n", rounds);
    std::printf("| tick period | keys per second | route                  | parked |\n");
    std::printf("|-------------|-----------------|------------------------|--------|\n");
    for (const int period : tickPeriods)
        for (const int rate : keyRates)
            for (const Route& route : routes) {
                int parked = 0;
                for (int round = 0; round < rounds; ++round) {
                    clock.Start(timeOfDay(startOfRound));
                    if (PlayRound(route, period, rate, clock, random) == Outcome::Parked)
                        ++parked;
                }
                std::printf("| %8d ms | %15d | %-22s | %5.1f%% |\n", period, rate, route.name, 100.0 * parked / rounds);
            }
    return 0;
}
