#pragma once
// Finding the items of a screen by their object names.
#include <QQuickItem>

namespace kelvara::test {

// The first item of that name below `root`, shown or not.
inline QQuickItem *findAny(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *c : root->childItems())
        if (QQuickItem *f = findAny(c, name))
            return f;
    return nullptr;
}

// The first item of that name that is visible, inside visible parents.
inline QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *c : root->childItems())
        if (QQuickItem *f = findVisible(c, name))
            return f;
    return nullptr;
}

} // namespace kelvara::test
