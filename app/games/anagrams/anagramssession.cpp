#include "anagramssession.h"
#include "core/i18n.h"

namespace kelvara {

namespace {
const QString kOn = QStringLiteral("on");
const QString kOff = QStringLiteral("off");

QString themeEmoji(const QString &theme)
{
    static const QHash<QString, QString> emoji{{QStringLiteral("all"), QStringLiteral("\U0001F3B2")},
                                               {QStringLiteral("animals"), QStringLiteral("\U0001F43E")},
                                               {QStringLiteral("food"), QStringLiteral("\U0001F34E")},
                                               {QStringLiteral("nature"), QStringLiteral("\U0001F33F")},
                                               {QStringLiteral("home"), QStringLiteral("\U0001F3E0")},
                                               {QStringLiteral("transport"), QStringLiteral("\U0001F697")}};
    return emoji.value(theme);
}
} // namespace

AnagramsSession::AnagramsSession(QObject *parent) : GameSession(parent)
{
    connect(&m_lengths, &OptionModel::chosen, this, [this](const QString &id) {
        if (id.toInt() >= 4 && id.toInt() <= 9)
            m_length = id.toInt();
        refresh();
    });
    connect(&m_themes, &OptionModel::chosen, this, [this](const QString &id) {
        if (anagram::themes().contains(id))
            m_theme = id;
        refresh();
    });
    connect(&m_hintRow, &OptionModel::chosen, this, [this](const QString &id) {
        m_hintsOn = id == kOn;
        refresh();
    });
}

void AnagramsSession::ready()
{
    // A length off the row plays the default; a preset plays every theme
    // with hints.
    m_length = presetNumIn(QStringLiteral("length"), 4, 9, 4);
    m_theme = QStringLiteral("all");
    m_hintsOn = true;
    refresh();
}

void AnagramsSession::refresh()
{
    m_lengths.setOptions(countRow({4, 5, 6, 7, 8, 9}, m_length));
    // Each theme by its emoji and its name.
    LanguageState *ui = services().language;
    QList<Option> themes;
    for (const QString &t : anagram::themes()) {
        const QString name = ui ? ui->text(QStringLiteral("anagramTheme_") + t) : t;
        themes.append({t, {}, themeEmoji(t) + u' ' + name, {}, true, false, t == m_theme});
    }
    m_themes.setOptions(themes);
    m_hintRow.setOptions({{kOn, QStringLiteral("label_on"), {}, {}, true, false, m_hintsOn},
                          {kOff, QStringLiteral("label_off"), {}, {}, true, false, !m_hintsOn}});
    emit optionsChanged();
}

QList<anagram::Entry> AnagramsSession::currentPool() const
{
    const QString wordLanguage = data::anagrams::wordLanguageFor(language());
    LanguageState *ui = services().language;
    const auto title = [ui](const QString &topic) {
        return ui && !topic.isEmpty() ? ui->text(QStringLiteral("catVocab_") + topic) : QString();
    };
    return anagram::narrowed(anagram::pool(wordLanguage, m_length, title), m_theme);
}

void AnagramsSession::beginPlay()
{
    m_engine.emplace(timers(), clock(), random());
    m_engine->start(currentPool(), m_hintsOn,
                    {[this] { emit wordChanged(); }, [this] { emit placed(); }, [this] { ended(); }});
    startClockTicks([this] { emit elapsedChanged(); });
    emit wordChanged();
}

void AnagramsSession::abandonPlay()
{
    if (m_engine)
        m_engine->cancel();
    stopClockTicks();
}

QVariantList AnagramsSession::tiles() const
{
    QVariantList out;
    if (!m_engine)
        return out;
    for (int i = 0; i < m_engine->tiles().size(); ++i)
        out.append(QVariantMap{{QStringLiteral("letter"), m_engine->tiles()[i]},
                               {QStringLiteral("picked"), m_engine->picks().contains(i)}});
    return out;
}

QStringList AnagramsSession::slotLetters() const
{
    QStringList out;
    if (!m_engine)
        return out;
    for (int i : m_engine->picks())
        out.append(m_engine->tiles()[i]);
    while (out.size() < m_engine->tiles().size())
        out.append(QString());
    return out;
}

QString AnagramsSession::verdict() const
{
    if (!playing() || !m_engine->judging())
        return {};
    return m_engine->log().last().correct ? QStringLiteral("right") : QStringLiteral("wrong");
}

void AnagramsSession::tap(int tile)
{
    if (phase() == Playing && m_engine)
        m_engine->tap(tile, responseTimeMs());
}

void AnagramsSession::hint()
{
    if (phase() == Playing && m_engine)
        m_engine->hint(responseTimeMs());
}

void AnagramsSession::clear()
{
    if (phase() == Playing && m_engine)
        m_engine->clear();
}

void AnagramsSession::typeText(const QString &text)
{
    if (phase() == Playing && m_engine)
        m_engine->type(text, responseTimeMs());
}

void AnagramsSession::backspace()
{
    if (phase() == Playing && m_engine)
        m_engine->backspace();
}

bool AnagramsSession::demoStep()
{
    if (phase() != Playing || !playing() || m_engine->judging())
        return false;
    // A wrong pick so far is cleared first.
    if (!m_engine->target().startsWith(m_engine->formed())) {
        clear();
        return true;
    }
    const QString next(m_engine->target()[m_engine->picks().size()]);
    for (int i = 0; i < m_engine->tiles().size(); ++i)
        if (m_engine->tiles()[i] == next && !m_engine->picks().contains(i)) {
            tap(i);
            return true;
        }
    return false;
}

void AnagramsSession::ended()
{
    stopClockTicks();
    emit wordChanged();
    emit elapsedChanged();
    GameRecord r;
    r.score = 100 * m_engine->correct();
    r.timeSeconds = m_engine->elapsedSeconds();
    r.difficulty = QStringLiteral("%1 letters").arg(m_length);
    r.mode = QStringLiteral("10t");
    r.errors = m_engine->wrong();
    r.details = QJsonObject{{QStringLiteral("hits"), m_engine->correct()},
                            {QStringLiteral("errors"), m_engine->wrong()},
                            {QStringLiteral("trials"), anagram::kRounds}};
    finish(r, ResultFigure::scoreTimeErrors(r), m_engine->log());
}

} // namespace kelvara
