#pragma once
// The base of the two vocabulary quizzes (word sorting and gap filling):
// the target-language and round-count rows, the running quiz for the
// screen to draw, and the record. A quiz supplies its rounds, its pauses,
// its counts and its record's difficulty and details.
#include "core/i18n.h"
#include "core/wordquiz.h"
#include "gamesession.h"
#include "optionmodel.h"
#include <optional>

namespace kelvara {

class WordQuizSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A vocabulary quiz's session derives from it.")
    Q_PROPERTY(kelvara::OptionModel *targetOptions READ targetOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *roundOptions READ roundOptions CONSTANT)
    Q_PROPERTY(QString baseName READ baseName NOTIFY roundChanged)
    Q_PROPERTY(int round READ round NOTIFY roundChanged)
    Q_PROPERTY(int rounds READ rounds NOTIFY roundChanged)
    Q_PROPERTY(int correct READ correct NOTIFY roundChanged)
    Q_PROPERTY(int wrong READ wrong NOTIFY roundChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY roundChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY roundChanged)
    Q_PROPERTY(int chosen READ chosen NOTIFY roundChanged)
    Q_PROPERTY(int rightOption READ rightOption NOTIFY roundChanged)
public:
    explicit WordQuizSession(QObject *parent = nullptr);

    OptionModel *targetOptions() { return &m_targets; }
    OptionModel *roundOptions() { return &m_roundCounts; }
    QString baseName() const { return languageName(language()); }
    int round() const { return playing() ? m_engine->index() + 1 : 0; }
    int rounds() const { return m_engine && !m_engine->rounds().isEmpty() ? int(m_engine->rounds().size()) : m_rounds; }
    int correct() const { return m_engine ? m_engine->correct() : 0; }
    int wrong() const { return m_engine ? m_engine->wrong() : 0; }
    QString prompt() const { return playing() ? m_engine->current().prompt : QString(); }
    QStringList options() const { return playing() ? m_engine->current().options : QStringList(); }
    int chosen() const { return playing() ? m_engine->chosen() : -1; }
    int rightOption() const;
    QString target() const { return m_target; }
    int roundCount() const { return m_rounds; }
    const wordquiz::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }

    Q_INVOKABLE void choose(int option);
    bool demoStep() override;

signals:
    void roundChanged();

protected:
    // The round counts offered and the default.
    virtual QList<int> roundChoices() const = 0;
    virtual int defaultRounds() const = 0;
    // The route parameter and the details field of the round count.
    virtual QString countKey() const { return QStringLiteral("rounds"); }
    virtual QList<wordquiz::Round> buildRounds(const QString &target, int rounds) = 0;
    virtual wordquiz::Pauses pauses() const = 0;
    // The record's difficulty and its details beyond the shared ones.
    virtual QString difficulty(const QString &target, int rounds) const = 0;
    virtual void addDetails(QJsonObject &details) const { Q_UNUSED(details) }
    // Another row changed: refresh every row.
    void refresh();
    virtual void refreshOwnRows() {}

    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 800; }

private:
    bool playing() const { return m_engine && m_engine->running(); }
    void ended();
    QString m_target;
    int m_rounds = 10;
    std::optional<wordquiz::Engine> m_engine;
    OptionModel m_targets, m_roundCounts;
};

} // namespace kelvara
