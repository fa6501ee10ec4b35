#include "spansession.h"

namespace kelvara {

using namespace span;

QString SpanSession::stage() const
{
    if (!m_engine)
        return {};
    switch (m_engine->stage()) {
    case Stage::Showing:
        return QStringLiteral("show");
    case Stage::Recall:
        return QStringLiteral("recall");
    case Stage::Idle:
    case Stage::Done:
        break;
    }
    return {};
}

int SpanSession::length() const { return m_engine ? m_engine->length() : spanSettings().startLength; }

QString SpanSession::feedback() const
{
    if (!m_engine)
        return {};
    switch (m_engine->feedback()) {
    case Feedback::Right:
        return QStringLiteral("right");
    case Feedback::Wrong:
        return QStringLiteral("wrong");
    case Feedback::None:
        break;
    }
    return {};
}

QVariantList SpanSession::taps() const
{
    QVariantList out;
    if (m_engine)
        for (int t : m_engine->taps())
            out << t;
    return out;
}

QString SpanSession::expectedText() const
{
    QString out;
    if (m_engine)
        for (int v : m_engine->expected())
            out += QString::number(v);
    return out;
}

QVariantList SpanSession::expectedItems() const
{
    QVariantList out;
    if (m_engine)
        for (int v : m_engine->expected())
            out << v;
    return out;
}

QString SpanSession::type(const QString &text)
{
    if (phase() != Playing || !m_engine)
        return {};
    return m_engine->type(text, responseTimeMs());
}

void SpanSession::tap(int item)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(item, responseTimeMs());
}

bool SpanSession::demoStep()
{
    // The demonstration recalls every sequence right.
    if (phase() != Playing || !m_engine || m_engine->stage() != Stage::Recall || m_engine->feedback() != Feedback::None)
        return false;
    const QList<int> want = m_engine->expected();
    if (spanSettings().kind == Kind::Digits) {
        if (m_engine->typed().size() == want.size())
            return false;
        type(expectedText());
    } else {
        tap(want.value(m_engine->taps().size()));
    }
    return true;
}

void SpanSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets());
    m_engine->start(
        spanSettings(), [this] { emit runChanged(); }, [this] { ended(); });
}

void SpanSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void SpanSession::setDirectionOptions(OptionModel &model, bool backward, const QString &forwardKey,
                                      const QString &backwardKey) const
{
    const bool locked = isLevelLocked(QStringLiteral("backward"));
    model.setOptions({
        {QStringLiteral("forward"), forwardKey, {}, {}, true, false, !backward},
        {QStringLiteral("backward"), backwardKey, {}, {}, !locked, locked, backward},
    });
}

void SpanSession::ended()
{
    const GameRecord r = m_engine->record();
    runEnded(*m_engine);
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->log());
    emit runChanged();
}

} // namespace kelvara
