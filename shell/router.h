#pragma once
// The stack of screens. Each entry is a route; QML draws the stack.
#include "core/routes.h"
#include <QObject>
#include <QQmlEngine>

namespace kelvara {

class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY changed)
    Q_PROPERTY(QVariantMap currentParams READ currentParams NOTIFY changed)
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    Q_PROPERTY(QString currentScreen READ currentScreen NOTIFY changed)
public:
    explicit Router(QObject *parent);
    static Router *create(QQmlEngine *engine, QJSEngine *);

    QString currentPath() const;
    QVariantMap currentParams() const;
    int depth() const { return int(m_stack.size()); }
    QString currentScreen() const { return m_stack.isEmpty() ? QString() : m_stack.last().screen; }

    // Replaces the whole stack with one route (the first screen).
    Q_INVOKABLE void reset(const QString &route);
    Q_INVOKABLE void push(const QString &route);
    Q_INVOKABLE void replace(const QString &route);
    Q_INVOKABLE bool back();
    Q_INVOKABLE bool canGoBack() const { return m_stack.size() > 1; }
    // Back one screen when there is one, else replace the screen with home.
    Q_INVOKABLE void goBackOrHome();
    // Opens a fresh home screen in place of the whole stack.
    Q_INVOKABLE void goHome();
    // Whether the rotate-to-portrait panel covers a window of this size on
    // the current screen: wider than high and under 480 px high, except on
    // the Sudoku screen, which has a landscape layout.
    Q_INVOKABLE bool orientationHint(double width, double height) const;
    // The QML file of a screen, for the stack view.
    Q_INVOKABLE QUrl screenUrl(const QString &screen) const;

signals:
    void changed();
    // op: "push", "replace" or "pop"
    void navigated(const QString &op, const QString &screen, const QString &path, const QVariantMap &params);

private:
    Route make(const QString &route) const;
    QList<Route> m_stack;
};

} // namespace kelvara
