#include "inhibitionscreensession.h"

namespace kelvara {

using inhibition::Mode;

namespace {
std::optional<Mode> modeOf(const QString &text)
{
    for (Mode m : {Mode::GoNoGo, Mode::StopSignal, Mode::Mixed})
        if (inhibition::modeText(m) == text)
            return m;
    return std::nullopt;
}
} // namespace

InhibitionScreenSession::InhibitionScreenSession(QObject *parent) : InhibitionSession(parent)
{
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        if (const auto m = modeOf(id))
            m_settings.mode = *m;
        refresh();
    });
    connect(&m_difficulties, &OptionModel::chosen, this, [this](const QString &id) {
        if (inhibition::isDifficulty(id))
            m_settings.difficulty = id;
        refresh();
    });
    connect(&m_trialCounts, &OptionModel::chosen, this, [this](const QString &id) {
        m_settings.trials = std::clamp(id.toInt(), 5, 100);
        refresh();
    });
    refresh();
}

QStringList InhibitionScreenSession::recordTypes() const
{
    return {QStringLiteral("go_no_go"), QStringLiteral("stop_signal"), QStringLiteral("inhibition_mixed")};
}

void InhibitionScreenSession::ready()
{
    // A route that names a paradigm opens the configuration with it.
    if (const auto m = modeOf(presetStr(QStringLiteral("mode")))) {
        m_settings.mode = *m;
        refresh();
        openConfig();
    }
}

void InhibitionScreenSession::refresh()
{
    m_modes.setOptions({
        {QStringLiteral("go_no_go"), QStringLiteral("goNoGo"), {}, {}, true, false, m_settings.mode == Mode::GoNoGo},
        {QStringLiteral("stop_signal"),
         QStringLiteral("stopSignal"),
         {},
         {},
         true,
         false,
         m_settings.mode == Mode::StopSignal},
        {QStringLiteral("mixed"), QStringLiteral("mixedMode"), {}, {}, true, false, m_settings.mode == Mode::Mixed},
    });
    fillDifficultyOptions(m_difficulties);
    m_difficulties.setShown(m_settings.mode != Mode::GoNoGo);
    fillTrialOptions(m_trialCounts, {20, 30, 50});
    emit trialChanged();
}

} // namespace kelvara
