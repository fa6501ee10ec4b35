#include "schulteengine.h"
#include <QJsonArray>
#include <cmath>

namespace kelvara::schulte {

const char *const kPalette[10] = {"#FF6B6B", "#4ECDC4", "#45B7D1", "#FFA07A", "#98D8C8",
                                  "#F7DC6F", "#BB8FCE", "#85C1E9", "#F8B500", "#2ECC71"};

namespace {
QStringList splitChars(const QString &s)
{
    QStringList out;
    for (const uint cp : s.toUcs4())
        out << QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1);
    return out;
}
} // namespace

const QList<Script> &scripts()
{
    static const QList<Script> list = {
        {QStringLiteral("latin"), QStringLiteral("scriptLatin"), splitChars(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))},
        {QStringLiteral("cyrillic"), QStringLiteral("scriptCyrillic"),
         splitChars(QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯ"))},
        {QStringLiteral("greek"), QStringLiteral("scriptGreek"), splitChars(QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"))},
        {QStringLiteral("devanagari"), QStringLiteral("scriptDevanagari"),
         splitChars(QStringLiteral("अआइईउऊऋएऐओऔकखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसह"))},
        {QStringLiteral("hiragana"), QStringLiteral("scriptHiragana"),
         splitChars(QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"))},
        {QStringLiteral("hanzi"), QStringLiteral("scriptHanzi"),
         splitChars(QStringLiteral("一二三四五六七八九十人口手日月山水火木金土大小上下中天年学生好爱国家车马鱼鸟花雨电风云石田白红黑"))},
    };
    return list;
}

const Script *scriptById(const QString &id)
{
    for (const auto &s : scripts())
        if (s.id == id)
            return &s;
    return nullptr;
}

QString typeId(Type t)
{
    switch (t) {
    case Type::Numbers:
        return QStringLiteral("numbers");
    case Type::Letters:
        return QStringLiteral("letters");
    case Type::Mixed:
        return QStringLiteral("mixed");
    }
    return {};
}

Type typeFromId(const QString &id, Type fallback)
{
    if (id == QLatin1String("numbers"))
        return Type::Numbers;
    if (id == QLatin1String("letters"))
        return Type::Letters;
    if (id == QLatin1String("mixed"))
        return Type::Mixed;
    return fallback;
}

QString defaultScript(const QString &language)
{
    return language == QLatin1String("ru") ? QStringLiteral("cyrillic") : QStringLiteral("latin");
}

static int scriptLength(const QString &id)
{
    const Script *s = scriptById(id);
    return s ? int(s->chars.size()) : 0;
}

int largestLettersSize(const QString &script) { return int(std::floor(std::sqrt(double(scriptLength(script))))); }

bool sizeAllowed(const Settings &s, int n)
{
    switch (s.type) {
    case Type::Numbers:
        return true;
    case Type::Letters:
        return n <= largestLettersSize(s.script);
    case Type::Mixed:
        return scriptLength(s.script) >= (n * n) / 2;
    }
    return true;
}

QStringList offeredScripts(Type t)
{
    QStringList out;
    for (const auto &s : scripts())
        if (t == Type::Mixed || s.chars.size() >= 25)
            out << s.id;
    return out;
}

Settings adjustSizeAfterChange(Settings s)
{
    if (s.type == Type::Letters) {
        const int largest = largestLettersSize(s.script);
        if (s.size > largest)
            s.size = largest;
    } else if (s.type == Type::Mixed && !sizeAllowed(s, s.size)) {
        for (int n = kMaxSize; n >= kMinSize; --n)
            if (sizeAllowed(s, n)) {
                s.size = n;
                break;
            }
    }
    return s;
}

QPair<QString, QString> directionLabels(const Settings &s)
{
    if (s.type == Type::Letters) {
        const Script *sc = scriptById(s.script);
        if (sc && !sc->chars.isEmpty()) {
            const QString a = sc->chars.first(), z = sc->chars.last();
            return {a + QStringLiteral(" → ") + z, z + QStringLiteral(" → ") + a};
        }
    }
    return {QStringLiteral("1 → 25"), QStringLiteral("25 → 1")};
}

void Engine::start(const Settings &settings)
{
    m_settings = settings;
    if (m_settings.type == Type::Mixed)
        m_settings.direction = Direction::Forward;
    if (!scriptById(m_settings.script))
        m_settings.script = QStringLiteral("latin");
    const Script *script = scriptById(m_settings.script);
    int size = std::clamp(m_settings.size, 1, kMaxSize);
    // A grid never asks for more characters than its script has.
    if (m_settings.type == Type::Letters)
        size = std::min(size, largestLettersSize(m_settings.script));
    else if (m_settings.type == Type::Mixed)
        while (size > 1 && script->chars.size() < (size * size) / 2)
            --size;
    m_size = size;
    m_settings.size = size;
    const int n = size * size;

    QStringList symbols;
    switch (m_settings.type) {
    case Type::Numbers:
        for (int i = 1; i <= n; ++i)
            symbols << QString::number(i);
        break;
    case Type::Letters:
        symbols = script->chars.mid(0, n);
        break;
    case Type::Mixed: {
        const int k = (n + 1) / 2;
        const QStringList letters = script->chars.mid(0, n - k);
        for (int i = 0; i < k; ++i) {
            symbols << QString::number(i + 1);
            if (i < letters.size())
                symbols << letters.at(i);
        }
        symbols = symbols.mid(0, n);
        break;
    }
    }
    m_targets = symbols;
    if (m_settings.direction == Direction::Backward)
        std::reverse(m_targets.begin(), m_targets.end());

    QStringList cells = symbols;
    for (int i = n - 1; i >= 1; --i) {
        const int j = std::min(i, int(std::floor(m_random->next() * (i + 1))));
        cells.swapItemsAt(i, j);
    }
    m_cells.clear();
    for (const QString &c : cells) {
        Cell cell;
        cell.symbol = c;
        if (m_settings.color)
            cell.color = m_random->index(10);
        m_cells.append(cell);
    }
    m_next = 0;
    m_errors = 0;
    m_startMs = m_clock->nowMs();
    m_endMs = m_startMs;
    m_running = true;
    m_finished = false;
}

Engine::Tap Engine::tap(int index)
{
    if (!m_running || index < 0 || index >= m_cells.size())
        return Tap::Ignored;
    Cell &cell = m_cells[index];
    if (cell.found)
        return Tap::Ignored;
    if (cell.symbol != m_targets.at(m_next)) {
        ++m_errors;
        return Tap::Miss;
    }
    cell.found = true;
    if (m_next == m_targets.size() - 1) {
        m_endMs = m_clock->nowMs();
        m_running = false;
        m_finished = true;
        return Tap::Finished;
    }
    ++m_next;
    return Tap::Hit;
}

double Engine::elapsedSeconds() const
{
    const qint64 end = m_running ? m_clock->nowMs() : m_endMs;
    return double(end - m_startMs) / 1000.0;
}

QJsonObject Engine::record() const
{
    const int n = m_size * m_size;
    const double time = elapsedSeconds();
    QJsonObject details{{QStringLiteral("hits"), n - m_errors},
                        {QStringLiteral("errors"), m_errors},
                        {QStringLiteral("total_cells"), n},
                        {QStringLiteral("mean_rt_per_cell"), time / n}};
    if (m_settings.type != Type::Numbers)
        details.insert(QStringLiteral("script"), m_settings.script);
    const QString mode = typeId(m_settings.type) + QLatin1Char('_')
                         + (m_settings.direction == Direction::Backward ? QStringLiteral("backward")
                                                                        : QStringLiteral("forward"))
                         + QLatin1Char('_') + (m_settings.color ? QStringLiteral("color") : QStringLiteral("bw"));
    return QJsonObject{{QStringLiteral("game_type"), QStringLiteral("schulte_table")},
                       {QStringLiteral("score"), n - m_errors},
                       {QStringLiteral("time_seconds"), time},
                       {QStringLiteral("difficulty"), QStringLiteral("%1x%1").arg(m_size)},
                       {QStringLiteral("mode"), mode},
                       {QStringLiteral("errors"), m_errors},
                       {QStringLiteral("details"), details}};
}

} // namespace kelvara::schulte
