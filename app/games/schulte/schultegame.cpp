/*
 * Turns screen choices into engine settings, runs the grid and reports what changed through
 * signals. The setters edit m_settings, and a change of type or script also passes through
 * changeChoice(), which refits the size. beginPlay() hands the settings to the engine and starts
 * the elapsed-time ticks; tap() then maps each engine result to the signals whose values moved.
 * The last hit stores the result and calls finish(). classBegin() has to run before play, because
 * it replaces the engine built in the constructor.
 */
#include "schultegame.h"
#include "core/format.h"
#include "shell/appcontext.h"

namespace kelvara {

SchulteGame::SchulteGame(QObject *parent) : GameFlow(parent), m_engine(clock(), random()) {}

void SchulteGame::classBegin()
{
    GameFlow::classBegin();
    // The engine uses the run's clock and random source.
    m_engine = schulte::Engine(clock(), random());
    AppContext *ctx = context();
    m_settings.script = schulte::defaultScript(ctx ? ctx->language : QString());
    m_settings.size = presetNum(QStringLiteral("size"), 5);
    loadLevels();
}

QString SchulteGame::direction() const
{
    return m_settings.direction == schulte::Direction::Backward ? QStringLiteral("backward")
                                                                : QStringLiteral("forward");
}

void SchulteGame::changeChoice(schulte::Settings s)
{
    m_settings = schulte::adjustSizeAfterChange(s);
    emit settingsChanged();
}

void SchulteGame::setType(const QString &t)
{
    schulte::Settings s = m_settings;
    // An unknown id falls back to the current type, so it cannot switch the grid to something
    // else.
    s.type = schulte::typeFromId(t, s.type);
    changeChoice(s);
}

void SchulteGame::setScript(const QString &id)
{
    if (!schulte::scriptById(id))
        return;
    schulte::Settings s = m_settings;
    s.script = id;
    changeChoice(s);
}

void SchulteGame::setDirection(const QString &d)
{
    m_settings.direction = d == QLatin1String("backward") ? schulte::Direction::Backward
                                                          : schulte::Direction::Forward;
    emit settingsChanged();
}

void SchulteGame::setSize(int n)
{
    // Stored as given, without asking sizeAllowed(). Engine::start() limits its own copy, so
    // gridSize can end up different from size.
    m_settings.size = n;
    emit settingsChanged();
}

void SchulteGame::setColorMode(bool on)
{
    m_settings.color = on;
    emit settingsChanged();
}

QVariantList SchulteGame::sizeButtons() const
{
    QVariantList out;
    for (int n = schulte::kMinSize; n <= schulte::kMaxSize; ++n) {
        const QString key = QStringLiteral("%1x%1").arg(n);
        // Nothing is locked until the unlocked set has been loaded.
        const bool locked = !m_unlocked.isEmpty() && !m_unlocked.contains(key);
        // `enabled` needs both a script that fits and an open level, while `locked` reports the
        // level alone, so the screen can tell the two reasons apart.
        out.append(QVariantMap{{QStringLiteral("size"), n},
                               {QStringLiteral("label"), key},
                               {QStringLiteral("enabled"), schulte::sizeAllowed(m_settings, n) && !locked},
                               {QStringLiteral("locked"), locked}});
    }
    return out;
}

void SchulteGame::loadLevels()
{
    // Cleared first, so without a person or a level service no size stays locked from an earlier
    // load.
    m_unlocked.clear();
    m_hint.clear();
    AppContext *ctx = context();
    if (ctx && ctx->levels && ctx->profile && ctx->profile->person) {
        const QString person = *ctx->profile->person;
        const bool themed = ctx->profile->themed.value_or(false);
        const QString game = QStringLiteral("schulte_table");
        m_unlocked = ctx->levels->getUnlockedLevels(person, themed, game);
        if (auto next = ctx->levels->getNextLockedLevel(person, themed, game)) {
            const bool ru = ctx->language == QLatin1String("ru");
            if (ru)
                m_hint = QStringLiteral("🔒 Следующий ") + next->label + QStringLiteral(": ") + next->hint;
            else
                m_hint = QStringLiteral("🔒 Next ") + (next->labelEn.isEmpty() ? next->label : next->labelEn)
                         + QStringLiteral(": ") + (next->hintEn.isEmpty() ? next->hint : next->hintEn);
            // Progress is added only once some of it exists: 2 done out of 3 appends "progress
            // 2/3".
            if (next->consecutiveDone > 0)
                m_hint += (ru ? QStringLiteral(" · прогресс ") : QStringLiteral(" · progress "))
                          + QString::number(next->consecutiveDone) + QLatin1Char('/')
                          + QString::number(next->consecutive);
        }
    }
    emit levelsChanged();
    // sizeButtons notifies through settingsChanged, so levelsChanged alone would leave the buttons
    // stale.
    emit settingsChanged();
}

QVariantMap SchulteGame::cell(int index) const
{
    // An index outside the grid gets the same keys with blank values, so a caller can read the map
    // without testing for missing entries.
    if (index < 0 || index >= m_engine.cells().size())
        return QVariantMap{{QStringLiteral("symbol"), QString()},
                           {QStringLiteral("color"), QString()},
                           {QStringLiteral("found"), false}};
    const auto &c = m_engine.cells().at(index);
    return QVariantMap{{QStringLiteral("symbol"), c.symbol},
                       {QStringLiteral("color"), c.color >= 0 ? QString::fromLatin1(schulte::kPalette[c.color])
                                                              : QString()},
                       {QStringLiteral("found"), c.found}};
}

QString SchulteGame::elapsedText() const { return formatTime(m_engine.elapsedSeconds()); }

void SchulteGame::beginPlay()
{
    // A preset opening starts before any choice was made: numbers, forward,
    // black and white at the preset size, whatever the level lock says.
    m_engine.start(m_settings);
    m_resultTime = 0;
    m_resultScore = 0;
    // cell() is a plain call that bindings cannot track; the raised revision, sent with
    // gridChanged, makes them read the cells again.
    ++m_revision;
    emit gridChanged();
    emit progressChanged();
    emit elapsedChanged();
    // The engine sends no signals of its own, so the running time is announced ten times a second.
    m_tick = timers().repeat(100, [this]() { emit elapsedChanged(); });
}

void SchulteGame::abandonPlay()
{
    // The play view goes away with the phase; the grid is rebuilt at the
    // next start.
}

bool SchulteGame::demoStep()
{
    if (phase() != QLatin1String("playing"))
        return false;
    const auto &cells = m_engine.cells();
    // Finds the first unfound cell that shows the current target and plays it through tap(), so a
    // demo follows the same path as a real tap.
    for (int i = 0; i < cells.size(); ++i)
        if (!cells[i].found && cells[i].symbol == m_engine.currentTarget()) {
            tap(i);
            return true;
        }
    return false;
}

void SchulteGame::tap(int index)
{
    if (phase() != QLatin1String("playing"))
        return;
    const auto result = m_engine.tap(index);
    switch (result) {
    case schulte::Engine::Tap::Ignored:
        return;
    case schulte::Engine::Tap::Miss:
        // A miss leaves the cells as they were, so the revision stays; the error count and the
        // flash are what the screen needs.
        emit progressChanged();
        emit missed(index);
        return;
    case schulte::Engine::Tap::Hit:
        ++m_revision;
    emit gridChanged();
        emit progressChanged();
        return;
    case schulte::Engine::Tap::Finished: {
        ++m_revision;
    emit gridChanged();
        emit progressChanged();
        emit elapsedChanged();
        const QJsonObject rec = m_engine.record();
        // resultTime and resultScore notify through phaseChanged, so both are set before finish()
        // is called.
        m_resultTime = rec.value(QStringLiteral("time_seconds")).toDouble();
        m_resultScore = rec.value(QStringLiteral("score")).toInt();
        finish(rec);
        return;
    }
    }
}

} // namespace kelvara
