#pragma once
// Virtual time and a scripted random source for tests.
#include "core/seams.h"
#include "core/virtualtime.h"
#include <QList>
#include <QRandomGenerator>

namespace kelvara::test {

using kelvara::VirtualTime;

// A random source that returns the scripted values in turn, then `rest`.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {}, double rest = 0.0) : m_values(std::move(values)), m_rest(rest) {}
    double next() override
    {
        ++m_calls;
        return m_pos < m_values.size() ? m_values[m_pos++] : m_rest;
    }
    void push(double v) { m_values.append(v); }
    int used() const { return m_calls; }

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
    double m_rest;
    int m_calls = 0;
};

// A repeatable stream of U in [0, 1) for tests that need many draws.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : m_gen(seed) {}
    double next() override { return m_gen.generateDouble(); }

private:
    QRandomGenerator m_gen;
};

} // namespace kelvara::test
