#include "searchsession.h"

namespace kelvara {

using namespace vsearch;

namespace {
const QList<int> kRoundChoices{5, 8, 12};
} // namespace

SearchSession::SearchSession(QObject *parent) : GameSession(parent)
{
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (isDifficulty(id))
            m_difficulty = id;
        refreshOptions();
    });
    connect(&m_roundChoices, &OptionModel::chosen, this, [this](const QString &id) {
        if (kRoundChoices.contains(id.toInt()))
            m_rounds = id.toInt();
        refreshOptions();
    });
    refreshOptions();
}

void SearchSession::ready()
{
    // Presets off the rows play the defaults.
    const QString d = presetStr(QStringLiteral("diff"));
    m_difficulty = isDifficulty(d) ? d : QStringLiteral("medium");
    const int n = presetNum(QStringLiteral("trials"), 8);
    m_rounds = kRoundChoices.contains(n) ? n : 8;
    refreshOptions();
}

void SearchSession::refreshOptions()
{
    m_difficulties.setOptions(difficultyRow(m_difficulty));
    m_roundChoices.setOptions(countRow(kRoundChoices, m_rounds));
    emit stateChanged();
}

QString SearchSession::feedback() const
{
    if (!m_engine)
        return {};
    switch (m_engine->feedback()) {
    case Engine::Feedback::Right:
        return QStringLiteral("right");
    case Engine::Feedback::Wrong:
        return QStringLiteral("wrong");
    case Engine::Feedback::None:
        break;
    }
    return {};
}

QVariantList SearchSession::items() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (const Item &it : m_engine->items())
        out.append(QVariantMap{{QStringLiteral("x"), it.at.x()},
                               {QStringLiteral("y"), it.at.y()},
                               {QStringLiteral("rotation"), it.rotation},
                               {QStringLiteral("shape"), shapeId(it.shape)},
                               {QStringLiteral("found"), it.found}});
    return out;
}

void SearchSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        m_difficulty, m_rounds, [this] { emit stateChanged(); }, [this] { ended(); });
    startClockTicks([this] { emit clockChanged(); });
}

void SearchSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void SearchSession::tap(int item)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(item, responseTimeMs());
}

bool SearchSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->feedback() != Engine::Feedback::None)
        return false;
    const QList<Item> &items = m_engine->items();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].target && !items[i].found) {
            tap(i);
            return true;
        }
    return false;
}

void SearchSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    const qint64 m = m_engine->meanRoundMs();
    const Level last = level(m_difficulty, m_rounds);
    GameRecord r;
    r.score = score(m_engine->hits(), m_engine->errors(), m);
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = m_difficulty;
    r.mode = QStringLiteral("%1t").arg(m_rounds);
    r.errors = m_engine->errors();
    // The details check asks for the distractors of the last level too.
    r.details = QJsonObject{{QStringLiteral("mean_rt"), m},
                            {QStringLiteral("max_items"), last.items},
                            {QStringLiteral("max_targets"), last.targets},
                            {QStringLiteral("n_distractors"), last.items - last.targets}};
    // The card's time is the mean round time.
    GameRecord shown = r;
    shown.timeSeconds = double(m) / 1000.0;
    finish(r, ResultFigure::scoreTimeErrors(shown), m_engine->log());
}

} // namespace kelvara
