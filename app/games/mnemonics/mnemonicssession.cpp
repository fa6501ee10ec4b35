/*
 * Runs a memory game on a list of words or numbers that has to be put back in order. The chosen
 * mode and count feed buildMaterial(), which makes the items; beginReconstruction() then hands
 * them to the order check, and pick() passes choices to it. saveResult() reads the errors from the
 * same check, so it must run before new material clears it.
 */
#include "mnemonicssession.h"
#include "data/catalogue.h"

namespace kelvara {

namespace {
const QList<int> kCounts{10, 20, 30};
const QString kWords = QStringLiteral("words");
const QString kNumbers = QStringLiteral("numbers");
} // namespace

MnemonicsSession::MnemonicsSession(QObject *parent) : StudySession(parent)
{
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_numbers = id == kNumbers;
        refresh();
    });
    connect(&m_counts, &OptionModel::chosen, this, [this](const QString &id) {
        // Text that isn't a number converts to 0, which isn't a listed count, so the old count
        // stays.
        if (kCounts.contains(id.toInt()))
            m_count = id.toInt();
        refresh();
    });
}

void MnemonicsSession::ready()
{
    // A mode or a count off the rows plays the default.
    m_numbers = presetStr(QStringLiteral("mode"), kWords) == kNumbers;
    const int n = presetNum(QStringLiteral("itemCount"), 10);
    m_count = kCounts.contains(n) ? n : 10;
    refresh();
}

void MnemonicsSession::refresh()
{
    m_modes.setOptions({{kWords, QStringLiteral("label_words"), {}, {}, true, false, !m_numbers},
                        {kNumbers, QStringLiteral("catVocab_numbers"), {}, {}, true, false, m_numbers}});
    m_counts.setOptions(countRow(kCounts, m_count));
    emit optionsChanged();
}

// Words keep two columns at any length. Numbers use 2 for 10 items, 3 for 20 and 4 for 30.
int MnemonicsSession::columns() const
{
    if (!m_numbers || m_items.size() <= 10)
        return 2;
    return m_items.size() <= 20 ? 3 : 4;
}

void MnemonicsSession::buildMaterial()
{
    m_items = m_numbers ? memorise::numberItems(m_count, random())
                        : memorise::wordItems(data::Catalogue::builtIn().wordsFor(language()), m_count, random());
    // Clears the picks and errors of an earlier round, since the check is filled only when
    // reconstruction begins.
    m_check = {};
}

void MnemonicsSession::beginReconstruction() { m_check.reset(m_items, random()); }

QVariantList MnemonicsSession::shuffled() const
{
    QVariantList out;
    for (int i = 0; i < m_check.shuffled().size(); ++i)
        out.append(QVariantMap{{QStringLiteral("text"), m_check.shuffled()[i]},
                               {QStringLiteral("pick"), m_check.pickNumber(i)}});
    return out;
}

// A choice counts in the check stage alone. An ignored pick changes nothing, while a wrong one is
// signalled and, like a right one, still moves the board on.
void MnemonicsSession::pick(int index)
{
    if (stage() != QLatin1String("check"))
        return;
    const auto outcome = m_check.pick(index);
    if (outcome == memorise::OrderCheck::Outcome::Ignored)
        return;
    if (outcome == memorise::OrderCheck::Outcome::Wrong)
        emit wrongPick(index);
    boardMoved();
}

// Takes the item due next, found by the number already picked, and looks for its text among the
// shuffled ones. Requiring pick number 0 passes over a tile already used, should the same text
// occur twice.
void MnemonicsSession::demoChoice()
{
    const QString next = m_items.value(m_check.picked());
    for (int i = 0; i < m_check.shuffled().size(); ++i)
        if (m_check.shuffled()[i] == next && m_check.pickNumber(i) == 0) {
            pick(i);
            return;
        }
}

void MnemonicsSession::saveResult(double studySeconds, double totalSeconds)
{
    Q_UNUSED(studySeconds)
    const int n = int(m_items.size());
    const int errors = m_check.errors();
    const QString mode = m_numbers ? kNumbers : kWords;
    GameRecord r;
    // Each error costs one point: 10 items with 2 errors score 8, which is also stored as the
    // hits. The study time isn't part of the record.
    r.score = n - errors;
    r.timeSeconds = totalSeconds;
    r.difficulty = QStringLiteral("%1 %2").arg(n).arg(mode);
    r.mode = mode;
    r.errors = errors;
    r.details = QJsonObject{
        {QStringLiteral("hits"), n - errors}, {QStringLiteral("errors"), errors}, {QStringLiteral("item_count"), n}};
    finish(r, ResultFigure::scoreTimeErrors(r));
}

} // namespace kelvara
