#pragma once
// The vocabulary trainer's session: the target language, new cards per
// session and direction rows, the pair's learning figures, own words, and
// the quiz (or, with nothing to study, the all-done view) for the screen
// to draw. Answers come from the buttons and the keys 1 to 4.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/i18n.h"
#include "srsdeck.h"
#include "vocabsrsengine.h"
#include <memory>
#include <optional>

namespace kelvara {

class VocabSrsSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *targetOptions READ targetOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *newLimitOptions READ newLimitOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *directionOptions READ directionOptions CONSTANT)
    // The interface language's own name, heading the target row.
    Q_PROPERTY(QString baseName READ baseName NOTIFY deckChanged)
    Q_PROPERTY(int learned READ learned NOTIFY deckChanged)
    Q_PROPERTY(int totalWords READ totalWords NOTIFY deckChanged)
    Q_PROPERTY(int dueNow READ dueNow NOTIFY deckChanged)
    Q_PROPERTY(int customCount READ customCount NOTIFY deckChanged)
    // Nothing to study: the all-done view, with the next review's text.
    Q_PROPERTY(bool allDone READ allDone NOTIFY cardChanged)
    Q_PROPERTY(QString nextDue READ nextDue NOTIFY deckChanged)
    Q_PROPERTY(int cardNumber READ cardNumber NOTIFY cardChanged)
    Q_PROPERTY(int queueLength READ queueLength NOTIFY cardChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY cardChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY cardChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY cardChanged)
    Q_PROPERTY(int chosen READ chosen NOTIFY cardChanged)
    Q_PROPERTY(int rightOption READ rightOption NOTIFY cardChanged)
    Q_PROPERTY(int correct READ correct NOTIFY cardChanged)
    Q_PROPERTY(int wrong READ wrong NOTIFY cardChanged)
public:
    explicit VocabSrsSession(QObject *parent = nullptr);
    ~VocabSrsSession() override;

    OptionModel *targetOptions() { return &m_targets; }
    OptionModel *newLimitOptions() { return &m_newLimits; }
    OptionModel *directionOptions() { return &m_directions; }
    QString baseName() const { return languageName(language()); }
    int learned() const { return m_stats.learned; }
    int totalWords() const { return m_stats.totalWords; }
    int dueNow() const { return m_stats.dueNow; }
    int customCount() const { return m_stats.customCount; }
    bool allDone() const { return m_allDone; }
    QString nextDue() const;
    int cardNumber() const { return playing() ? m_engine->index() + 1 : 0; }
    int queueLength() const { return playing() ? m_engine->queueLength() : 0; }
    bool isNew() const { return playing() && m_engine->current().isNew; }
    QString prompt() const { return playing() ? m_engine->prompt() : QString(); }
    QStringList options() const { return playing() ? m_engine->options() : QStringList(); }
    int chosen() const { return playing() ? m_engine->chosen() : -1; }
    int rightOption() const;
    int correct() const { return m_engine ? m_engine->correct() : 0; }
    int wrong() const { return m_engine ? m_engine->wrong() : 0; }
    QString target() const { return m_target; }
    const vocabsrs::Settings &settings() const { return m_settings; }
    const vocabsrs::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void answer(int option);
    // Adds own words from the dialog's text; how many were new.
    Q_INVOKABLE int addWords(const QString &text);
    // Reads the pair's figures again (the configuration came into view).
    Q_INVOKABLE void reloadStats();
    bool demoStep() override;

signals:
    void deckChanged();
    void cardChanged();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 900; }

private:
    bool playing() const { return m_engine && m_engine->running() && !m_allDone; }
    vocabsrs::Deck &deck();
    void refresh();
    void ended();
    QString m_target;
    vocabsrs::Settings m_settings;
    std::unique_ptr<vocabsrs::Deck> m_deck;
    std::optional<vocabsrs::Engine> m_engine;
    vocabsrs::Deck::Stats m_stats;
    bool m_allDone = false;
    OptionModel m_targets, m_newLimits, m_directions;
};

} // namespace kelvara
