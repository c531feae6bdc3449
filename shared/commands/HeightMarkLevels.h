#pragma once
// The levels a height mark can show, checked wherever a user enters one. The mark writes its
// level text with acdbRToS, which writes numbers below 1e15 only; a level shows in every unit the
// text offers when it shows in millimetres, the finest, so it stays shown whatever unit the mark
// is given later.
#include <cmath>

class KOBAR_ArxService;

// Metres; a level lies strictly within it, either side of zero.
inline constexpr double kLevelLimitMetres = 1e12;

inline bool isShowableLevel(double metres)
{
    return std::isfinite(metres) && std::fabs(metres) < kLevelLimitMetres;
}

// Whether a mark shows the level; when it does not, the user is told on the command line which
// levels a mark shows (when there is a service to say it).
bool acceptsLevel(KOBAR_ArxService* service, double metres);
