#include "countersession.h"

namespace kelvara {

namespace {
const QList<int> kSizes{3, 6, 9};
} // namespace

CounterSession::CounterSession(QObject *parent) : GameSession(parent)
{
    connect(&m_sizes, &OptionModel::chosen, this, [this](const QString &id) {
        const int v = id.section(u'x', 0, 0).toInt();
        if (kSizes.contains(v))
            m_size = v;
        refresh();
    });
    refresh();
}

void CounterSession::refresh()
{
    QList<Option> sizes;
    for (int v : kSizes) {
        const QString label = QStringLiteral("%1x%1").arg(v);
        sizes.append({label, {}, label, {}, true, false, v == m_size});
    }
    m_sizes.setOptions(sizes);
    emit stateChanged();
}

QVariantList CounterSession::cells() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (int i = 0; i < m_engine->round().values.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("value"), m_engine->round().values[i]},
                               {QStringLiteral("selected"), m_engine->selected().value(i)}});
    return out;
}

void CounterSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(
        m_size, [this] { emit stateChanged(); }, [this] { ended(); });
    startClockTicks([this] { emit elapsedChanged(); });
    emit stateChanged();
}

void CounterSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void CounterSession::tap(int cell)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(cell, responseTimeMs());
}

bool CounterSession::demoStep()
{
    if (phase() != Playing || !m_engine || !m_engine->running() || m_engine->solved() || m_engine->clearing())
        return false;
    // The first pair that makes the target: its first cell, then its
    // second; any other selection is taken back first.
    const QList<int> &v = m_engine->round().values;
    const QList<bool> &sel = m_engine->selected();
    for (int i = 0; i < v.size(); ++i)
        for (int j = i + 1; j < v.size(); ++j)
            if (v[i] + v[j] == m_engine->round().target) {
                for (int k = 0; k < sel.size(); ++k)
                    if (sel[k] && k != i) {
                        tap(k);
                        return true;
                    }
                tap(sel[i] ? j : i);
                return true;
            }
    return false;
}

void CounterSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    emit elapsedChanged();
    GameRecord r;
    r.score = m_engine->hits();
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = QStringLiteral("%1x%1").arg(m_size);
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("hits"), m_engine->hits()},
                            {QStringLiteral("errors"), m_engine->errors()},
                            {QStringLiteral("grid_size"), m_size}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
