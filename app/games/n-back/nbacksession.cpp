#include "nbacksession.h"
#include "core/sound/speech.h"

namespace kelvara {

using namespace nback;

namespace {
QString levelKey(int depth) { return QStringLiteral("%1-back").arg(depth); }
} // namespace

NBackSession::NBackSession(QObject *parent) : GameSession(parent)
{
    connect(&m_depths, &OptionModel::chosen, this, [this](const QString &id) {
        const int d = id.toInt();
        if (d >= kMinDepth && d <= kMaxDepth && !isLevelLocked(levelKey(d)))
            m_settings.depth = d;
        refreshOptions();
    });
    connect(&m_modalities, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.dual = id == QLatin1String("dual");
        refreshOptions();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = std::clamp(id.toInt(), kMinTrials, kMaxTrials);
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        // A depth chosen before the unlocks changed moves down to the
        // deepest one still open; a preset keeps its depth.
        if (!isPreset())
            while (m_settings.depth > kMinDepth && isLevelLocked(levelKey(m_settings.depth)))
                --m_settings.depth;
        refreshOptions();
    });
    refreshOptions();
}

Engine &NBackSession::engine()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random(), onsets(), [this](const QString &letter) {
            if (sound::Speaker *s = speaker())
                s->speak(letter, language());
        });
    return *m_engine;
}

void NBackSession::ready()
{
    // Programmes and the assessment open a depth and a count; a value the
    // game cannot play gives the default.
    m_settings.depth = presetNumIn(QStringLiteral("nLevel"), kMinDepth, kMaxDepth, 1);
    m_settings.trials = presetNumIn(QStringLiteral("trials"), kMinTrials, kMaxTrials, 20);
    m_settings.dual = presetStr(QStringLiteral("modality"), QStringLiteral("single")) == QLatin1String("dual");
    loadLevels();
    refreshOptions();
}

void NBackSession::refreshOptions()
{
    QList<Option> depths;
    for (int d = kMinDepth; d <= kMaxDepth; ++d) {
        const bool locked = isLevelLocked(levelKey(d));
        depths.append({QString::number(d), {}, levelKey(d), {}, !locked, locked, m_settings.depth == d});
    }
    m_depths.setOptions(depths);
    m_modalities.setOptions({
        {QStringLiteral("single"), QStringLiteral("nBackVisual"), {}, {}, true, false, !m_settings.dual},
        {QStringLiteral("dual"), QStringLiteral("nBackDual"), {}, {}, true, false, m_settings.dual},
    });
    m_trialCounts.setOptions(countRow({15, 20, 30}, m_settings.trials));
    emit trialChanged();
}

int NBackSession::trial() const { return m_engine ? std::max(1, m_engine->trialIndex() + 1) : 1; }
int NBackSession::hits() const { return m_engine ? m_engine->counts(Stream::Position).hits : 0; }
int NBackSession::errors() const
{
    if (!m_engine)
        return 0;
    const sdt::Counts &c = m_engine->counts(Stream::Position);
    return c.misses + c.falseAlarms;
}
int NBackSession::litCell() const { return m_engine && m_engine->lit() ? m_engine->position() : -1; }
QString NBackSession::letter() const { return m_engine && m_engine->lit() ? m_engine->letter() : QString(); }
bool NBackSession::warmup() const { return !m_engine || m_engine->trialIndex() < 0 || !m_engine->scorable(); }
bool NBackSession::positionAnswered() const { return m_engine && m_engine->answered(Stream::Position); }
bool NBackSession::letterAnswered() const { return m_engine && m_engine->answered(Stream::Letter); }

void NBackSession::beginPlay()
{
    engine().start(
        m_settings, [this] { emit trialChanged(); }, [this] { ended(); });
}

void NBackSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void NBackSession::respond(Stream stream)
{
    if (phase() == Playing && m_engine)
        m_engine->respond(stream, responseTimeMs());
}

void NBackSession::respondPosition() { respond(Stream::Position); }
void NBackSession::respondLetter() { respond(Stream::Letter); }

bool NBackSession::demoStep()
{
    // The demonstration presses on the targets only.
    if (phase() != Playing || !m_engine || !m_engine->running() || !m_engine->scorable())
        return false;
    bool pressed = false;
    for (Stream s : {Stream::Position, Stream::Letter})
        if ((s == Stream::Position || m_settings.dual) && !m_engine->answered(s) && m_engine->isTarget(s)) {
            respond(s);
            pressed = true;
        }
    return pressed;
}

void NBackSession::ended()
{
    const GameRecord r = m_engine->record();
    const sdt::Counts &p = m_engine->counts(Stream::Position);
    // The card shows the position stream; the record holds both.
    finish(r,
           {ResultFigure::number(QStringLiteral("yourScore"), 10.0 * p.hits - 5.0 * p.falseAlarms),
            ResultFigure::time(r.timeSeconds),
            ResultFigure::number(QStringLiteral("errors"), p.misses + p.falseAlarms)},
           m_engine->log());
}

} // namespace kelvara
