#pragma once

#include "rules/clock.h"

#include <deque>
#include <stdexcept>

// A clock that answers with the readings a test lines up, one per call.
class ScriptedClock final : public rules::Clock {
public:
    ScriptedClock() = default;
    ScriptedClock(std::initializer_list<float> readings) : m_readings(readings) {}

    void Queue(float reading) { m_readings.push_back(reading); }
    // Answers this reading forever once the queue is empty.
    void Hold(float reading) { m_held = reading; }

    float SecondsSinceMidnight() override {
        ++m_reads;
        if (m_readings.empty())
            return m_held;
        const float reading = m_readings.front();
        m_readings.pop_front();
        return reading;
    }

    int Reads() const { return m_reads; }

private:
    std::deque<float> m_readings;
    float m_held = 0;
    int m_reads = 0;
};
