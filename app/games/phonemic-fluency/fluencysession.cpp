#include "fluencysession.h"
#include "core/i18n.h"

namespace kelvara {

namespace {
const QList<int> kDurations{60, 90, 120};
} // namespace

FluencySession::FluencySession(QObject *parent) : GameSession(parent)
{
    connect(&m_durations, &OptionModel::chosen, this, [this](const QString &id) {
        if (kDurations.contains(id.toInt()))
            m_duration = id.toInt();
        refresh();
    });
    connect(&m_letters, &OptionModel::chosen, this, [this](const QString &id) {
        if (set().letters.left(8).contains(id) && id.size() == 1)
            m_chosen = id;
        refresh();
    });
}

const data::fluency::Language &FluencySession::set() const { return data::fluency::forLanguage(language()); }

int FluencySession::minLength() const { return set().minLength; }

void FluencySession::setRandomLetter(bool on)
{
    if (m_random == on)
        return;
    m_random = on;
    refresh();
}

void FluencySession::ready()
{
    // A duration off the row plays a minute; a preset draws its letter.
    const int n = presetNum(QStringLiteral("duration"), 60);
    m_duration = kDurations.contains(n) ? n : 60;
    m_random = true;
    refresh();
}

void FluencySession::refresh()
{
    const QString unit = services().language ? services().language->text(QStringLiteral("secShort")) : QString();
    m_durations.setOptions(countRow(kDurations, m_duration, unit));
    QList<Option> letters;
    const QString offered = set().letters.left(8);
    if (!offered.contains(m_chosen))
        m_chosen.clear();
    for (QChar c : offered)
        letters.append({QString(c), {}, QString(c), {}, true, false, !m_random && QString(c) == m_chosen});
    m_letters.setOptions(letters);
    m_letters.setShown(!m_random);
    emit optionsChanged();
}

int FluencySession::remaining() const
{
    if (!m_running)
        return m_over ? 0 : m_duration;
    const qint64 elapsed = (services().clock->nowMs() - m_startMs) / 1000;
    return int(std::max<qint64>(0, m_duration - elapsed));
}

int FluencySession::validCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const fluency::Entry &e) { return e.valid; }));
}

QVariantList FluencySession::entryList() const
{
    static const QHash<QString, QString> marks{{QStringLiteral("repetition"), QStringLiteral(" ↻")},
                                               {QStringLiteral("wrong_letter"), QStringLiteral(" ✗")},
                                               {QStringLiteral("too_short"), QStringLiteral(" ‹")}};
    QVariantList out;
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        out.append(QVariantMap{{QStringLiteral("word"), it->word},
                               {QStringLiteral("valid"), it->valid},
                               {QStringLiteral("mark"), marks.value(it->reason)}});
    return out;
}

void FluencySession::beginPlay()
{
    const QString letters = set().letters;
    if (m_random || m_chosen.isEmpty())
        m_letter = m_random ? QString(letters[random().index(int(letters.size()))]) : letters.left(1);
    else
        m_letter = m_chosen;
    m_entries.clear();
    m_startMs = clock().nowMs();
    m_running = true;
    m_over = false;
    m_shown = m_duration;
    m_tick = timers().repeat(200, [this] { onTick(); });
    emit entriesChanged();
    emit clockChanged();
}

void FluencySession::abandonPlay()
{
    if (m_tick >= 0)
        timers().cancel(m_tick);
    m_tick = -1;
    m_running = false;
}

void FluencySession::onTick()
{
    const int left = remaining();
    if (left != m_shown) {
        m_shown = left;
        if (left >= 1 && left <= 5)
            emit sound(QStringLiteral("sndTimerTick"));
        emit clockChanged();
    }
    if (left <= 0)
        ended();
}

void FluencySession::submit(const QString &typed)
{
    if (phase() != Playing || !m_running || typed.trimmed().isEmpty())
        return;
    const qint64 at = responseTimeMs();
    // At zero no word is taken, whether or not the timer has run yet.
    if (at - m_startMs >= qint64(m_duration) * 1000)
        return;
    m_entries.append(fluency::judge(typed, at - m_startMs, m_letter, set(), m_entries));
    emit entriesChanged();
}

bool FluencySession::demoStep()
{
    if (phase() != Playing || !m_running)
        return false;
    // Demonstrations enter made-up but well-formed words of the language:
    // the letter, a vowel, a letter and a vowel (without a vowel rule, the
    // letter and another of the offered letters).
    const auto &lang = set();
    const int n = int(m_entries.size());
    if (n >= 5)
        return false;
    const QString start = m_letter.toLower();
    QString word;
    if (!lang.vowels.isEmpty() && !lang.alphabet.isEmpty()) {
        const QString &v = lang.vowels, &a = lang.alphabet;
        word = start + v[n % v.size()] + a[(7 * n + 3) % a.size()] + v[(n + 1) % v.size()];
    } else {
        word = start + lang.letters[(n + 1) % lang.letters.size()];
    }
    submit(word);
    return true;
}

void FluencySession::ended()
{
    if (m_tick >= 0)
        timers().cancel(m_tick);
    m_tick = -1;
    m_running = false;
    m_over = true;
    emit sound(QStringLiteral("sndTimerEnd"));
    emit clockChanged();
    const fluency::Measures m = fluency::measures(m_entries, m_duration);
    GameRecord r;
    r.score = 10 * m.words;
    r.timeSeconds = m_duration;
    r.difficulty = set().prefix + m_letter;
    r.mode = QStringLiteral("%1s").arg(m_duration);
    r.errors = m.repetitions + m.wrongLetter + m.tooShort;
    r.details = QJsonObject{{QStringLiteral("word_count"), m.words},
                            {QStringLiteral("repetitions"), m.repetitions},
                            {QStringLiteral("wrong_letter"), m.wrongLetter},
                            {QStringLiteral("too_short"), m.tooShort},
                            {QStringLiteral("mean_inter_word_sec"), m.meanGapSeconds},
                            {QStringLiteral("first_half_count"), m.firstHalf},
                            {QStringLiteral("second_half_count"), m.secondHalf},
                            {QStringLiteral("letter"), m_letter},
                            {QStringLiteral("words_list"), QJsonArray::fromStringList(m.validWords)}};
    // The card shows the errors as stored.
    finish(r, ResultFigure::scoreTimeErrors(r));
}

} // namespace kelvara
