/*
 * Maps a game type to the detail keys that its saved record needs, and turns a key's type into
 * text. The table is written out in code, built on the first lookup and left unchanged afterwards,
 * which is why callers can be handed pointers into it. Game types and keys match by exact
 * spelling, including case.
 */
#include "detailsschema.h"
#include <QHash>

namespace kelvara::data {

namespace {
using T = DetailType;

// Shorthand for the common row in which each key is a plain number. Rows with another type spell
// out their pairs or append to the result.
QList<DetailKey> nums(std::initializer_list<const char *> keys)
{
    QList<DetailKey> out;
    for (const char *k : keys)
        out.append({QString::fromLatin1(k), T::Number});
    return out;
}

const QHash<QString, QList<DetailKey>> &table()
{
    static const QHash<QString, QList<DetailKey>> t = [] {
        QHash<QString, QList<DetailKey>> m;
        m.insert("flanker", nums({"mean_rt", "flanker_effect_ms"}));
        m.insert("switching_task", nums({"mean_rt", "switch_cost_ms"}));
        m.insert("posner", nums({"mean_rt", "validity_effect_ms"}));
        m.insert("ant", nums({"mean_rt", "alerting_ms", "orienting_ms", "executive_ms"}));
        m.insert("iowa", nums({"adv_minus_disadv", "last_block_adv", "final_bank"}));
        m.insert("bart", nums({"adj_avg_pumps", "total_balloons", "popped_count"}));
        m.insert("wcst", nums({"perseverative"}));
        m.insert("corsi", nums({"span"}));
        m.insert("spatial_span", nums({"span"}));
        // The key may be absent or empty of a number only through its own type, so this row can't
        // use nums(), which marks each key as Number.
        m.insert("digit_span", {{"maxSpan", T::OptionalNumber}});
        m.insert("ospan", nums({"math_hits", "math_errors"}));
        m.insert("reading_span", nums({"recalled"}));
        m.insert("tower_london", nums({"extra_moves", "optimal_moves"}));
        m.insert("sdmt", nums({"rate_per_min"}));
        m.insert("stop_signal", nums({"hits", "correct_stops", "mean_rt"}));
        m.insert("stroop_emotional", nums({"mean_rt", "interference_threat_ms", "interference_positive_ms"}));
        m.insert("visual_search", nums({"mean_rt", "n_distractors"}));
        // Spelling differs between rows: correctRej here, correctRejections for n_back. Neither
        // name finds the other, so a key can only be renamed together with the code that writes
        // it.
        m.insert("go_no_go", nums({"hits", "misses", "falseAlarms", "correctRej"}));
        m.insert("picture_pairs", nums({"moves", "optimal"}));
        m.insert("hanoi", nums({"moves", "optimal"}));
        m.insert("memory_matrix", nums({"finalRound"}));
        m.insert("math_sprint", nums({"correct", "bestStreak"}));
        m.insert("choice_rt", nums({"hits", "mean_rt"}));
        m.insert("stroop", nums({"hits", "errors", "mean_rt_congruent", "mean_rt_incongruent", "interference_ms"}));
        m.insert("schulte_table", nums({"hits", "errors", "total_cells", "mean_rt_per_cell"}));
        m.insert("n_back", nums({"hits", "misses", "falseAlarms", "correctRejections", "d_prime", "hit_rate",
                                 "false_alarm_rate"}));
        m.insert("targets", nums({"hits", "mean_rt", "std_rt"}));
        m.insert("mental_rotation", nums({"hits", "errors", "mean_rt", "angle_response_slope"}));
        m.insert("cpt", nums({"hits", "omission_errors", "commission_errors", "n_targets", "n_nontargets", "mean_rt",
                              "rt_std", "rt_variability", "vigilance_decrement"}));
        m.insert("prl", nums({"hits", "errors", "n_trials", "n_reversals", "reversal_errors", "perseverative_errors",
                              "win_stay_rate", "lose_shift_rate", "mean_post_reversal_acc", "accuracy", "final_bank"}));
        // Seven numbers from nums() and then one string, so the finished row has eight keys.
        auto fluency = nums({"word_count", "repetitions", "wrong_letter", "too_short", "mean_inter_word_sec",
                             "first_half_count", "second_half_count"});
        fluency.append({QStringLiteral("letter"), T::String});
        m.insert("phonemic_fluency", fluency);
        m.insert("story_recall",
                 nums({"n_keywords", "immediate_recall_count", "delayed_recall_count", "immediate_recall_pct",
                       "delayed_recall_pct", "retention_rate", "distractor_score"}));
        m.insert("rmet", nums({"hits", "errors", "n_trials", "accuracy", "mean_rt"}));
        m.insert("mnemonics", {{"hits", T::OptionalNumber}, {"errors", T::OptionalNumber}});
        // Nine games share one row of two keys. Inserting a type that already has a row replaces
        // that row, so a game that comes to need more keys must leave this loop; a fuller row
        // placed above would be overwritten here.
        for (const char *g : {"anagrams", "counter", "find_differences", "number_bonds", "pattern", "proofreading",
                              "set_game", "trail_making", "word_pairs"})
            m.insert(g, nums({"hits", "errors"}));
        m.insert("sudoku", nums({"errors"}));
        return m;
    }();
    return t;
}
} // namespace

// Null means that the type has no row, as with "simon" or "eye_gym", and callers must test for it.
// Otherwise the pointer leads into the static table and stays valid.
const QList<DetailKey> *detailsSchema(const QString &gameType)
{
    const auto &t = table();
    auto it = t.constFind(gameType);
    return it == t.constEnd() ? nullptr : &it.value();
}

QString detailTypeName(DetailType t)
{
    // There is no default label, so a compiler can warn when a new enumerator lacks its case. A
    // value outside the enum ends in the empty string below.
    switch (t) {
    case T::Number:
        return QStringLiteral("number");
    case T::String:
        return QStringLiteral("string");
    case T::OptionalNumber:
        return QStringLiteral("optional_number");
    case T::Array:
        return QStringLiteral("array");
    }
    return {};
}

} // namespace kelvara::data
