#include "trailsession.h"
#include "core/i18n.h"

namespace kelvara {

namespace {
const QList<int> kCounts{6, 8, 10, 12};
constexpr double kReach = 22; // a circle's radius in pixels
} // namespace

TrailSession::TrailSession(QObject *parent) : GameSession(parent)
{
    connect(&m_versions, &OptionModel::chosen, this, [this](const QString &id) {
        m_versionA = id == QLatin1String("A");
        refresh();
    });
    connect(&m_counts, &OptionModel::chosen, this, [this](const QString &id) {
        if (kCounts.contains(id.toInt()))
            m_count = id.toInt();
        refresh();
    });
}

void TrailSession::ready()
{
    // Any version but A plays B; a count off the row plays 8.
    m_versionA = presetStr(QStringLiteral("mode"), QStringLiteral("B")) == QLatin1String("A");
    const int n = presetNum(QStringLiteral("count"), 8);
    m_count = kCounts.contains(n) ? n : 8;
    refresh();
}

void TrailSession::refresh()
{
    m_versions.setOptions({{QStringLiteral("A"), QStringLiteral("trailA"), {}, {}, true, false, m_versionA},
                           {QStringLiteral("B"), QStringLiteral("trailB"), {}, {}, true, false, !m_versionA}});
    m_counts.setOptions(countRow(kCounts, m_count));
    emit stateChanged();
}

void TrailSession::setCanvas(double width, double height)
{
    if (width > 0 && height > 0)
        m_canvas = QSizeF(width, height);
}

QVariantList TrailSession::circleList() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (int i = 0; i < m_engine->circles().size(); ++i) {
        const trail::Circle &c = m_engine->circles()[i];
        out.append(QVariantMap{{QStringLiteral("label"), c.label},
                               {QStringLiteral("x"), c.at.x()},
                               {QStringLiteral("y"), c.at.y()},
                               {QStringLiteral("done"), i < m_engine->next()}});
    }
    return out;
}

QString TrailSession::nextLabel() const
{
    return m_engine && m_engine->next() < m_engine->circles().size() ? m_engine->circles()[m_engine->next()].label
                                                                     : QString();
}

void TrailSession::beginPlay()
{
    // The letters of the interface language (Russian has 21, the others 20).
    const QString letters = services().language ? services().language->text(QStringLiteral("trailLetters"))
                                                : QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    m_engine.emplace(timers(), clock());
    m_engine->start(
        trail::place(trail::labels(m_versionA, m_count, letters), m_canvas, random()), [this] { emit stateChanged(); },
        [this] { ended(); });
    startClockTicks([this] { emit elapsedChanged(); });
    emit stateChanged();
}

void TrailSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

void TrailSession::tap(int circle)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(circle, responseTimeMs());
}

void TrailSession::tapAt(double x, double y, double width, double height)
{
    if (phase() != Playing || !m_engine || width <= 0 || height <= 0)
        return;
    const auto &cs = m_engine->circles();
    int nearest = -1;
    double best = kReach * kReach;
    for (int i = 0; i < cs.size(); ++i) {
        const double dx = cs[i].at.x() * width - x, dy = cs[i].at.y() * height - y;
        const double d = dx * dx + dy * dy;
        if (d > kReach * kReach)
            continue;
        // The next circle wins a tap that reaches it.
        if (i == m_engine->next()) {
            tap(i);
            return;
        }
        if (d <= best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest >= 0)
        tap(nearest);
}

bool TrailSession::demoStep()
{
    if (phase() != Playing || !m_engine || !m_engine->running())
        return false;
    tap(m_engine->next());
    return true;
}

void TrailSession::ended()
{
    stopClockTicks();
    emit stateChanged();
    emit elapsedChanged();
    const double elapsed = m_engine->elapsedSeconds();
    GameRecord r;
    r.score = trail::score(elapsed, m_engine->errors());
    r.timeSeconds = elapsed;
    r.difficulty = m_versionA ? QStringLiteral("Trail-A") : QStringLiteral("Trail-B");
    r.mode = QStringLiteral("%1n").arg(m_count);
    r.errors = m_engine->errors();
    r.details = QJsonObject{{QStringLiteral("hits"), m_count},
                            {QStringLiteral("errors"), m_engine->errors()},
                            {QStringLiteral("total_nodes"), m_count},
                            {QStringLiteral("completion_time"), elapsed}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
