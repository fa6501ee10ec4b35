/*
 * Runs a span engine that is made at the first beginPlay() and kept for later plays; until then
 * the getters fall back to defaults. The engine reports through two callbacks, one that emits
 * runChanged and one that calls ended() to hand in the record. The direction and length rows write
 * through m_gated into settings owned elsewhere and are then refilled from them.
 * useDirectionAndLength() must therefore run before readDirectionAndLength() or
 * refreshDirectionAndLength(), which both dereference m_gated.
 */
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

// Before the first play this is the configured start length.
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
    // The numbers are joined without a separator: 3, 1, 4 becomes "314", the form in which
    // demoStep() types it.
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
    // Outside a play nothing reaches the engine and the caller gets an empty text.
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
        // Digits are entered in one go, so once the typed text has full length there is nothing
        // left for this step to do.
        if (m_engine->typed().size() == want.size())
            return false;
        type(expectedText());
    } else {
        // One tap for each step: after two taps the index is 2, the third item. value() gives 0
        // instead of failing if the index is past the end.
        tap(want.value(m_engine->taps().size()));
    }
    return true;
}

void SpanSession::beginPlay()
{
    // Built only once; later plays start the same engine again.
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

void SpanSession::useDirectionAndLength(span::Settings &settings, QList<int> lengths, QString forwardKey,
                                        QString backwardKey)
{
    // Only the address is kept, so the settings must live as long as the rows can be used.
    m_gated = &settings;
    m_lengthChoices = std::move(lengths);
    m_forwardKey = std::move(forwardKey);
    m_backwardKey = std::move(backwardKey);
    const QString backward = QStringLiteral("backward");
    connect(&m_directions, &OptionModel::chosen, this, [this, backward](const QString &id) {
        // A locked backward is refused and the setting stays as it was; any other id means
        // forward.
        if (id != backward || !isLevelLocked(backward))
            m_gated->backward = id == backward;
        // Runs after a refused choice too, so the rows again show what the settings hold.
        refreshDirectionAndLength();
    });
    connect(&m_lengths, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is no number converts to 0, which passes only if 0 is among the choices.
        if (m_lengthChoices.contains(id.toInt()))
            m_gated->startLength = id.toInt();
        refreshDirectionAndLength();
    });
    connect(this, &GameSession::levelsChanged, this, [this, backward] {
        // Backward chosen before the unlocks changed goes back to forward;
        // a preset keeps its direction.
        if (!isPreset() && isLevelLocked(backward))
            m_gated->backward = false;
        refreshDirectionAndLength();
    });
    refreshDirectionAndLength();
}

void SpanSession::readDirectionAndLength(int defaultLength)
{
    // A route may start at any length the game has; another direction
    // text or length gives the default.
    m_gated->backward = presetStr(QStringLiteral("mode"), QStringLiteral("forward")) == QLatin1String("backward");
    // The range is 2 to maxLength(), not the list of choices, so the start length may be one that
    // the row does not offer.
    m_gated->startLength = presetNumIn(QStringLiteral("startLen"), 2, span::maxLength(*m_gated), defaultLength);
    loadLevels();
    refreshDirectionAndLength();
}

void SpanSession::refreshDirectionAndLength()
{
    const bool locked = isLevelLocked(QStringLiteral("backward"));
    const bool backward = m_gated->backward;
    // The last three values are enabled, locked and selected. Forward is always open, backward is
    // enabled exactly when it is not locked, and one of the two is always selected.
    m_directions.setOptions({
        {QStringLiteral("forward"), m_forwardKey, {}, {}, true, false, !backward},
        {QStringLiteral("backward"), m_backwardKey, {}, {}, !locked, locked, backward},
    });
    m_lengths.setOptions(countRow(m_lengthChoices, m_gated->startLength));
    emit runChanged();
}

void SpanSession::ended()
{
    // A copy taken before runEnded(), so nothing done in that hook changes the figures or the
    // record passed to finish().
    const GameRecord r = m_engine->record();
    runEnded(*m_engine);
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), r.score), ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), r.errors)},
           m_engine->log());
    emit runChanged();
}

} // namespace kelvara
