#pragma once
// Unlocked levels and achievements as the interface hears of them: the
// level and achievement services tell it of each, and the toast shows it.
#include <QObject>
#include <QQmlEngine>

namespace kelvara {

class LevelNews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // No default constructor: the QML engine must take the program's own
    // instance through create().
    explicit LevelNews(QObject *parent) : QObject(parent) {}
    static LevelNews *create(QQmlEngine *engine, QJSEngine *);
    void announce(const QString &gameId, const QString &levelKey, const QString &labelKey)
    {
        emit unlocked(gameId, levelKey, labelKey);
    }
    void achieved(const QString &emoji, const QString &nameKey) { emit achievement(emoji, nameKey); }

signals:
    // A level was unlocked; `labelKey` names it in the dictionaries.
    void unlocked(const QString &gameId, const QString &levelKey, const QString &labelKey);
    // An achievement was met; `nameKey` names it in the dictionaries.
    void achievement(const QString &emoji, const QString &nameKey);
};

} // namespace kelvara
