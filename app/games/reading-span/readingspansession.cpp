#include "readingspansession.h"
#include "data/readingspan.h"

namespace kelvara {

using cspan::ReadingSpanEngine;

QString ReadingSpanSession::stage() const
{
    if (!m_engine)
        return {};
    switch (m_engine->stage()) {
    case ReadingSpanEngine::Stage::Reading:
        return QStringLiteral("playing");
    case ReadingSpanEngine::Stage::Recall:
        return QStringLiteral("recall");
    case ReadingSpanEngine::Stage::Idle:
    case ReadingSpanEngine::Stage::Done:
        break;
    }
    return {};
}

QString ReadingSpanSession::sentence() const
{
    return m_engine && m_engine->stage() == ReadingSpanEngine::Stage::Reading ? m_engine->current().sentence
                                                                              : QString();
}

QString ReadingSpanSession::word() const
{
    return m_engine && m_engine->stage() == ReadingSpanEngine::Stage::Reading ? m_engine->current().word : QString();
}

void ReadingSpanSession::ready()
{
    // A route may ask for any set size the game has; else the default.
    setSetSize(presetNumIn(QStringLiteral("setSize"), cspan::kMinSet, cspan::kMaxSet, cspan::kDefaultSet));
}

void ReadingSpanSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    // The sentences of the interface language's list, as the run starts.
    QList<ReadingSpanEngine::Item> pool;
    for (const auto &s : data::readingspan::sentencesFor(language()))
        pool.append({s.sentence, s.ok, s.word});
    m_engine->start(
        setSize(), pool, [this] { emit runChanged(); }, [this] { ended(); });
}

void ReadingSpanSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void ReadingSpanSession::judge(bool yes)
{
    if (phase() == Playing && m_engine)
        m_engine->judge(yes, responseTimeMs());
}

void ReadingSpanSession::check(const QString &text)
{
    if (phase() == Playing && m_engine)
        m_engine->check(text, responseTimeMs());
}

bool ReadingSpanSession::demoStep()
{
    if (phase() != Playing || !m_engine)
        return false;
    if (m_engine->stage() == ReadingSpanEngine::Stage::Reading) {
        judge(m_engine->current().ok);
        return true;
    }
    if (m_engine->stage() == ReadingSpanEngine::Stage::Recall) {
        check(m_engine->expectedWords().join(u' '));
        return true;
    }
    return false;
}

void ReadingSpanSession::ended()
{
    const GameRecord r = m_engine->record();
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->log());
}

} // namespace kelvara
