/*
 * Turns the chosen mode, target language and pair count into a round of word pairs, and the links
 * made into a result. The options are read from the route in ready() and changed by the three
 * rows, and refresh() then redraws those rows. A round runs in order: buildMaterial() draws the
 * pairs to study, beginReconstruction() hands them to the board, and each selection is judged
 * there until saveResult() writes the record. The study list comes from m_pairs, while both
 * columns of the reconstruction come from m_check.
 */
#include "wordpairssession.h"
#include "core/i18n.h"
#include "data/catalogue.h"
#include "data/vocabulary.h"

namespace kelvara {

namespace {
// Kept in ascending order: ready() takes the first and the last as the limits of a route's count.
const QList<int> kCounts{5, 10, 15, 20};
const QString kRandom = QStringLiteral("random");
const QString kTranslation = QStringLiteral("translation");
} // namespace

WordPairsSession::WordPairsSession(QObject *parent) : StudySession(parent)
{
    // A choice changes only the settings and the rows. The pairs already drawn stay as they are
    // until buildMaterial() runs again.
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_translation = id == kTranslation;
        refresh();
    });
    connect(&m_targets, &OptionModel::chosen, this, [this](const QString &id) {
        m_target = id;
        refresh();
    });
    connect(&m_counts, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that is no number becomes 0, which is not in the list, so the count in use stays.
        if (kCounts.contains(id.toInt()))
            m_count = id.toInt();
        refresh();
    });
}

void WordPairsSession::ready()
{
    // Any mode but translation plays random pairs; a count from the row's
    // least to its most (a programme's 6 included), else the default.
    m_translation = presetStr(QStringLiteral("mode"), kRandom) == kTranslation;
    m_count = presetNumIn(QStringLiteral("pairCount"), kCounts.first(), kCounts.last(), 10);
    m_target = presetStr(QStringLiteral("targetLang"));
    refresh();
}

// m_target holds the wish as it was given and is resolved on each read. With German as the
// interface language an unknown target becomes English; with English, English itself becomes
// Spanish.
QString WordPairsSession::target() const { return data::vocabulary::targetFor(language(), m_target); }
QString WordPairsSession::baseName() const { return languageName(language()); }
QString WordPairsSession::targetName() const { return languageName(target()); }

void WordPairsSession::refresh()
{
    m_modes.setOptions({{kRandom, QStringLiteral("label_random_pairs"), {}, {}, true, false, !m_translation},
                        {kTranslation, QStringLiteral("label_translation"), {}, {}, true, false, m_translation}});
    m_targets.setOptions(targetLanguageRow(language(), target()));
    m_targets.setShown(m_translation);
    m_counts.setOptions(countRow(kCounts, m_count));
    emit optionsChanged();
}

void WordPairsSession::buildMaterial()
{
    // The list's size, not m_count, is what the total and the record go by later.
    m_pairs = m_translation ? memorise::translationPairs(language(), target(), m_count, random())
                            : memorise::randomPairs(data::Catalogue::builtIn().wordsFor(language()), m_count, random());
    // Empties the board, so that the errors and matches of an earlier round do not show while the
    // new pairs are studied.
    m_check = {};
}

void WordPairsSession::beginReconstruction() { m_check.reset(m_pairs, random()); }

QVariantList WordPairsSession::pairList() const
{
    QVariantList out;
    for (const auto &p : m_pairs)
        out.append(QVariantMap{{QStringLiteral("left"), p.left}, {QStringLiteral("right"), p.right}});
    return out;
}

QVariantList WordPairsSession::leftWords() const
{
    QVariantList out;
    // A left word's row is also its pair's id: selectLeft() takes a row, and demoChoice() passes
    // it an id. The two must stay equal.
    for (const auto &p : m_check.pairs())
        out.append(QVariantMap{{QStringLiteral("text"), p.left},
                               {QStringLiteral("matched"), m_check.isMatched(p.id)},
                               {QStringLiteral("selected"), m_check.selectedLeft() == p.id}});
    return out;
}

QVariantList WordPairsSession::rightWords() const
{
    QVariantList out;
    for (int i = 0; i < m_check.rights().size(); ++i) {
        const auto &p = m_check.rights()[i];
        // Matched goes by the pair's id, but selected goes by the row, since the right column has
        // its own order.
        out.append(QVariantMap{{QStringLiteral("text"), p.right},
                               {QStringLiteral("matched"), m_check.isMatched(p.id)},
                               {QStringLiteral("selected"), m_check.selectedRight() == i}});
    }
    return out;
}

void WordPairsSession::selectLeft(int index)
{
    if (stage() != QLatin1String("check"))
        return;
    // Read before the call, which may change the selection; a wrong link has to name both of its
    // words.
    const int right = m_check.selectedRight();
    judged(m_check.selectLeft(index), index, right);
}

void WordPairsSession::selectRight(int index)
{
    if (stage() != QLatin1String("check"))
        return;
    const int left = m_check.selectedLeft();
    judged(m_check.selectRight(index), left, index);
}

void WordPairsSession::judged(memorise::PairsCheck::Outcome outcome, int left, int right)
{
    // An ignored choice changes nothing on the board, so nothing is announced.
    if (outcome == memorise::PairsCheck::Outcome::Ignored)
        return;
    if (outcome == memorise::PairsCheck::Outcome::Wrong)
        emit wrongLink(left, right);
    boardMoved();
}

void WordPairsSession::demoChoice()
{
    // The first pair still open, then its right word.
    for (const auto &p : m_check.pairs())
        if (!m_check.isMatched(p.id)) {
            // One choice a call: the first call selects the left word and returns, and the next
            // finds it selected and links the right one. Five pairs without errors take ten calls.
            if (m_check.selectedLeft() != p.id) {
                selectLeft(p.id);
                return;
            }
            for (int i = 0; i < m_check.rights().size(); ++i)
                if (m_check.rights()[i].right == p.right) {
                    selectRight(i);
                    return;
                }
        }
}

void WordPairsSession::saveResult(double studySeconds, double totalSeconds)
{
    // The time recorded is the total with the penalties: 62.3 seconds of study and 3 errors give
    // 107.3.
    Q_UNUSED(studySeconds)
    const int n = int(m_pairs.size());
    const int errors = m_check.errors();
    GameRecord r;
    // Falls below zero when there are more errors than pairs; 5 pairs and 7 errors give -2.
    r.score = n - errors;
    r.timeSeconds = totalSeconds;
    r.difficulty = QStringLiteral("%1 pairs").arg(n);
    r.errors = errors;
    r.details = QJsonObject{{QStringLiteral("hits"), n - errors},
                            {QStringLiteral("errors"), errors},
                            {QStringLiteral("pair_count"), n},
                            {QStringLiteral("mode"), m_translation ? kTranslation : kRandom}};
    if (m_translation) {
        // For example "10 pairs · ru→en". The target is the resolved one, so the record names the
        // language played and not the one asked for.
        r.difficulty += QStringLiteral(" · %1→%2").arg(language(), target());
        r.details.insert(QStringLiteral("base_lang"), language());
        r.details.insert(QStringLiteral("target_lang"), target());
    }
    finish(r, ResultFigure::scoreTimeErrors(r));
}

} // namespace kelvara
