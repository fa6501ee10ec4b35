#pragma once
// The reading span's session: the set size, and the run for the screen:
// the sentence with its word to remember, the count of right judgments,
// the recall.
#include "components/complexspansession.h"
#include <optional>

namespace kelvara {

class ReadingSpanSession : public kelvara::ComplexSpanSession {
    Q_OBJECT
    QML_ELEMENT
    // "playing" or "recall".
    Q_PROPERTY(QString stage READ stage NOTIFY runChanged)
    Q_PROPERTY(int trial READ trial NOTIFY runChanged)
    Q_PROPERTY(int judgments READ judgments NOTIFY runChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY runChanged)
    Q_PROPERTY(QString sentence READ sentence NOTIFY runChanged)
    Q_PROPERTY(QString word READ word NOTIFY runChanged)
public:
    explicit ReadingSpanSession(QObject *parent = nullptr) : ComplexSpanSession(parent) {}
    QString stage() const;
    int trial() const { return m_engine ? std::min(m_engine->trial(), setSize() - 1) + 1 : 1; }
    int judgments() const { return m_engine ? m_engine->judgments() : 0; }
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    QString sentence() const;
    QString word() const;
    const cspan::ReadingSpanEngine *engine() const { return m_engine ? &*m_engine : nullptr; }

    void judge(bool yes) override;
    void check(const QString &text) override;
    bool demoStep() override;

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 900; }

private:
    void ended();
    std::optional<cspan::ReadingSpanEngine> m_engine;
};

} // namespace kelvara
