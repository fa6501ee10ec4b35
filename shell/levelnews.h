#pragma once
// Unlocked levels as the interface hears of them: the level service tells
// it of each unlock and the level toast shows it.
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

signals:
    // A level was unlocked; `labelKey` names it in the dictionaries.
    void unlocked(const QString &gameId, const QString &levelKey, const QString &labelKey);
};

} // namespace kelvara
