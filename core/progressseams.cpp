/*
 * Turns score and errors into a token change, counting non-finite input as 0: 50 and 1 give 3 - 1
 * = 2.
 */
#include "progressseams.h"
#include <cmath>

namespace kelvara {

double roundHalfUp(double x) { return std::floor(x + 0.5); }

int tokenDelta(double score, double errors)
{
    if (!std::isfinite(score))
        score = 0;
    if (!std::isfinite(errors))
        errors = 0;
    return int(roundHalfUp(score / 20.0) - errors);
}

} // namespace kelvara
