#pragma once
// The stories of story recall: sixteen short stories, each in Russian and
// English with its keywords in text order and its reading time.
#include <QList>
#include <QStringList>

namespace kelvara::data::stories {

struct Story {
    QString text;
    QStringList keywords;
    int readSeconds = 30;
};

// The language a story is read in: Russian for a Russian interface,
// English for every other.
QString storyLanguageFor(const QString &interfaceLanguage);
// The stories in a story language (none for another code).
QList<Story> inLanguage(const QString &language);

} // namespace kelvara::data::stories
