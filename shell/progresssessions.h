#pragma once
// The achievements and shop screens' state. Each is made by its screen and
// reads the program's services from the screen's engine; tests hand them
// over with attach().
#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariantList>

namespace kelvara {

struct AppContext;

class AchievementsSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The sections in their order: {category, titleKey, items}; each item
    // {id, emoji, nameKey, descKey, unlocked, date}.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(int unlockedCount READ unlockedCount NOTIFY changed)
    Q_PROPERTY(int total READ total CONSTANT)
public:
    explicit AchievementsSession(QObject *parent = nullptr) : QObject(parent) {}
    void attach(AppContext *ctx);
    void classBegin() override;
    void componentComplete() override {}
    QVariantList sections() const { return m_sections; }
    int unlockedCount() const { return m_unlocked; }
    int total() const;
    // The screen came into view: what is met now is unlocked, then the list
    // is read.
    Q_INVOKABLE void visit();

signals:
    void changed();

private:
    AppContext *m_ctx = nullptr;
    QVariantList m_sections;
    int m_unlocked = 0;
};

class ShopSession : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY changed)
    Q_PROPERTY(int tokens READ tokens NOTIFY changed)
    // Per item, in the shop's order: {id, type, nameKey, descKey, cost,
    // value, owned, equipped, affordable}.
    Q_PROPERTY(QVariantList accents READ accents NOTIFY changed)
    Q_PROPERTY(QVariantList sounds READ sounds NOTIFY changed)
public:
    explicit ShopSession(QObject *parent = nullptr) : QObject(parent) {}
    void attach(AppContext *ctx);
    void classBegin() override;
    void componentComplete() override {}
    bool hasProfile() const { return !m_profile.isEmpty(); }
    int tokens() const { return m_tokens; }
    QVariantList accents() const { return m_accents; }
    QVariantList sounds() const { return m_sounds; }
    // Reads the balance, what is owned and worn, and the sound pack.
    Q_INVOKABLE void visit();
    // Buys an item; true when it was bought (the token sound plays), false
    // otherwise (the wrong-answer sound, unless there is no profile).
    Q_INVOKABLE bool buy(const QString &itemId);
    // An owned item on or off: an accent worn or back to the profile's own,
    // a sound pack chosen (heard at once) or back to the default sound.
    Q_INVOKABLE void toggle(const QString &itemId);

signals:
    void changed();
    // The accent worn changed: the theme reads it again.
    void accentChanged();

private:
    AppContext *m_ctx = nullptr;
    QString m_profile;
    int m_tokens = 0;
    QVariantList m_accents, m_sounds;
};

} // namespace kelvara
