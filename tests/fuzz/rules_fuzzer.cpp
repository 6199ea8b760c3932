// Every rule of the game that takes numbers, fed with any numbers at all: places and sizes far
// off the field, infinities, NaN, denormals, -0, clock readings anywhere in the day. Play never
// makes most of these, but a rule must still give a defined answer to them: no sanitizer report,
// no trap, and the same answer every time (each case is worked out twice and compared).
// Where the game does promise something for every input (the crash test does not care which car
// comes first, a tick puts every car that is a number back on the field, a number's text reads
// back as the same number), that is checked too.
#include "rules/car_sprite.h"
#include "rules/clock.h"
#include "rules/collision.h"
#include "rules/computer_car.h"
#include "rules/game_speed.h"
#include "rules/number_text.h"
#include "rules/parking_bay.h"
#include "rules/playfield.h"
#include "rules/random_source.h"
#include "support/scripted_clock.h"
#include "support/scripted_random.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using rules::CarSprite;

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Numbers that sit on an edge of something: of float itself, of the 16-bit centres, of the
// playfield, of the parking spot, of the day.
constexpr float Edges[] = {
    0.0f,
    -0.0f,
    1e9f,
    -1e9f,
    Infinity,
    -Infinity,
    std::numeric_limits<float>::quiet_NaN(),
    -std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::denorm_min(),
    -std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::min(),
    std::numeric_limits<float>::max(),
    std::numeric_limits<float>::lowest(),
    9.3e18f,  // beyond a 64-bit integer
    -9.3e18f, //
    2.2e9f,   // beyond a 32-bit integer
    -2.2e9f,
    0.5f,
    1.0f,
    0.99999994f, // the largest float below 1
    -0.25f,
    32767.5f,
    -32768.5f,
    32482.0f,
    50.0f,
    4150.0f,
    100.0f,
    2520.0f,
    2000.0f,
    200.0f,
    510.0f,
    570.0f,
    86400.0f,
    86399.99f,
    1e7f,
    1e-5f,
};

float AnyNumber(FuzzedDataProvider& data) {
    if (data.ConsumeBool())
        return data.PickValueInArray(Edges);
    return std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
}

// A reading of the game's clock: seconds since midnight, anywhere in the day.
float Reading(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: return data.PickValueInArray({0.0f, -0.0f, 86400.0f, 86399.99f, 43200.0f, 1.0f / 4096});
    case 1: return data.ConsumeFloatingPointInRange<float>(0, 86400);
    case 2: {
        // Two readings a whole number of clock steps apart, as the real clock gives them.
        const float step = 1.0f / static_cast<float>(1 << data.ConsumeIntegralInRange(7, 12));
        return step * static_cast<float>(data.ConsumeIntegralInRange(0, 86400 * 4096));
    }
    default: return AnyNumber(data); // a broken clock
    }
}

CarSprite AnyCar(FuzzedDataProvider& data) {
    CarSprite car;
    car.left = AnyNumber(data);
    car.top = AnyNumber(data);
    // Mostly the real car's size, so that places are what varies.
    if (data.ConsumeBool()) {
        car.width = AnyNumber(data);
        car.height = AnyNumber(data);
    }
    return car;
}

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "rules_fuzzer: %s\n", what);
    std::abort();
}

void Expect(bool holds, const char* what) {
    if (!holds)
        Broken(what);
}

// One case, read from the fuzzer's bytes once and worked out twice.
struct Case {
    int rule = 0;
    CarSprite first, second;
    rules::Direction direction = rules::Direction::Right;
    float number = 0;
    float start = 0, end = 0;
};

Case ReadCase(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    Case c;
    c.rule = data.ConsumeIntegralInRange(0, 7);
    c.first = AnyCar(data);
    c.second = AnyCar(data);
    c.direction = data.PickValueInArray(
        {rules::Direction::Right, rules::Direction::Left, rules::Direction::Up, rules::Direction::Down});
    c.number = AnyNumber(data);
    c.start = Reading(data);
    c.end = Reading(data);
    return c;
}

