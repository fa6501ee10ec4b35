// The memorisation scheme of word pairs and mnemonics: the material, the
// two reconstructions and the penalty.
#include "core/memorise.h"
#include "data/vocabulary.h"
#include "support/virtualtime.h"
#include <QSet>
#include <gtest/gtest.h>

using namespace kelvara;
using namespace kelvara::memorise;

TEST(Memorise, MaterialFromTheListsAndTheVocabulary)
{
    test::SeededRandom random(11);
    const QStringList words{"a", "b", "c", "d", "e", "f"};
    // Pairs take consecutive words of the shuffle; never more than the list holds.
    const QList<Pair> pairs = randomPairs(words, 20, random);
    ASSERT_EQ(pairs.size(), 3);
    QSet<QString> used;
    for (int k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(pairs[k].id, k);
        used << pairs[k].left << pairs[k].right;
    }
    EXPECT_EQ(used.size(), 6);

    // Translation pairs: the same concept in both languages; Spanish and
    // Portuguese share casa, and such a pair stays.
    const QList<Pair> tr = translationPairs("es", "pt", 189, random);
    ASSERT_EQ(tr.size(), 189);
    bool sameWords = false;
    for (const Pair &p : tr) {
        const auto it = std::find_if(data::vocabulary::entries().begin(), data::vocabulary::entries().end(),
                                     [&](const auto &e) { return e.es == p.left; });
        ASSERT_NE(it, data::vocabulary::entries().end());
        EXPECT_EQ(it->pt, p.right);
        sameWords |= p.left == p.right;
    }
    EXPECT_TRUE(sameWords);

    // Numbers: distinct, two digits, in draw order; 0.999… gives 99.
    test::ScriptedRandom scripted({0.0, 0.0, 0.5, 0.9999});
    EXPECT_EQ(numberItems(3, scripted), QStringList({"10", "55", "99"}));
    const QStringList thirty = numberItems(30, random);
    EXPECT_EQ(QSet<QString>(thirty.begin(), thirty.end()).size(), 30);
    for (const QString &n : thirty)
        EXPECT_TRUE(n.toInt() >= 10 && n.toInt() <= 99) << qPrintable(n);
    EXPECT_EQ(numberItems(500, random).size(), 90);
    EXPECT_EQ(totalSeconds(62.3, 3), 107.3);
}

TEST(Memorise, PairsAreJudgedWhicheverColumnIsTappedFirst)
{
    test::SeededRandom random(5);
    PairsCheck check;
    check.reset({{0, "cat", "sun"}, {1, "door", "tree"}, {2, "milk", "road"}}, random);
    const auto rightOf = [&](const QString &w) {
        for (int i = 0; i < check.rights().size(); ++i)
            if (check.rights()[i].right == w)
                return i;
        return -1;
    };
    using O = PairsCheck::Outcome;
    EXPECT_EQ(check.selectRight(rightOf("tree")), O::Selected);
    EXPECT_EQ(check.selectLeft(1), O::Matched);
    EXPECT_EQ(check.selectLeft(0), O::Selected);
    EXPECT_EQ(check.selectRight(rightOf("road")), O::Wrong);
    EXPECT_EQ(check.errors(), 1);
    // A matched pair's words can no longer be chosen.
    EXPECT_EQ(check.selectLeft(1), O::Ignored);
    EXPECT_EQ(check.selectRight(rightOf("tree")), O::Ignored);
    EXPECT_EQ(check.selectLeft(0), O::Selected);
    EXPECT_EQ(check.selectRight(rightOf("sun")), O::Matched);
    EXPECT_FALSE(check.done());
    EXPECT_EQ(check.selectLeft(2), O::Selected);
    EXPECT_EQ(check.selectRight(rightOf("road")), O::Matched);
    EXPECT_TRUE(check.done());
    EXPECT_EQ(check.matched(), 3);
}

TEST(Memorise, OrderIsPickedInStudyOrder)
{
    test::SeededRandom random(9);
    OrderCheck check;
    check.reset({"10", "42", "77"}, random);
    const auto at = [&](const QString &item) { return int(check.shuffled().indexOf(item)); };
    using O = OrderCheck::Outcome;
    EXPECT_EQ(check.pick(at("10")), O::Right);
    // The third item while the second is expected: one error, not picked.
    EXPECT_EQ(check.pick(at("77")), O::Wrong);
    EXPECT_EQ(check.pickNumber(at("77")), 0);
    EXPECT_EQ(check.errors(), 1);
    EXPECT_EQ(check.pick(at("10")), O::Ignored);
    EXPECT_EQ(check.pick(at("42")), O::Right);
    EXPECT_EQ(check.pick(at("77")), O::Right);
    EXPECT_TRUE(check.done());
    EXPECT_EQ(check.pickNumber(at("42")), 2);
    EXPECT_EQ(check.errors(), 1);
}
