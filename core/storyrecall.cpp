#include "storyrecall.h"
#include "typedinput.h"
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace kelvara::story {

QStringList recallWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;.!?]+"));
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

int recalledCount(const QString &text, const QStringList &keywords)
{
    const QStringList words = recallWords(text);
    QSet<QString> recalled;
    for (const QString &k : keywords) {
        const QString key = k.toLower();
        const QString prefix = key.left(5);
        for (const QString &w : words)
            if (w.startsWith(prefix)) {
                recalled.insert(key);
                break;
            }
    }
    return int(recalled.size());
}

namespace {
double round3(double v) { return std::round(v * 1000.0) / 1000.0; }
} // namespace

Measures measures(int keywords, int immediate, int delayed)
{
    Measures m;
    if (keywords > 0) {
        m.immediatePct = round3(double(immediate) / keywords);
        m.delayedPct = round3(double(delayed) / keywords);
        if (immediate > 0)
            m.retention = round3((double(delayed) / keywords) / (double(immediate) / keywords));
    }
    return m;
}

Problem problem(RandomSource &random)
{
    Problem p;
    p.a = 1 + random.index(19);
    p.b = 1 + random.index(19);
    p.op = random.next() < 0.5 ? u'+' : u'-';
    return p;
}

bool isRight(const Problem &p, const QString &typed)
{
    const auto v = typed::parseInteger(typed);
    return v && *v == p.answer();
}

} // namespace kelvara::story
