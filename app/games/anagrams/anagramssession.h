#pragma once
// Anagrams: ten words a run, rebuilt by tapping (or typing) their shuffled
// letters in order, with an optional clue and a hint that places the next
// right letter.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/anagram.h"
#include <optional>

namespace kelvara {

class AnagramsSession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *lengthOptions READ lengthOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *themeOptions READ themeOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *hintOptions READ hintOptions CONSTANT)
    Q_PROPERTY(bool hintsOn READ hintsOn NOTIFY optionsChanged)
    Q_PROPERTY(int round READ round NOTIFY wordChanged)
    Q_PROPERTY(int rounds READ rounds CONSTANT)
    Q_PROPERTY(int correct READ correct NOTIFY wordChanged)
    Q_PROPERTY(int wrong READ wrong NOTIFY wordChanged)
    Q_PROPERTY(int hintUses READ hintUses NOTIFY wordChanged)
    Q_PROPERTY(QString hintText READ hintText NOTIFY wordChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY wordChanged)
    Q_PROPERTY(QStringList slots READ slotLetters NOTIFY wordChanged)
    // "", "right" or "wrong" while a judged word is shown.
    Q_PROPERTY(QString verdict READ verdict NOTIFY wordChanged)
    Q_PROPERTY(double elapsed READ elapsed NOTIFY elapsedChanged)
public:
    explicit AnagramsSession(QObject *parent = nullptr);

    OptionModel *lengthOptions() { return &m_lengths; }
    OptionModel *themeOptions() { return &m_themes; }
    OptionModel *hintOptions() { return &m_hintRow; }
    bool hintsOn() const { return m_hintsOn; }
    int length() const { return m_length; }
    QString theme() const { return m_theme; }
    int round() const { return playing() ? m_engine->round() : 0; }
    int rounds() const { return anagram::kRounds; }
    int correct() const { return m_engine ? m_engine->correct() : 0; }
    int wrong() const { return m_engine ? m_engine->wrong() : 0; }
    int hintUses() const { return m_engine ? m_engine->hintUses() : 0; }
    QString hintText() const { return playing() ? m_engine->hintText() : QString(); }
    // The tiles: {letter, picked}.
    QVariantList tiles() const;
    // The answer slots: the picked letters, then blanks.
    QStringList slotLetters() const;
    QString verdict() const;
    double elapsed() const { return m_engine ? m_engine->elapsedSeconds() : 0; }
    const anagram::Engine *engine() const { return m_engine ? &*m_engine : nullptr; }
    // The pool the current settings play (after the theme's fallback).
    QList<anagram::Entry> currentPool() const;

    Q_INVOKABLE void tap(int tile);
    Q_INVOKABLE void hint();
    Q_INVOKABLE void clear();
    // A typed letter; Backspace and Escape arrive as their own calls.
    Q_INVOKABLE void typeText(const QString &text);
    Q_INVOKABLE void backspace();
    bool demoStep() override;

signals:
    void optionsChanged();
    void wordChanged();
    void elapsedChanged();
    // A tile was placed (by a tap, a typed letter or a hint).
    void placed();

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 350; }

private:
    bool playing() const { return m_engine && m_engine->running(); }
    void refresh();
    void ended();
    int m_length = 4;
    QString m_theme = QStringLiteral("all");
    bool m_hintsOn = true;
    std::optional<anagram::Engine> m_engine;
    OptionModel m_lengths, m_themes, m_hintRow;
};

} // namespace kelvara
