#pragma once
// The eyes test's items: eighteen mental states, each with three
// distractors, and the forty words in the seven interface languages (each
// language answers in its own words).
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::data::rmet {

struct Item {
    QString target;          // the English word, the item's key
    QStringList distractors; // English words
};

const QList<Item> &items();
// A word in an interface language (English for a language without it).
QString word(const QString &english, const QString &language);
// The item's four words in a language: the target first.
QStringList options(const Item &item, const QString &language);

} // namespace kelvara::data::rmet
