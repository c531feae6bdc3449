// The pieces of a position: counted over its labelled uses, which its link reactor lists.
#include "QZTRPosHeraus.h"

AcArray<int> QZTRPosHeraus::getSinglePieces() const
{
    // No shape has a link reactor yet, so no use of a position counts.
    return {};
}