// Everything a rule gives back, bit for bit.
class Outcome {
public:
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(std::uint64_t value) { m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void Add(const CarSprite& car) {
        Add(car.left);
        Add(car.top);
        Add(car.width);
        Add(car.height);
    }
    void Add(const std::string& text) { m_bytes += text + '\0'; }
    bool operator==(const Outcome&) const = default;

private:
    std::string m_bytes;
};

bool OnTheField(const CarSprite& car) {
    return car.left >= rules::Playfield::LeftBound && car.left <= rules::Playfield::RightBound &&
           car.top >= rules::Playfield::TopBound && car.top <= rules::Playfield::BottomBound;
}

void CheckSpeed(float start, float end, const rules::GameSpeed& speed) {
    Expect(speed.interval >= 0, "a calibration gave a negative interval");
    Expect(rules::TimerIntervalFromCalibration(speed) >= 1, "a timer interval below 1 ms");
    const bool realReadings = start >= 0 && start <= 86400 && end >= 0 && end <= 86400;
    if (realReadings) {
        Expect(speed.speed >= 0 && speed.speed <= 86400.0f * rules::SpeedFactor,
               "two readings of the day measured a speed outside one day's");
    }
}

Outcome Work(const Case& c) {
    Outcome out;
    CarSprite first = c.first;
    CarSprite second = c.second;
    switch (c.rule) {
    case 0:
        rules::StepCar(first, c.direction);
        out.Add(first);
        break;
    case 1:
        rules::ClampToPlayfield(first, second);
        out.Add(first);
        out.Add(second);
        for (const CarSprite* car : {&first, &second})
            if (!std::isnan(car->left) && !std::isnan(car->top))
                Expect(OnTheField(*car), "a car that is a number stayed off the field after the boundary rule");
        break;
    case 2: {
        const bool crash = rules::CarsCollide(first, second);
        Expect(crash == rules::CarsCollide(second, first), "the crash test depends on which car comes first");
        out.Add(std::uint64_t{crash});
        out.Add(static_cast<std::uint64_t>(rules::AxisCentre(first.left, first.width)));
        out.Add(static_cast<std::uint64_t>(rules::AxisCentre(first.top, first.height)));
        out.Add(static_cast<std::uint64_t>(rules::ContactDistance(first.width, second.width)));
        out.Add(static_cast<std::uint64_t>(rules::ContactDistance(first.height, second.height)));
        break;
    }
    case 3: {
        ScriptedRandom random;
        random.Hold(c.number);
        rules::WanderComputerCar(first, random);
        Expect(random.Reseeds() == 1 && random.DrawsTaken() == 1 && random.DrawsWithoutReseed() == 0,
               "the computer car drew other than once after a reseed");
        out.Add(first);
        out.Add(static_cast<std::uint64_t>(rules::WanderDirection(c.number)));
        break;
    }
    case 4: out.Add(std::uint64_t{rules::CarIsParked(first)}); break;
    case 5: {
        const rules::GameSpeed speed = rules::GameSpeedFromReadings(c.start, c.end);
        CheckSpeed(c.start, c.end, speed);
        out.Add(speed.speed);
        out.Add(static_cast<std::uint64_t>(speed.interval));
        out.Add(rules::NumberToText(speed.speed));
        break;
    }
    case 6:
    case 7: {
        const std::string text = rules::NumberToText(c.number);
        out.Add(text);
        Expect(!text.empty() && text.size() <= 15, "a number's text is empty or long");
        float back = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        Expect(read.ec == std::errc{} && read.ptr == text.data() + text.size(), "a number's text does not read back");
        if (!std::isnan(c.number)) {
            // Seven digits are not always enough to name a float, but they are within one part in ten million.
            const double error = std::abs(static_cast<double>(back) - c.number);
            Expect(std::isinf(c.number) ? back == c.number : error <= std::abs(static_cast<double>(c.number)) * 1e-6,
                   "a number's text reads back as another number");
        }
        break;
    }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Case c = ReadCase(bytes, size);
    if (!(Work(c) == Work(c)))
        Broken("the same case gave two answers");
    // The real calibration blocks for the busy loop's length (a millisecond or more), so only
    // one calibration case in a few thousand also runs it, to show that it agrees with what
    // its two readings alone give.
    static unsigned calibrations = 0;
    if (c.rule == 5 && ++calibrations % 4096 == 1) {
        ScriptedClock clock{c.start, c.end};
        const rules::GameSpeed timed = rules::CalibrateGameSpeed(clock);
        const rules::GameSpeed speed = rules::GameSpeedFromReadings(c.start, c.end);
        Expect(clock.Reads() == 2, "the calibration read the clock other than twice");
        Expect(std::bit_cast<std::uint32_t>(timed.speed) == std::bit_cast<std::uint32_t>(speed.speed) &&
                   timed.interval == speed.interval,
               "the calibration disagrees with its two readings");
    }
    return 0;
}
