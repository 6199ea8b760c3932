#pragma once

#include "rules/random_source.h"

#include <deque>

// A random source whose draws the test lines up. It remembers how it was used, so a test
// can see that every draw was preceded by a reseed.
class ScriptedRandom final : public rules::RandomSource {
public:
    void Queue(float u) { m_draws.push_back(u); }
    void Hold(float u) { m_held = u; }

    void ReseedFromClock() override {
        ++m_reseeds;
        m_reseededSinceDraw = true;
    }
    float Next() override {
        ++m_drawsTaken;
        if (!m_reseededSinceDraw)
            ++m_drawsWithoutReseed;
        m_reseededSinceDraw = false;
        if (m_draws.empty())
            return m_held;
        const float u = m_draws.front();
        m_draws.pop_front();
        return u;
    }

    int Reseeds() const { return m_reseeds; }
    int DrawsTaken() const { return m_drawsTaken; }
    int DrawsWithoutReseed() const { return m_drawsWithoutReseed; }

private:
    std::deque<float> m_draws;
    float m_held = 0;
    int m_reseeds = 0;
    int m_drawsTaken = 0;
    int m_drawsWithoutReseed = 0;
    bool m_reseededSinceDraw = false;
};
