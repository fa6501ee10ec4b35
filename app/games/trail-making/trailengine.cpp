#include "trailengine.h"
#include <cmath>

namespace kelvara::trail {

QStringList labels(bool versionA, int n, const QString &letters)
{
    QStringList out;
    for (int i = 1; i <= n; ++i) {
        out.append(QString::number(i));
        if (!versionA && i - 1 < letters.size())
            out.append(QString(letters[i - 1]));
    }
    return out;
}

QList<Circle> place(const QStringList &labels, QSizeF canvas, RandomSource &random)
{
    const double w = std::max(canvas.width(), 80.0), h = std::max(canvas.height(), 80.0);
    const auto draw = [&] { return QPointF(40 + random.next() * (w - 80), 40 + random.next() * (h - 80)); };
    QList<QPointF> placed;
    QList<Circle> out;
    for (const QString &label : labels) {
        QPointF at;
        bool found = false;
        for (int k = 0; k < 100 && !found; ++k) {
            at = draw();
            found = std::all_of(placed.begin(), placed.end(), [&](const QPointF &p) {
                const QPointF d = p - at;
                return d.x() * d.x() + d.y() * d.y() >= 3600;
            });
        }
        if (!found)
            at = draw();
        placed.append(at);
        out.append({label, QPointF(at.x() / w, at.y() / h)});
    }
    return out;
}

void Engine::start(QList<Circle> circles, std::function<void()> changed, std::function<void()> finished)
{
    m_circles = std::move(circles);
    m_next = 0;
    m_errors = 0;
    m_log.clear();
    m_play.start(std::move(changed), std::move(finished));
}

bool Engine::tap(int k, qint64 atMs)
{
    if (!m_play.running() || k < m_next || k >= m_circles.size())
        return false;
    rt::TrialRow row;
    row.trial = int(m_log.size()) + 1;
    row.stimulus = m_circles[k].label;
    row.correctResponse = m_circles[m_next].label;
    row.response = m_circles[k].label;
    row.correct = k == m_next;
    m_play.stamp(row, atMs);
    m_log.append(row);
    if (k > m_next) {
        ++m_errors;
        m_play.changed();
        return true;
    }
    ++m_next;
    m_play.readyAfter(atMs);
    if (m_next == m_circles.size())
        m_play.end();
    else
        m_play.changed();
    return true;
}

int score(double elapsedSeconds, int errors)
{
    return std::max(0, int(std::lround(1000 - 5 * elapsedSeconds - 30 * errors)));
}

} // namespace kelvara::trail
