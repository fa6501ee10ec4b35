#pragma once
// Card sorting: each card is sorted onto one of four reference cards by a
// hidden rule (colour, shape or count) learnt from right/wrong feedback;
// after six right sorts in a row the rule changes without notice. A wrong
// sort that still follows the previous rule right after a change is
// perseverative.
#include "core/choiceplay.h"
#include "core/gamerecord.h"
#include "core/rtkit.h"
#include "core/seams.h"
#include <array>
#include <functional>
#include <optional>

namespace kelvara::wcst {

enum class Rule { Color, Shape, Count };
QString ruleId(Rule r);

// Colours R, G, B, Y and shapes circle, triangle, square, star by index;
// counts 1 to 4.
inline constexpr const char *kColors[] = {"R", "G", "B", "Y"};
inline constexpr const char *kShapes[] = {"circle", "triangle", "square", "star"};
inline constexpr int kFeedbackMs = 600;
inline constexpr int kRunToChange = 6;
inline constexpr int kDefaultTrials = 40;

struct Card {
    int color = 0;
    int shape = 0;
    int count = 1;
    bool operator==(const Card &) const = default;
    // "R triangle 1"
    QString text() const;
};
// The four reference cards, left to right.
const std::array<Card, 4> &referenceCards();
bool matches(const Card &card, const Card &reference, Rule rule);

// One sort as the usual scoring of the test reads it: the rule in force and
// which of the three rules the chosen reference card fits.
struct Sort {
    Rule rule = Rule::Color;
    std::array<bool, 3> fits{};
    bool right() const { return fits[int(rule)]; }
};

// The test's usual scores beside the game's own perseverative count.
struct StandardScores {
    // Runs of six right sorts in a row (each changes the rule).
    int categoriesCompleted = 0;
    // The sort (1-based) that completed the first category; none when no
    // category was completed.
    std::optional<int> trialsToFirstCategory;
    // Sorts that fit the perseverated-to rule, right or wrong, and the
    // wrong ones among them.
    int perseverativeResponses = 0;
    int perseverativeErrors = 0;
    // Errors after five or more right sorts in a row, before the run
    // completed its category.
    int failuresToMaintainSet = 0;
};
StandardScores standardScores(const QList<Sort> &sorts);

class Engine {
public:
    Engine(TimerHost &timers, MonotonicClock &clock, RandomSource &random);

    void start(int trials, std::function<void()> changed, std::function<void()> finished);
    void cancel() { m_play.cancel(); }
    // Sorts the current card onto reference card 0 to 3; false while the
    // last sort's feedback is shown.
    bool sort(int reference, qint64 atMs);

    int trials() const { return m_trials; }
    int trial() const { return m_trial; }
    const Card &card() const { return m_card; }
    Rule rule() const { return m_rule; }
    std::optional<Rule> previousRule() const { return m_previous; }
    bool shifted() const { return m_shift; }
    int correct() const { return m_correct; }
    int errors() const { return m_errors; }
    int perseverative() const { return m_perseverative; }
    // The reference card of the feedback on screen (-1: none) and whether
    // that sort was right.
    int feedbackReference() const { return m_feedbackRef; }
    bool feedbackRight() const { return m_feedbackRight; }
    bool running() const { return m_play.running(); }
    double elapsedSeconds() const { return m_play.elapsedSeconds(); }
    double score() const;
    GameRecord record() const;
    // One row per sort: the rule, the card, the reference card the rule
    // asks for and the one chosen (1 to 4), and "perseverative" when so.
    const QList<rt::TrialRow> &log() const { return m_log; }

private:
    Card drawCard();
    void afterFeedback();
    ChoicePlay m_play;
    RandomSource &m_random;
    int m_trials = kDefaultTrials;
    int m_trial = 0;
    Card m_card;
    Rule m_rule = Rule::Color;
    std::optional<Rule> m_previous;
    bool m_shift = false;
    int m_correct = 0;
    int m_errors = 0;
    int m_perseverative = 0;
    int m_inARow = 0;
    int m_feedbackRef = -1;
    bool m_feedbackRight = false;
    QList<rt::TrialRow> m_log;
    QList<Sort> m_sorts;
};

} // namespace kelvara::wcst
