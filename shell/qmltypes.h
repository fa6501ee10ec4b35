#pragma once
// Application-wide values that every screen reads: the theme, the language
// and a few helpers of the common game screen.
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace kelvara {

class ThemeObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor success READ success NOTIFY changed)
    Q_PROPERTY(QColor error READ error NOTIFY changed)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed)
public:
    explicit ThemeObject(QObject *parent);
    static ThemeObject *create(QQmlEngine *, QJSEngine *);
    bool isDark() const { return m_dark; }
    QColor background() const { return m_p[0]; }
    QColor surface() const { return m_p[1]; }
    QColor card() const { return m_p[2]; }
    QColor text() const { return m_p[3]; }
    QColor textSecondary() const { return m_p[4]; }
    QColor primary() const { return m_p[5]; }
    QColor border() const { return m_p[6]; }
    QColor success() const { return m_p[7]; }
    QColor error() const { return m_p[8]; }
    QColor warning() const { return m_p[9]; }
    // Flips between light and dark for this run.
    Q_INVOKABLE void toggleTheme();
    void setProfile(const QString &profileId, bool darkOverride);

signals:
    void changed();

private:
    void apply();
    QString m_profile = QStringLiteral("free");
    int m_override = -1; // -1 none, 0 light, 1 dark
    bool m_dark = false;
    QColor m_p[10];
};

class I18nObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(I18n)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    explicit I18nObject(QObject *parent);
    static I18nObject *create(QQmlEngine *, QJSEngine *);
    QString language() const { return m_language; }
    void setLanguage(const QString &code);
    QVariantList languages() const;
    // The text of a key in the current language. Bindings should call it
    // through L.t(), which also depends on the language.
    Q_INVOKABLE QString t(const QString &key) const;

signals:
    void languageChanged();

private:
    QString m_language = QStringLiteral("en");
};

// The game catalogue for screens.
class CatalogueObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Catalogue)
    QML_SINGLETON
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QVariantMap counts READ counts CONSTANT)
public:
    explicit CatalogueObject(QObject *parent);
    static CatalogueObject *create(QQmlEngine *, QJSEngine *) { return new CatalogueObject(nullptr); }
    // Every game: {id, nameKey, descKey, skillKey, gradient, icon, route,
    // category, hideFromMenu, picture}.
    QVariantList games() const { return m_games; }
    // The categories in their order, each {id, titleKey, icon, color, games}
    // with the games listed on home; categories without games left out.
    QVariantList sections() const { return m_sections; }
    // {count, memory, attention, logic, intuition, action}: for texts such
    // as L.tf("label_all_48_games", Catalogue.counts).
    QVariantMap counts() const { return m_counts; }
    Q_INVOKABLE QVariant game(const QString &id) const;
    // The game whose route a path is ("/games/corsi/?x=1" included).
    Q_INVOKABLE QVariant gameForPath(const QString &path) const;
    // The picture of the game with this name key as a URL, or empty.
    Q_INVOKABLE QString pictureForNameKey(const QString &nameKey) const;

private:
    QVariantList m_games;
    QVariantList m_sections;
    QVariantMap m_counts;
    QHash<QString, QVariantMap> m_byId;
};

class KitObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Kit)
    QML_SINGLETON
public:
    explicit KitObject(QObject *parent) : QObject(parent) {}
    static KitObject *create(QQmlEngine *, QJSEngine *);
    Q_INVOKABLE QString formatTime(double seconds) const;
    Q_INVOKABLE bool useDarkText(const QVariantList &gradient) const;
    // The gradient colour that stays visible as a tint on `surface`.
    Q_INVOKABLE QString readableAccent(const QVariantList &gradient, const QColor &surface) const;
    Q_INVOKABLE int tokenDelta(double score, double errors) const;
    // {nameKey, skillKey, introKey} of the help for a path, or null.
    Q_INVOKABLE QVariant helpFor(const QString &path) const;
    // Whether the rotate-to-portrait panel covers the window.
    Q_INVOKABLE bool orientationHint(double width, double height, const QString &path) const;
    // The control kit's feedback: tap, success and error sounds; the
    // medium feedback has none.
    Q_INVOKABLE void hapticTap() const { play(QStringLiteral("sndTap")); }
    Q_INVOKABLE void hapticMedium() const {}
    Q_INVOKABLE void hapticSuccess() const { play(QStringLiteral("sndCorrect")); }
    Q_INVOKABLE void hapticError() const { play(QStringLiteral("sndWrong")); }
    Q_INVOKABLE void sndWin() const { play(QStringLiteral("sndWin")); }
    Q_INVOKABLE void sndFlip() const { play(QStringLiteral("sndFlip")); }
    // Any motif by its call name; silent when sound is off or absent.
    Q_INVOKABLE void play(const QString &motif) const;
};

} // namespace kelvara
