#pragma once
// The `details` keys each game type must carry in a saved session, with the
// expected type. Saving checks a record against it and only warns.
#include <QList>
#include <QString>

namespace kelvara::data {

enum class DetailType { Number, String, OptionalNumber, Array };

struct DetailKey {
    QString key;
    DetailType type;
};

// The required keys of a game type; null when the type has no row.
const QList<DetailKey> *detailsSchema(const QString &gameType);
QString detailTypeName(DetailType t);

} // namespace kelvara::data
