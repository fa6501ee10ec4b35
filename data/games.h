#pragma once
#include <QStringList>

namespace kelvara::data {
// The ids of the catalogue, in catalogue order (hidden games included).
const QStringList &gameIds();
}
