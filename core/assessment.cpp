#include "assessment.h"
#include "log.h"
#include <QJsonDocument>
#include <cmath>

namespace kelvara::assessment {

namespace {
QString s(const char *text) { return QString::fromUtf8(text); }

// The assessment's steps are fixed measures at medium difficulty; the
// settings named here come on top of those the label names.
ProgrammeStep step(const char *gameId, std::optional<int> trials, const char *mode, int sec, QVariantMap settings = {})
{
    ProgrammeStep p = programmes::makeStep(s(gameId), s("medium"), trials, s(mode), sec, true);
    p.settings.insert(settings);
    return p;
}

// Correct answers with a time in each of two conditions: a difference of
// means needs both.
bool bothConditions(const QJsonArray &trials, const QString &a, const QString &b)
{
    bool hasA = false, hasB = false;
    for (const QJsonValue &v : trials) {
        const QJsonObject row = v.toObject();
        if (!row.value(QStringLiteral("correct")).toBool() || !row.value(QStringLiteral("rt_ms")).isDouble())
            continue;
        const QString c = row.value(QStringLiteral("condition")).toString();
        hasA = hasA || c == a;
        hasB = hasB || c == b;
    }
    return hasA && hasB;
}
} // namespace

const QList<Domain> &domains()
{
    static const QList<Domain> all{
        {s("wm_verbal"), s("digit_span"), s("maxSpan"), 6.5, 1.5, true},
        {s("wm_spatial"), s("corsi"), s("span"), 5.5, 1.2, true},
        {s("wm_load"), s("n_back"), s("d_prime"), 1.5, 0.8, true},
        {s("attention_orient"), s("posner"), s("validity_effect_ms"), 50, 30, false},
        {s("attention_sustained"), s("cpt"), s("rt_variability"), 0.2, 0.08, false},
        {s("processing_speed"), s("sdmt"), s("rate_per_min"), 50, 15, true},
        {s("inhibition"), s("flanker"), s("flanker_effect_ms"), 70, 30, false},
        {s("flexibility"), s("switching_task"), s("switch_cost_ms"), 150, 80, false},
        {s("reasoning"), s("pattern"), s("hits"), 4, 1, true},
        {s("spatial"), s("mental_rotation"), s("angle_response_slope"), 8, 4, false},
        {s("verbal_fluency"), s("phonemic_fluency"), s("word_count"), 14, 5, true},
        {s("risk"), s("bart"), s("adj_avg_pumps"), 30, 10, true},
    };
    return all;
}

QStringList gamesFor(const QString &domainId)
{
    static const QHash<QString, QStringList> map{
        {s("wm_verbal"), {s("digit_span"), s("reading_span"), s("word_pairs")}},
        {s("wm_spatial"), {s("corsi"), s("spatial_span"), s("memory_matrix")}},
        {s("wm_load"), {s("n_back"), s("ospan")}},
        {s("attention_orient"), {s("posner"), s("ant"), s("visual_search")}},
        {s("attention_sustained"), {s("cpt"), s("targets")}},
        {s("processing_speed"), {s("sdmt"), s("choice_rt"), s("math_sprint")}},
        {s("inhibition"), {s("flanker"), s("stroop"), s("go_no_go"), s("stop_signal")}},
        {s("flexibility"), {s("switching_task"), s("wcst"), s("trail_making")}},
        {s("reasoning"), {s("pattern"), s("set_game"), s("sudoku")}},
        {s("spatial"), {s("mental_rotation")}},
        {s("verbal_fluency"), {s("phonemic_fluency"), s("anagrams")}},
        {s("risk"), {s("bart"), s("iowa"), s("prl")}},
    };
    return map.value(domainId);
}

QList<ProgrammeStep> playlist()
{
    return {step("digit_span", {}, "forward", 60),
            step("corsi", {}, "forward", 60),
            step("n_back", 15, "2-back", 70, {{s("nLevel"), 2}}),
            step("posner", 15, "", 70),
            step("cpt", {}, "4min", 240),
            step("sdmt", {}, "60s", 70, {{s("duration"), 60}}),
            step("flanker", 15, "", 70),
            step("switching_task", 15, "", 90),
            step("pattern", 5, "", 90),
            step("mental_rotation", 5, "", 90),
            step("phonemic_fluency", {}, "60s", 70, {{s("duration"), 60}}),
            step("bart", {}, "10 balloons", 180, {{s("balloons"), 10}})};
}

double normalCdf(double z)
{
    const double t = 1.0 / (1.0 + 0.2316419 * std::abs(z));
    const double p = 0.3989423 * std::exp(-z * z / 2) * t
                     * (0.3193815 + t * (-0.3565638 + t * (1.781478 + t * (-1.821256 + 1.330274 * t))));
    return z >= 0 ? 1 - p : p;
}

std::optional<double> measure(const Domain &domain, const Played &played)
{
    const QJsonObject &session = played.session;
    const QJsonObject details = session.value(QStringLiteral("details")).toObject();
    std::optional<double> value;
    if (details.value(domain.metric).isDouble())
        value = details.value(domain.metric).toDouble();
    else if (domain.metric == QLatin1String("score") && session.value(QStringLiteral("score")).isDouble())
        value = session.value(QStringLiteral("score")).toDouble();
    else if (domain.metric == QLatin1String("errors") && session.value(QStringLiteral("errors")).isDouble())
        value = session.value(QStringLiteral("errors")).toDouble();
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // A variability or a slope needs two timed right answers; a difference
    // of two conditions needs answers in both.
    const double hits = details.value(QStringLiteral("hits")).toDouble(-1);
    if ((domain.metric == QLatin1String("rt_variability") || domain.metric == QLatin1String("angle_response_slope"))
        && hits >= 0 && hits < 2)
        return std::nullopt;
    static const QHash<QString, std::pair<QString, QString>> differences{
        {s("flanker_effect_ms"), {s("congruent"), s("incongruent")}},
        {s("switch_cost_ms"), {s("switch"), s("repeat")}},
        {s("validity_effect_ms"), {s("valid"), s("invalid")}},
    };
    if (const auto it = differences.constFind(domain.metric); it != differences.constEnd()) {
        // Read from the play's rows when they are kept, and from the counts
        // the record stores beside the difference.
        const auto [a, b] = *it;
        if (!played.trials.isEmpty() && !bothConditions(played.trials, a, b))
            return std::nullopt;
        for (const QString &c : {a, b})
            if (const QJsonValue n = details.value(QStringLiteral("n_correct_") + c); n.isDouble() && n.toDouble() < 1)
                return std::nullopt;
    }
    return value;
}

QList<Score> scoreSessions(const QList<Played> &played)
{
    QList<Score> out;
    for (const Domain &d : domains()) {
        Score sc;
        sc.domain = d.id;
        const auto it = std::find_if(played.begin(), played.end(), [&](const Played &p) {
            return p.session.value(QStringLiteral("game_type")).toString() == d.gameId;
        });
        const std::optional<double> value = it == played.end() ? std::nullopt : measure(d, *it);
        if (value) {
            double z = (*value - d.mean) / d.sd;
            if (!d.higherIsBetter)
                z = -z;
            z = std::clamp(z, -3.0, 3.0);
            sc.measured = true;
            sc.raw = *value;
            sc.z = std::round(z * 100) / 100;
            sc.percentile = int(std::lround(100 * normalCdf(z)));
            sc.level = z < -0.5 ? QStringLiteral("weak") : z > 1 ? QStringLiteral("strong") : QStringLiteral("avg");
        }
        out.append(sc);
    }
    return out;
}

QStringList recommendations(const QList<Score> &scores)
{
    QStringList out;
    for (const Score &sc : scores)
        if (sc.level == QLatin1String("weak"))
            for (const QString &g : gamesFor(sc.domain))
                if (!out.contains(g))
                    out.append(g);
    int averages = 0;
    for (const Score &sc : scores) {
        if (averages >= 2)
            break;
        if (sc.level != QLatin1String("avg"))
            continue;
        ++averages;
        const QStringList games = gamesFor(sc.domain);
        if (!games.isEmpty() && !out.contains(games.first()))
            out.append(games.first());
    }
    return out;
}

QJsonObject resultJson(const QList<Score> &scores, const QDateTime &nowLocal, bool completed)
{
    QJsonArray list, weak, strong;
    for (const Score &sc : scores) {
        QJsonObject o{{QStringLiteral("domain"), sc.domain}, {QStringLiteral("measured"), sc.measured}};
        if (sc.measured) {
            o.insert(QStringLiteral("raw_value"), sc.raw);
            o.insert(QStringLiteral("z_score"), sc.z);
            o.insert(QStringLiteral("percentile"), sc.percentile);
            o.insert(QStringLiteral("level"), sc.level);
            if (sc.level == QLatin1String("weak"))
                weak.append(sc.domain);
            else if (sc.level == QLatin1String("strong"))
                strong.append(sc.domain);
        }
        list.append(o);
    }
    return {{QStringLiteral("date"), programmes::dateKey(nowLocal.date())},
            {QStringLiteral("timestamp"), nowLocal.toString(Qt::ISODateWithMs)},
            {QStringLiteral("scores"), list},
            {QStringLiteral("weak"), weak},
            {QStringLiteral("strong"), strong},
            {QStringLiteral("completed"), completed}};
}

QList<QJsonObject> loadHistory(KeyValueStore &store) { return readObjectList(store, kHistoryKey); }

bool appendHistory(KeyValueStore &store, const QJsonObject &result)
{
    return appendToObjectList(store, kHistoryKey, result, QStringLiteral("Failed to save assessment:"));
}

bool saveUserProfile(KeyValueStore &store, const QJsonObject &result, const QStringList &recommended)
{
    QJsonObject scores;
    for (const QJsonValue &v : result.value(QStringLiteral("scores")).toArray()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("measured")).toBool())
            scores.insert(o.value(QStringLiteral("domain")).toString(), o.value(QStringLiteral("z_score")));
    }
    const QJsonObject profile{{QStringLiteral("assessment_date"), result.value(QStringLiteral("date"))},
                              {QStringLiteral("domain_scores"), scores},
                              {QStringLiteral("weak_domains"), result.value(QStringLiteral("weak"))},
                              {QStringLiteral("strong_domains"), result.value(QStringLiteral("strong"))},
                              {QStringLiteral("recommended_focus"), QJsonArray::fromStringList(recommended)},
                              {QStringLiteral("applied_to_playlist"), false}};
    const KvStatus st =
        store.set(kUserProfileKey, QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact)));
    if (!st.ok)
        log::warn(QStringLiteral("Failed to save profile:"), st.error);
    return st.ok;
}

Status status(const QList<QJsonObject> &history, const QDate &today)
{
    if (history.isEmpty())
        return {};
    Status st;
    st.done = true;
    st.lastDate = history.last().value(QStringLiteral("date")).toString();
    const QDate last = QDate::fromString(st.lastDate, QStringLiteral("yyyy-MM-dd"));
    st.daysSince = last.isValid() ? int(std::max<qint64>(0, last.daysTo(today))) : 0;
    return st;
}

} // namespace kelvara::assessment
