#pragma once
// Trail making: circles numbered 1…n (version A) or alternating numbers
// and letters 1, A, 2, B … (version B) scattered over a canvas, tapped in
// order. Positions are kept as fractions of the canvas, so a canvas that
// changes size mid-run keeps every circle on it. QtCore only.
#include "core/choiceplay.h"
#include <QPointF>
#include <QSizeF>
#include <QStringList>

namespace kelvara::trail {

struct Circle {
    QString label;
    QPointF at; // centre as a fraction of the canvas (0…1 each way)
};

// The labels of a version: "1" … "n", or "1", letters[0], "2", …
QStringList labels(bool versionA, int n, const QString &letters);
// Placement on a canvas of the given size: 40 px from the edges, 60 px
// apart when 100 tries allow, else anywhere.
QList<Circle> place(const QStringList &labels, QSizeF canvas, RandomSource &random);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock) : m_play(&timers, clock) {}
    void start(QList<Circle> circles, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // A tap on circle k: the next one advances, a later one is an error,
    // one already done does nothing.
    bool tap(int k, qint64 atMs);

    bool running() const { return m_play.running(); }
    const QList<Circle> &circles() const { return m_circles; }
    int next() const { return m_next; }
    int errors() const { return m_errors; }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    ChoicePlay m_play;
    QList<Circle> m_circles;
    int m_next = 0;
    int m_errors = 0;
    QList<rt::TrialRow> m_log;
};

// max(0, round(1000 − 5 elapsed − 30 errors)).
int score(double elapsedSeconds, int errors);

} // namespace kelvara::trail
