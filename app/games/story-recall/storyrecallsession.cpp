/*
 * Runs a play as a chain of stages: reading, arithmetic, recall, arithmetic, recall, then one
 * saved record. enter() starts each stage and replaces the countdown timer. countdownOver() picks
 * the next stage when the time is up or the player is ready, while done() moves on from a recall,
 * which has no countdown. The first recall's count is kept until ended() scores both together.
 */
#include "storyrecallsession.h"

namespace kelvara {

QString StoryRecallSession::stage() const
{
    switch (m_stage) {
    case Stage::Reading:
        return QStringLiteral("reading");
    case Stage::Distractor1:
        return QStringLiteral("distractor1");
    case Stage::Recall1:
        return QStringLiteral("recall1");
    case Stage::Distractor2:
        return QStringLiteral("distractor2");
    case Stage::Recall2:
        return QStringLiteral("recall2");
    case Stage::None:
        break;
    }
    return {};
}

// Empty in the other stages, so the story cannot be read again during a recall.
QString StoryRecallSession::text() const { return m_stage == Stage::Reading ? m_story.text : QString(); }

int StoryRecallSession::remaining() const
{
    if (m_tick < 0)
        return 0;
    // Only whole elapsed seconds count: a 30 s stage shows 30 up to 999 ms, 29 from 1000 ms and 0
    // from 30000 ms.
    const qint64 elapsed = (services().clock->nowMs() - m_phaseStart) / 1000;
    return int(std::max<qint64>(0, m_seconds - elapsed));
}

QString StoryRecallSession::problemText() const
{
    if (m_stage != Stage::Distractor1 && m_stage != Stage::Distractor2)
        return {};
    // Any operator other than plus is shown as the typographic minus sign, not as a hyphen.
    const QString op = m_problem.op == u'+' ? QStringLiteral("+") : QStringLiteral("−");
    return QStringLiteral("%1 %2 %3 = ?").arg(m_problem.a).arg(op).arg(m_problem.b);
}

void StoryRecallSession::beginPlay()
{
    const QList<data::stories::Story> all = data::stories::inLanguage(data::stories::storyLanguageFor(language()));
    // With no story for the language an empty one is used, which avoids indexing an empty list.
    m_story = all.isEmpty() ? data::stories::Story{} : all[random().index(int(all.size()))];
    m_distractorScore = 0;
    m_immediate = 0;
    m_immediateText.clear();
    enter(Stage::Reading, m_story.readSeconds);
}

void StoryRecallSession::abandonPlay()
{
    // Without this the repeating timer would go on firing after the play was left.
    if (m_tick >= 0)
        timers().cancel(m_tick);
    m_tick = -1;
    m_stage = Stage::None;
    emit stageChanged();
}

// The old timer is cancelled first, because only one timer id is kept. Stage, length and start
// time are set before the new timer exists, since its callback reads them. With 0 seconds no timer
// is made, and the stage waits for the player.
void StoryRecallSession::enter(Stage s, int seconds)
{
    if (m_tick >= 0)
        timers().cancel(m_tick);
    m_tick = -1;
    m_stage = s;
    m_seconds = seconds;
    m_phaseStart = clock().nowMs();
    // The countdown is checked every 200 ms. When it runs out, countdownOver() leads back into
    // enter(), which cancels this same timer from inside its own callback.
    if (seconds > 0)
        m_tick = timers().repeat(200, [this] {
            emit clockChanged();
            if (remaining() <= 0)
                countdownOver();
        });
    if (s == Stage::Distractor1 || s == Stage::Distractor2)
        newProblem();
    emit stageChanged();
    emit clockChanged();
}

void StoryRecallSession::countdownOver()
{
    switch (m_stage) {
    case Stage::Reading:
        enter(Stage::Distractor1, kFirstDistractor);
        break;
    case Stage::Distractor1:
        enter(Stage::Recall1, 0);
        break;
    case Stage::Distractor2:
        enter(Stage::Recall2, 0);
        break;
    default:
        break;
    }
}

void StoryRecallSession::newProblem()
{
    m_problem = story::problem(random());
    emit problemChanged();
}

void StoryRecallSession::answer(const QString &typed)
{
    if (phase() != Playing || (m_stage != Stage::Distractor1 && m_stage != Stage::Distractor2))
        return;
    // The score goes up before newProblem(), whose problemChanged signal also announces the score.
    // A wrong or empty answer changes only the problem.
    if (story::isRight(m_problem, typed))
        ++m_distractorScore;
    newProblem();
}

void StoryRecallSession::readyToRecall()
{
    // Reading is left out, so the story cannot be cut short.
    if (phase() == Playing && (m_stage == Stage::Distractor1 || m_stage == Stage::Distractor2))
        countdownOver();
}

void StoryRecallSession::done(const QString &recall)
{
    if (phase() != Playing)
        return;
    if (m_stage == Stage::Recall1) {
        m_immediateText = recall;
        m_immediate = story::recalledCount(recall, m_story.keywords);
        enter(Stage::Distractor2, kSecondDistractor);
    } else if (m_stage == Stage::Recall2) {
        ended(story::recalledCount(recall, m_story.keywords));
    }
}

bool StoryRecallSession::demoStep()
{
    if (phase() != Playing)
        return false;
    switch (m_stage) {
    case Stage::Distractor1:
    case Stage::Distractor2:
        // The demonstration answers correctly at scores 0 and 1 and leaves the distractor at 2.
        // The score is not reset between the two distractors, so the second one is left on its
        // first step.
        if (m_distractorScore % 3 == 2) {
            readyToRecall();
        } else {
            answer(QString::number(m_problem.answer()));
        }
        return true;
    case Stage::Recall1:
    case Stage::Recall2:
        // A demonstration recalls the story itself.
        done(m_story.text);
        return true;
    default:
        return false; // reading: the countdown runs
    }
}

// Closes the play with the second recall's count. With 10 keywords, 6 recalled at first and 5
// later, the score is 50 × 11 = 550 and the errors are 10 - 5 = 5, so the first recall does not
// affect the errors.
void StoryRecallSession::ended(int delayed)
{
    if (m_tick >= 0)
        timers().cancel(m_tick);
    m_tick = -1;
    m_stage = Stage::None;
    emit stageChanged();
    const int k = int(m_story.keywords.size());
    const story::Measures m = story::measures(k, m_immediate, delayed);
    GameRecord r;
    r.score = std::round(50.0 * (m_immediate + delayed));
    r.timeSeconds = 0;
    r.difficulty = QStringLiteral("medium");
    r.mode = QStringLiteral("standard");
    r.errors = k - delayed;
    r.details = QJsonObject{{QStringLiteral("n_keywords"), k},
                            {QStringLiteral("immediate_recall_count"), m_immediate},
                            {QStringLiteral("delayed_recall_count"), delayed},
                            {QStringLiteral("immediate_recall_pct"), m.immediatePct},
                            {QStringLiteral("delayed_recall_pct"), m.delayedPct},
                            {QStringLiteral("retention_rate"), m.retention},
                            {QStringLiteral("distractor_score"), m_distractorScore}};
    finish(r, ResultFigure::scoreTimeErrors(r, false));
}

} // namespace kelvara
