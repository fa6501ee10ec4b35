/*
 * Holds the fixed list of game ids and hands out a reference to it, so a caller that wants to
 * reorder or filter it works on a copy.
 */
#include "games.h"

namespace kelvara::data {

// The order matters: filterAllowedGames() walks this list and keeps its sequence, so moving an id
// moves the game in its result. An id that is absent here stays out of that result even if a
// profile lists it, and one entered twice would appear twice.
const QStringList &gameIds()
{
    // Ids are compared as exact text, for example picture_pairs in isGameAllowed() and the row
    // names of detailsSchema(), so a rename has to be carried through there too.
    static const QStringList ids = {
        QStringLiteral("schulte_table"), QStringLiteral("proofreading"), QStringLiteral("find_differences"),
        QStringLiteral("eye_gym"), QStringLiteral("goods_sort"), QStringLiteral("word_pairs"),
        QStringLiteral("vocab_srs"), QStringLiteral("semantic_sort"), QStringLiteral("cloze"),
        QStringLiteral("lexical_decision"), QStringLiteral("mnemonics"), QStringLiteral("n_back"),
        QStringLiteral("digit_span"), QStringLiteral("memory_matrix"), QStringLiteral("picture_pairs"),
        QStringLiteral("reading_span"), QStringLiteral("corsi"), QStringLiteral("ospan"),
        QStringLiteral("spatial_span"), QStringLiteral("span_group"), QStringLiteral("hanoi"),
        QStringLiteral("sudoku"), QStringLiteral("anagrams"), QStringLiteral("pattern"),
        QStringLiteral("set_game"), QStringLiteral("mental_rotation"), QStringLiteral("tower_london"),
        QStringLiteral("attention_conflict"), QStringLiteral("inhibition"), QStringLiteral("stroop"),
        QStringLiteral("go_no_go"), QStringLiteral("stop_signal"), QStringLiteral("trail_making"),
        QStringLiteral("switching_task"), QStringLiteral("wcst"), QStringLiteral("flanker"),
        QStringLiteral("stroop_emotional"), QStringLiteral("bart"), QStringLiteral("iowa"),
        QStringLiteral("prl"), QStringLiteral("counter"), QStringLiteral("math_sprint"),
        QStringLiteral("number_bonds"), QStringLiteral("targets"), QStringLiteral("choice_rt"),
        QStringLiteral("visual_search"), QStringLiteral("sdmt"), QStringLiteral("posner"),
        QStringLiteral("ant"), QStringLiteral("cpt"), QStringLiteral("phonemic_fluency"),
        QStringLiteral("story_recall"), QStringLiteral("rmet"), QStringLiteral("simon"),
    };
    return ids;
}

} // namespace kelvara::data
