#include "vocabsrssession.h"
#include "core/i18n.h"
#include "data/vocabulary.h"

namespace kelvara {

using namespace vocabsrs;

VocabSrsSession::VocabSrsSession(QObject *parent) : GameSession(parent)
{
    connect(&m_targets, &OptionModel::chosen, this, [this](const QString &id) {
        m_target = data::vocabulary::targetFor(language(), id);
        m_deck.reset();
        refresh();
        reloadStats();
    });
    connect(&m_newLimits, &OptionModel::chosen, this, [this](const QString &id) {
        if (const int n = id.toInt(); n == 5 || n == 10 || n == 15 || n == 20)
            m_settings.newLimit = n;
        refresh();
    });
    connect(&m_directions, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.recall = id == QLatin1String("recall");
        refresh();
    });
}

VocabSrsSession::~VocabSrsSession() = default;

void VocabSrsSession::ready()
{
    m_engine.emplace(timers(), clock(), random());
    // A route names the target by its code; anything else, or the interface
    // language itself, gives the usual other language.
    m_target = data::vocabulary::targetFor(language(), presetStr(QStringLiteral("targetLang")));
    m_settings.newLimit = presetNumIn(QStringLiteral("newLimit"), 1, 50, 10);
    // Only the two directions play; any other text is the default, so that
    // the stored mode is always the one played.
    m_settings.recall = presetStr(QStringLiteral("direction")) == QLatin1String("recall");
    refresh();
    reloadStats();
}

Deck &VocabSrsSession::deck()
{
    static const SystemClock systemWall;
    if (!m_deck || m_deck->base() != language())
        m_deck = std::make_unique<Deck>(services().store, services().wall ? *services().wall : systemWall, language(),
                                        m_target);
    return *m_deck;
}

void VocabSrsSession::refresh()
{
    m_targets.setOptions(targetLanguageRow(language(), m_target));
    m_newLimits.setOptions(countRow({5, 10, 15, 20}, m_settings.newLimit));
    m_directions.setOptions({
        {QStringLiteral("recognize"), QStringLiteral("srsRecognize"), {}, {}, true, false, !m_settings.recall},
        {QStringLiteral("recall"), QStringLiteral("srsRecall"), {}, {}, true, false, m_settings.recall},
    });
}

void VocabSrsSession::reloadStats()
{
    refresh(); // the interface language may have changed
    m_stats = deck().stats();
    emit deckChanged();
}

QString VocabSrsSession::nextDue() const
{
    if (!m_stats.nextDueAt || !services().wall)
        return {};
    return nextDueText(*m_stats.nextDueAt - services().wall->nowUtc().toMSecsSinceEpoch());
}

int VocabSrsSession::rightOption() const
{
    return playing() ? int(m_engine->options().indexOf(m_engine->correctAnswer())) : -1;
}

void VocabSrsSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock(), random());
    m_allDone = !m_engine->start(
        deck(), m_settings, [this] { emit cardChanged(); }, [this] { ended(); });
    if (m_allDone)
        reloadStats();
    emit cardChanged();
}

void VocabSrsSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
}

void VocabSrsSession::answer(int option)
{
    if (phase() == Playing && playing() && m_engine->answer(option, responseTimeMs()))
        emit cardChanged();
}

int VocabSrsSession::addWords(const QString &text)
{
    const int added = deck().addCustomWords(text);
    reloadStats();
    return added;
}

bool VocabSrsSession::demoStep()
{
    if (phase() != Playing || !playing() || m_engine->chosen() >= 0)
        return false;
    answer(rightOption());
    return true;
}

void VocabSrsSession::ended()
{
    emit cardChanged();
    const GameRecord r = m_engine->record();
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
