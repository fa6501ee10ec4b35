#include "seams.h"
#include <QRandomGenerator>

namespace kelvara {
double SystemRandom::next() { return QRandomGenerator::global()->generateDouble(); }
} // namespace kelvara
