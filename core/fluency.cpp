#include "fluency.h"
#include "typedinput.h"
#include <cmath>

namespace kelvara::fluency {

namespace {
// One character three times running, or one pair of characters three
// times running (faaa, fafafa).
bool repeats(const QString &w)
{
    for (int i = 0; i + 2 < w.size(); ++i)
        if (w[i] == w[i + 1] && w[i] == w[i + 2])
            return true;
    for (int i = 0; i + 5 < w.size(); ++i)
        if (w.mid(i, 2) == w.mid(i + 2, 2) && w.mid(i, 2) == w.mid(i + 4, 2))
            return true;
    return false;
}
} // namespace

QString invalidReason(const QString &word, const QString &letter, const data::fluency::Language &language)
{
    if (word.size() < language.minLength)
        return QStringLiteral("too_short");
    if (word.size() > 30)
        return QStringLiteral("too_long");
    if (QString(word[0]).toUpper() != letter)
        return QStringLiteral("wrong_letter");
    for (QChar c : word)
        if (c != u'-' && !language.allows(c))
            return QStringLiteral("non_letters");
    if (!language.vowels.isEmpty()
        && std::none_of(word.begin(), word.end(), [&](QChar c) { return language.vowels.contains(c); }))
        return QStringLiteral("no_vowels");
    if (repeats(word))
        return QStringLiteral("repetition_pattern");
    return {};
}

Entry judge(const QString &typed, qint64 ts, const QString &letter, const data::fluency::Language &language,
            const QList<Entry> &entries)
{
    Entry e;
    e.word = typed::normalisedWord(typed);
    e.ts = ts;
    e.reason = invalidReason(e.word, letter, language);
    if (e.reason.isEmpty()) {
        const bool again =
            std::any_of(entries.begin(), entries.end(), [&](const Entry &x) { return x.valid && x.word == e.word; });
        if (again)
            e.reason = QStringLiteral("repetition");
    }
    e.valid = e.reason.isEmpty();
    return e;
}

Measures measures(const QList<Entry> &entries, int durationSeconds)
{
    Measures m;
    QList<qint64> times;
    for (const Entry &e : entries) {
        if (e.valid) {
            ++m.words;
            times.append(e.ts);
            m.validWords.append(e.word);
            (e.ts < qint64(durationSeconds) * 500 ? m.firstHalf : m.secondHalf) += 1;
        } else if (e.reason == QLatin1String("repetition")) {
            ++m.repetitions;
        } else if (e.reason == QLatin1String("wrong_letter")) {
            ++m.wrongLetter;
        } else if (e.reason == QLatin1String("too_short")) {
            ++m.tooShort;
        }
    }
    if (times.size() >= 2) {
        double sum = 0;
        for (int i = 1; i < times.size(); ++i)
            sum += double(times[i] - times[i - 1]) / 1000.0;
        m.meanGapSeconds = std::round(sum / (times.size() - 1) * 100.0) / 100.0;
    }
    return m;
}

} // namespace kelvara::fluency
