#pragma once
// The character tables of the letter games (the Schulte table, proofreading):
// six scripts, each an ordered list of characters with a label key.
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvara::data {

struct Script {
    QString id;
    QString labelKey;
    QStringList chars; // one entry per character, in order
};

// The scripts compiled into the program, in their display order.
const QList<Script> &scripts();
const Script *scriptById(const QString &id);
// The script a letter game starts with in an interface language.
QString defaultScriptFor(const QString &language);

} // namespace kelvara::data
