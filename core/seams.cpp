/*
 * Draws from its own generator once seeded, otherwise from Qt's global one.
 */
#include "seams.h"
#include <QRandomGenerator>

namespace kelvara {
double SystemRandom::next()
{
    return m_seeded ? m_generator.generateDouble() : QRandomGenerator::global()->generateDouble();
}
} // namespace kelvara
