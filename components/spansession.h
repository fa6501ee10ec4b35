#pragma once
// The base of the span games' sessions: the run of the span engine as
// properties for the screen (what is lit, the recall so far, the feedback,
// span, errors, length, round) and the two ways to answer, typing and
// tapping. A game supplies its options and settings.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/spantask.h"
#include <optional>

namespace kelvara {

class SpanSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A span game's session class derives from it.")
    // "show" while the sequence is shown, "recall" while it is answered.
    Q_PROPERTY(QString stage READ stage NOTIFY runChanged)
    Q_PROPERTY(int length READ length NOTIFY runChanged)
    // The item lit now (a digit, block or cell), or -1.
    Q_PROPERTY(int lit READ lit NOTIFY runChanged)
    // "", "right" or "wrong" for the last recall.
    Q_PROPERTY(QString feedback READ feedback NOTIFY runChanged)
    Q_PROPERTY(int bestSpan READ bestSpan NOTIFY runChanged)
    Q_PROPERTY(int errors READ errors NOTIFY runChanged)
    Q_PROPERTY(int round READ round NOTIFY runChanged)
    Q_PROPERTY(bool backward READ backward NOTIFY runChanged)
    Q_PROPERTY(QString typed READ typed NOTIFY runChanged)
    // The tapped items in order, and the expected answer as text.
    Q_PROPERTY(QVariantList taps READ taps NOTIFY runChanged)
    Q_PROPERTY(QString expectedText READ expectedText NOTIFY runChanged)
    Q_PROPERTY(QVariantList expectedItems READ expectedItems NOTIFY runChanged)
public:
    explicit SpanSession(QObject *parent = nullptr) : GameSession(parent) {}

    QString stage() const;
    int length() const;
    int lit() const { return m_engine ? m_engine->lit() : -1; }
    QString feedback() const;
    int bestSpan() const { return m_engine ? m_engine->bestSpan() : 0; }
    int errors() const { return m_engine ? m_engine->errors() : 0; }
    int round() const { return m_engine ? m_engine->round() : 1; }
    bool backward() const { return spanSettings().kind == span::Kind::Spatial || spanSettings().backward; }
    QString typed() const { return m_engine ? m_engine->typed() : QString(); }
    QVariantList taps() const;
    QString expectedText() const;
    QVariantList expectedItems() const;

    // The recall: typed digits (returns the text kept) or a tapped item.
    Q_INVOKABLE QString type(const QString &text);
    Q_INVOKABLE void tap(int item);
    bool demoStep() override;

signals:
    void runChanged();

protected:
    virtual const span::Settings &spanSettings() const = 0;
    // Called with the engine once a run has ended, before the result.
    virtual void runEnded(const span::Engine &) {}
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 300; }
    // A game whose direction is gated (backward opens with a level) and
    // whose start length is chosen from `lengths`: wires both rows to
    // `settings` and fills them.
    void useDirectionAndLength(span::Settings &settings, QList<int> lengths, QString forwardKey, QString backwardKey);
    // Its route parameters: `mode` and `startLen` (any length the game has).
    void readDirectionAndLength(int defaultLength);
    // Fills the rows again (after a change of the settings).
    void refreshDirectionAndLength();
    OptionModel m_directions, m_lengths;

private:
    void ended();
    std::optional<span::Engine> m_engine;
    span::Settings *m_gated = nullptr;
    QList<int> m_lengthChoices;
    QString m_forwardKey, m_backwardKey;
};

} // namespace kelvara
