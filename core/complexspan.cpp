/*
 * Runs two memory-span games: judgements come one after another, and a typed recall closes the
 * set. RunTimes supplies both with the running time, the onset of what is shown and the rows of
 * the per-trial log. OspanEngine moves by timers from equation to mark to letter, while
 * ReadingSpanEngine moves on with each judgement. Answers are accepted only in the stage they
 * belong to. record() draws on the counts and the time that check() fixes before it calls the
 * finished hook.
 */
#include "complexspan.h"
#include "core/i18n.h"
#include <QHash>
#include <QRegularExpression>

namespace kelvara::cspan {

namespace {
constexpr int kMarkMs = 350;
constexpr int kLetterMs = 1100;
constexpr int kElapsedTickMs = 100;

QString joinedPieces(const QStringList &pieces) { return pieces.join(u' '); }
} // namespace

QString difficultyFor(int setSize)
{
    return setSize <= 3 ? QStringLiteral("easy") : setSize <= 5 ? QStringLiteral("medium") : QStringLiteral("hard");
}

// Composes the characters and sets one case before splitting, so that an accented letter typed as
// two code points equals the single one. "a, b c" in upper case gives A, B, C. A semicolon
// separates only when asked for; otherwise "a;b" stays one piece.
QStringList recallPieces(const QString &text, Case c, bool semicolons)
{
    static const QRegularExpression letters(QStringLiteral("[\\s,]+"));
    static const QRegularExpression words(QStringLiteral("[\\s,;]+"));
    const QString n = text.normalized(QString::NormalizationForm_C);
    const QString cased = c == Case::Upper ? n.toUpper() : n.toLower();
    QStringList out;
    for (const QString &p : cased.split(semicolons ? words : letters, Qt::SkipEmptyParts))
        if (const QString t = p.trimmed(); !t.isEmpty())
            out << t;
    return out;
}

// Counts by position, so correct and wrong always add up to the number expected. For A B C, the
// answer A C B gives 1 correct and 2 wrong, and B C gives 0 and 3. Missing pieces are wrong;
// surplus ones are not counted.
RecallScore scoreRecall(const QStringList &expected, const QStringList &pieces)
{
    RecallScore s;
    for (qsizetype p = 0; p < expected.size(); ++p)
        ++(p < pieces.size() && pieces[p] == expected[p] ? s.correct : s.wrong);
    return s;
}

const QStringList &latinLetters()
{
    static const QStringList l = QStringLiteral("A B C D E F G H J K L M N P Q R S T V X").split(u' ');
    return l;
}

const QStringList &cyrillicLetters()
{
    static const QStringList l =
        QString::fromUtf8("\u0410 \u0411 \u0412 \u0413 \u0414 \u0415 \u0416 \u0417 \u041a \u041b \u041c \u041d \u041f "
                          "\u0420 \u0421 \u0422 \u0424 \u0425 \u0426 \u0428")
            .split(u' ');
    return l;
}

const QStringList &lettersFor(const QString &language)
{
    // The sets by content language: Russian for a Russian interface.
    static const QHash<QString, QStringList> sets{{QStringLiteral("ru"), cyrillicLetters()},
                                                  {QStringLiteral("en"), latinLetters()}};
    const auto it = sets.constFind(contentLanguage(language, ContentRule::RussianForRussian));
    return it != sets.constEnd() ? *it : latinLetters();
}

QString Equation::text() const
{
    return QStringLiteral("%1 %2 %3 = %4").arg(a).arg(QChar(plus ? u'+' : u'-')).arg(b).arg(shown);
}

Equation drawEquation(RandomSource &random)
{
    Equation e;
    e.a = 1 + random.index(9);
    e.b = 1 + random.index(9);
    e.plus = random.next() < 0.5;
    e.result = e.plus ? e.a + e.b : e.a - e.b;
    e.shown = e.result;
    // In about half the draws the shown result is moved up or down by at least one, so a moved
    // result never equals the true one. Results can be negative: 3 - 7 is -4, and an offset of 2
    // shows -6 or -2.
    if (random.next() >= 0.5) {
        const int off = 1 + random.index(3);
        e.shown = e.result + (random.next() < 0.5 ? -off : off);
    }
    return e;
}

void RunTimes::startTimes(std::function<void()> changed)
{
    stopTimes();
    m_startMs = m_clock.nowMs();
    m_elapsed = 0;
    m_tick = m_timers.repeat(kElapsedTickMs, [this, changed = std::move(changed)] {
        m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
        if (changed)
            changed();
    });
}

// Takes a last reading, as the time may have run on since the latest tick: stopping at 12340 ms
// stores 12.34, not 12.3. This happens only while the tick is live, so a second call leaves the
// final time unchanged.
void RunTimes::stopTimes()
{
    if (m_tick) {
        m_timers.cancel(m_tick);
        m_elapsed = double(m_clock.nowMs() - m_startMs) / 1000.0;
    }
    m_tick = 0;
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
}

// Drops the earlier stamp first, or its frame could overwrite the onset of what is shown now.
// Until the frame is stamped, the clock's now serves as the onset.
void RunTimes::stampOnset()
{
    if (m_stamp && m_onsets)
        m_onsets->cancelStamp(m_stamp);
    m_stamp = 0;
    m_onsetMs = m_clock.nowMs();
    if (m_onsets)
        m_stamp = m_onsets->stampNextFrame([this](qint64 at) {
            m_stamp = 0;
            m_onsetMs = at;
        });
}

rt::TrialRow RunTimes::row(int trial, const QString &condition, const QString &stimulus, const QString &want,
                           const QString &got, bool correct, qint64 atMs) const
{
    rt::TrialRow r;
    r.trial = trial;
    r.condition = condition;
    r.stimulus = stimulus;
    r.correctResponse = want;
    r.response = got;
    r.correct = correct;
    r.onsetMs = m_onsetMs - m_startMs;
    // An answer whose time lies before the stamped frame counts as 0, not as a negative wait.
    r.rtMs = double(std::max<qint64>(0, atMs - m_onsetMs));
    return r;
}

// --- operation span -------------------------------------------------------

OspanEngine::OspanEngine(TimerHost &timers, MonotonicClock &clock, RandomSource &random, rt::OnsetSource *onsets)
    : RunTimes(timers, clock, onsets), m_random(random)
{
}

void OspanEngine::changed()
{
    if (m_changed)
        m_changed();
}

// The pending steps change this engine's state, so they must go before a restart; a leftover one
// would add a letter to the new set.
void OspanEngine::cancel()
{
    for (int id : std::as_const(m_pending))
        m_timers.cancel(id);
    m_pending.clear();
    stopTimes();
}

void OspanEngine::start(int setSize, QStringList letters, std::function<void()> changedHook,
                        std::function<void()> finished)
{
    cancel();
    m_n = std::clamp(setSize, kMinSet, kMaxSet);
    m_letters = std::move(letters);
    m_changed = std::move(changedHook);
    m_finished = std::move(finished);
    m_trial = 0;
    m_hits = m_errors = 0;
    m_presented.clear();
    m_recall = {};
    m_log.clear();
    // Must precede showEquation(): startTimes() calls stopTimes(), which would cancel the stamp
    // just requested for the first equation.
    startTimes([this] { changed(); });
    showEquation();
}

void OspanEngine::showEquation()
{
    m_eq = drawEquation(m_random);
    m_mark.reset();
    m_stage = Stage::Equation;
    stampOnset();
    changed();
}

bool OspanEngine::judge(bool saysCorrect, qint64 atMs)
{
    // A set mark means this equation is already answered. Without that test a second press during
    // the mark would count twice and schedule a second letter.
    if (m_stage != Stage::Equation || m_mark)
        return false;
    const bool right = saysCorrect == m_eq.correct();
    ++(right ? m_hits : m_errors);
    m_mark = right;
    const auto verdict = [](bool yes) { return yes ? QStringLiteral("correct") : QStringLiteral("incorrect"); };
    m_log << row(m_trial + 1, QStringLiteral("equation:") + verdict(m_eq.correct()), m_eq.text(),
                 verdict(m_eq.correct()), verdict(saysCorrect), right, atMs);
    // The mark stays for 350 ms and the letter for 1100 ms, so the next equation comes 1450 ms
    // after the answer. With a set of 3, m_trial goes to 1 and 2, each bringing another equation,
    // and at 3 the recall opens.
    m_pending << m_timers.singleShot(kMarkMs, [this] {
        // A letter after the mark; letters may repeat within a set.
        m_presented << m_letters.value(m_random.index(int(m_letters.size())));
        m_mark.reset();
        m_stage = Stage::Letter;
        changed();
        m_pending << m_timers.singleShot(kLetterMs, [this] {
            ++m_trial;
            if (m_trial < m_n) {
                showEquation();
            } else {
                m_stage = Stage::Recall;
                stampOnset();
                changed();
            }
        });
    });
    changed();
    return true;
}

bool OspanEngine::check(const QString &text, qint64 atMs)
{
    if (m_stage != Stage::Recall)
        return false;
    const QStringList pieces = recallPieces(text, Case::Upper, false);
    m_recall = scoreRecall(m_presented, pieces);
    m_log << row(m_n + 1, QStringLiteral("recall"), m_presented.join(QString()), joinedPieces(m_presented),
                 joinedPieces(pieces), m_recall.wrong == 0, atMs);
    // Stops the clock before the finished hook, so that a record taken there holds the final time.
    cancel();
    m_stage = Stage::Done;
    changed();
    if (m_finished)
        m_finished();
    return true;
}

GameRecord OspanEngine::record() const
{
    GameRecord r;
    // With 3 of 4 letters in place and all 4 equations judged rightly, 300 + 120 - 50 gives 370.
    // The sum does not fall below 0. Wrong judgements lower the score but are kept in the details,
    // not in errors.
    r.score = std::max(0, 100 * m_recall.correct + 30 * m_hits - 50 * m_recall.wrong - 30 * m_errors);
    r.timeSeconds = elapsedSeconds();
    r.difficulty = difficultyFor(m_n);
    r.mode = QStringLiteral("%1-set").arg(m_n);
    r.errors = m_recall.wrong;
    r.details = QJsonObject{{QStringLiteral("math_hits"), m_hits},
                            {QStringLiteral("math_errors"), m_errors},
                            {QStringLiteral("letters"), m_presented.join(QString())}};
    return r;
}

// --- reading span ---------------------------------------------------------

ReadingSpanEngine::ReadingSpanEngine(TimerHost &timers, MonotonicClock &clock, RandomSource &random,
                                     rt::OnsetSource *onsets)
    : RunTimes(timers, clock, onsets), m_random(random)
{
}

void ReadingSpanEngine::changed()
{
    if (m_changed)
        m_changed();
}

void ReadingSpanEngine::cancel() { stopTimes(); }

void ReadingSpanEngine::start(int setSize, QList<Item> pool, std::function<void()> changedHook,
                              std::function<void()> finished)
{
    cancel();
    m_random.shuffle(pool);
    // A pool smaller than the set shortens it: size 5 with 3 sentences plays 3. With an empty pool
    // there is nothing to judge, and the play opens at the recall.
    m_n = int(std::min<qsizetype>(std::clamp(setSize, kMinSet, kMaxSet), pool.size()));
    m_items = pool.mid(0, m_n);
    m_changed = std::move(changedHook);
    m_finished = std::move(finished);
    m_trial = 0;
    m_judged = 0;
    m_recall = {};
    m_log.clear();
    m_stage = m_items.isEmpty() ? Stage::Recall : Stage::Reading;
    startTimes([this] { changed(); });
    stampOnset();
    changed();
}

// Brings the words to the same composed, lower-case form that recallPieces gives the typed ones;
// the comparison in scoreRecall is exact.
QStringList ReadingSpanEngine::expectedWords() const
{
    QStringList out;
    for (const Item &i : m_items)
        out << i.word.normalized(QString::NormalizationForm_C).toLower().trimmed();
    return out;
}

bool ReadingSpanEngine::judge(bool makesSense, qint64 atMs)
{
    if (m_stage != Stage::Reading)
        return false;
    // The index stays in range because the Reading stage ends as soon as m_trial reaches m_n, the
    // number of items.
    const Item &item = m_items[m_trial];
    const bool right = makesSense == item.ok;
    if (right)
        ++m_judged;
    const auto verdict = [](bool yes) { return yes ? QStringLiteral("sense") : QStringLiteral("nonsense"); };
    m_log << row(m_trial + 1, QStringLiteral("sentence:") + verdict(item.ok), item.sentence, verdict(item.ok),
                 verdict(makesSense), right, atMs);
    // No feedback: the next sentence, or the recall, at once.
    ++m_trial;
    if (m_trial >= m_n)
        m_stage = Stage::Recall;
    stampOnset();
    changed();
    return true;
}

// The same course as in the operation span, but in lower case and with semicolons as separators.
// The recall row is numbered m_n + 1, after the sentences.
bool ReadingSpanEngine::check(const QString &text, qint64 atMs)
{
    if (m_stage != Stage::Recall)
        return false;
    const QStringList pieces = recallPieces(text, Case::Lower, true);
    const QStringList want = expectedWords();
    m_recall = scoreRecall(want, pieces);
    m_log << row(m_n + 1, QStringLiteral("recall"), joinedPieces(want), joinedPieces(want), joinedPieces(pieces),
                 m_recall.wrong == 0, atMs);
    cancel();
    m_stage = Stage::Done;
    changed();
    if (m_finished)
        m_finished();
    return true;
}

GameRecord ReadingSpanEngine::record() const
{
    GameRecord r;
    // Wrong judgements earn nothing but cost nothing, unlike in the operation span: 3 of 4 words
    // and 3 right judgements give 300 + 90 - 50 = 340.
    r.score = std::max(0, 100 * m_recall.correct + 30 * m_judged - 50 * m_recall.wrong);
    r.timeSeconds = elapsedSeconds();
    r.difficulty = difficultyFor(m_n);
    r.mode = QStringLiteral("%1-set").arg(m_n);
    r.errors = m_recall.wrong;
    r.details = QJsonObject{{QStringLiteral("judgments"), m_judged},
                            {QStringLiteral("recalled"), m_recall.correct},
                            {QStringLiteral("expected"), expectedWords().join(u' ')}};
    return r;
}

} // namespace kelvara::cspan
