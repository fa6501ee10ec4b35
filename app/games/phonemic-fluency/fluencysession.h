#pragma once
// Phonemic fluency: as many words as the time allows that begin with one
// letter, each validated as it is entered.
#include "components/gamesession.h"
#include "components/optionmodel.h"
#include "core/fluency.h"

namespace kelvara {

class FluencySession : public kelvara::GameSession {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kelvara::OptionModel *durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(kelvara::OptionModel *letterOptions READ letterOptions CONSTANT)
    Q_PROPERTY(bool randomLetter READ randomLetter WRITE setRandomLetter NOTIFY optionsChanged)
    Q_PROPERTY(int minLength READ minLength NOTIFY optionsChanged)
    Q_PROPERTY(QString letter READ letter NOTIFY entriesChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY clockChanged)
    Q_PROPERTY(int validCount READ validCount NOTIFY entriesChanged)
    // Newest first: {word, valid, mark}.
    Q_PROPERTY(QVariantList entries READ entryList NOTIFY entriesChanged)
public:
    explicit FluencySession(QObject *parent = nullptr);

    OptionModel *durationOptions() { return &m_durations; }
    OptionModel *letterOptions() { return &m_letters; }
    bool randomLetter() const { return m_random; }
    void setRandomLetter(bool on);
    int minLength() const;
    QString letter() const { return m_letter; }
    int duration() const { return m_duration; }
    int remaining() const;
    int validCount() const;
    QVariantList entryList() const;
    const QList<fluency::Entry> &entries() const { return m_entries; }

    Q_INVOKABLE void submit(const QString &typed);
    bool demoStep() override;

signals:
    void optionsChanged();
    void entriesChanged();
    void clockChanged();
    // "sndTimerTick" at 5 … 1 s left, "sndTimerEnd" at the end.
    void sound(const QString &motif);

protected:
    void ready() override;
    void beginPlay() override;
    void abandonPlay() override;
    int demoPaceMs() const override { return 2500; }

private:
    void refresh();
    void onTick();
    void ended();
    const data::fluency::Language &set() const;
    int m_duration = 60;
    bool m_random = true;
    QString m_chosen;
    QString m_letter;
    QList<fluency::Entry> m_entries;
    qint64 m_startMs = 0;
    int m_tick = -1;
    int m_shown = -1;
    bool m_running = false;
    bool m_over = false;
    OptionModel m_durations, m_letters;
};

} // namespace kelvara
