#include "pairssession.h"
#include "core/activeprofile.h"

namespace kelvara {

using namespace pairs;

namespace {
const QList<int> kPairChoices{6, 8, 10, 12};
const QList<int> kPreviewChoices{500, 1500, 3000};
QString levelKey(int pairs) { return QStringLiteral("%1 pairs").arg(pairs); }
} // namespace

PairsSession::PairsSession(QObject *parent) : GameSession(parent)
{
    connect(&m_modes, &OptionModel::chosen, this, [this](const QString &id) {
        m_game = id != QLatin1String("single");
        refreshOptions();
    });
    connect(&m_pairChoices, &OptionModel::chosen, this, [this](const QString &id) {
        const int n = id.toInt();
        if (kPairChoices.contains(n) && !isLevelLocked(levelKey(n)))
            m_pairs = n;
        refreshOptions();
    });
    connect(&m_previews, &OptionModel::chosen, this, [this](const QString &id) {
        if (kPreviewChoices.contains(id.toInt()))
            m_previewMs = id.toInt();
        refreshOptions();
    });
    connect(this, &GameSession::levelsChanged, this, [this] {
        if (!isPreset())
            while (m_pairs > kPairChoices.first() && isLevelLocked(levelKey(m_pairs)))
                m_pairs -= 2;
        refreshOptions();
    });
    refreshOptions();
}

void PairsSession::ready()
{
    const ActiveProfile *p = services().profile;
    m_theme = pictures::themeForProfile(p && p->profileId ? *p->profileId : QString());
    if (isPreset()) {
        // A preset plays one round with photo memory, its values when the
        // screen offers them.
        m_game = false;
        m_photo = true;
        const int n = presetNum(QStringLiteral("pairsCount"), 6);
        m_pairs = kPairChoices.contains(n) ? n : 6;
        const int ms = presetNum(QStringLiteral("previewMs"), 3000);
        m_previewMs = kPreviewChoices.contains(ms) ? ms : 3000;
    }
    loadLevels();
    refreshOptions();
}

void PairsSession::setPhotoMemory(bool on)
{
    if (m_photo == on)
        return;
    m_photo = on;
    refreshOptions();
}

void PairsSession::refreshOptions()
{
    m_modes.setOptions({
        {QStringLiteral("game"), QStringLiteral("pairsModeGame"), {}, {}, true, false, m_game},
        {QStringLiteral("single"), QStringLiteral("pairsModeSingle"), {}, {}, true, false, !m_game},
    });
    QList<Option> counts;
    for (int n : kPairChoices) {
        const bool locked = isLevelLocked(levelKey(n));
        counts.append({QString::number(n), {}, QString::number(n), {}, !locked, locked, n == m_pairs});
    }
    m_pairChoices.setOptions(counts);
    m_previews.setOptions({
        {QStringLiteral("500"), QStringLiteral("pairsPreview500"), {}, {}, true, false, m_previewMs == 500},
        {QStringLiteral("1500"), QStringLiteral("pairsPreview1500"), {}, {}, true, false, m_previewMs == 1500},
        {QStringLiteral("3000"), QStringLiteral("pairsPreview3000"), {}, {}, true, false, m_previewMs == 3000},
    });
    emit settingsChanged();
    emit stateChanged();
    emit startLabelChanged();
}

QVariantMap PairsSession::startLabel() const
{
    if (!m_game)
        return {};
    return {{QStringLiteral("key"), QStringLiteral("pairsPlayLevel")},
            {QStringLiteral("values"), QVariantMap{{QStringLiteral("level"), m_level}}}};
}

QVariantList PairsSession::cards() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (const Card &c : m_engine->cards())
        out.append(QVariantMap{{QStringLiteral("symbol"), c.symbol},
                               {QStringLiteral("up"), c.up},
                               {QStringLiteral("matched"), c.matched}});
    return out;
}

void PairsSession::beginPlay()
{
    if (!m_engine)
        m_engine.emplace(timers(), clock());
    // A game run always starts at level 1 with nothing won.
    m_level = 1;
    m_total = 0;
    m_banner = false;
    dealRound();
    startClockTicks([this] { emit clockChanged(); });
}

void PairsSession::dealRound()
{
    const int count = m_game ? levelPairs() : m_pairs;
    m_runPreviewMs = m_game ? pairs::levelPreviewMs(m_level) : (m_photo ? m_previewMs : 0);
    m_engine->start(
        deal(count, random()), m_runPreviewMs, [this] { emit stateChanged(); },
        [this](Engine::Event e) { emit turned(e == Engine::Event::Match); }, [this] { roundEnded(); });
    emit stateChanged();
}

void PairsSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
    m_banner = false;
}

void PairsSession::tap(int card)
{
    if (phase() == Playing && m_engine && !m_banner)
        m_engine->tap(card, responseTimeMs());
}

bool PairsSession::demoStep()
{
    if (phase() != Playing || !m_engine || m_engine->locked() || m_banner)
        return false;
    // A perfect memory: the partner of the card open, or the first pair.
    const QList<Card> &cards = m_engine->cards();
    int open = -1;
    for (int i = 0; i < cards.size(); ++i)
        if (cards[i].up && !cards[i].matched)
            open = i;
    for (int i = 0; i < cards.size(); ++i) {
        if (cards[i].up || cards[i].matched)
            continue;
        if (open < 0 || cards[i].symbol == cards[open].symbol) {
            tap(i);
            return true;
        }
    }
    return false;
}

void PairsSession::roundEnded()
{
    const Engine &e = *m_engine;
    const int m = e.moves(), p = e.pairs();
    const double secs = e.elapsedSeconds();
    GameRecord r;
    r.timeSeconds = secs;
    r.errors = e.errors();
    if (!m_game) {
        stopClockTicks();
        r.score = singleScore(m, p, secs);
        r.difficulty = levelKey(p);
        r.mode = m_photo ? QStringLiteral("photo-%1ms").arg(m_previewMs) : QStringLiteral("classic");
        r.details = QJsonObject{{QStringLiteral("moves"), m},
                                {QStringLiteral("optimal"), p},
                                {QStringLiteral("photo_memory_mode"), m_photo},
                                {QStringLiteral("preview_ms"), m_photo ? m_previewMs : 0},
                                {QStringLiteral("extra_moves"), m - p}};
        finish(r, ResultFigure::scoreTimeErrors(r), e.log());
        return;
    }
    // A cleared level is saved at once with its own points (the running
    // total goes in the details, so no level is paid twice), then the
    // banner shows and the next level is dealt.
    const int points = levelPoints(m, p, secs);
    m_total += points;
    r.score = points;
    r.difficulty = QStringLiteral("lvl%1").arg(m_level);
    r.mode = QStringLiteral("game");
    r.details = QJsonObject{{QStringLiteral("level"), m_level},
                            {QStringLiteral("moves"), m},
                            {QStringLiteral("pairs"), p},
                            {QStringLiteral("optimal"), p},
                            {QStringLiteral("photo_memory_mode"), true},
                            {QStringLiteral("total"), m_total}};
    saveStage(r, e.log());
    m_banner = true;
    emit levelCleared();
    emit stateChanged();
    timers().singleShot(kBannerMs, [this] {
        m_banner = false;
        ++m_level;
        dealRound();
    });
}

} // namespace kelvara
