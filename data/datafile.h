#pragma once
// Reads a JSON table compiled into the program.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara::data {

// The object of a resource file; empty when it is missing or not an object.
inline QJsonObject readDataObject(const QString &resourcePath)
{
    QFile f(resourcePath);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace kelvara::data
