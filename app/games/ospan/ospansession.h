#pragma once
// The operation span's session: the set size, and the run for the screen:
// the equation and its mark, the letter, the recall. It reads no preset.
#include "components/complexspansession.h"
#include <optional>

namespace kelvara {

class OspanSession : public kelvara::ComplexSpanSession {
    Q_OBJECT
    QML_ELEMENT
    // "eq", "letter" or "recall".
    Q_PROPERTY(QString stage READ stage NOTIFY runChanged)
    Q_PROPERTY(int trial READ trial NOTIFY runChanged)
    Q_PROPERTY(int mathHits READ mathHits NOTIFY runChanged)
    Q_PROPERTY(int mathErrors READ mathErrors NOTIFY runChanged)
    Q_PROPERTY(QString equation READ equation NOTIFY runChanged)
    // "", "right" or "wrong" while the judgment's mark shows.
    Q_PROPERTY(QString mark READ mark NOTIFY runChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY runChanged)
    // The first N letters of the set, as the recall's example.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY runChanged)
public:
    explicit OspanSession(QObject *parent = nullptr) : ComplexSpanSession(parent) {}
    QString stage() const;
    int trial() const { return m_engine ? std::min(m_engine->trial(), setSize() - 1) + 1 : 1; }
    int mathHits() const { return m_engine ? m_engine->hits() : 0; }
    int mathErrors() const { return m_engine ? m_engine->errors() : 0; }
    QString equation() const { return m_engine ? m_engine->equation().text() : QString(); }
    QString mark() const;
    QString letter() const { return m_engine ? m_engine->letter() : QString(); }
    QString placeholder() const;
    bool startsOnPreset() const override { return false; }
    const cspan::OspanEngine *engine() const { return m_engine ? &*m_engine : nullptr; }

    void judge(bool yes) override;
    void check(const QString &text) override;
    bool demoStep() override;

protected:
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 500; }

private:
    void ended();
    std::optional<cspan::OspanEngine> m_engine;
};

} // namespace kelvara
