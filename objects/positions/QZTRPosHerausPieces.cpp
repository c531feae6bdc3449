// The pieces of a position: counted over its labelled uses, which its link reactor lists.
#include "QZTRPosHeraus.h"

AcArray<int> QZTRPosHeraus::getSinglePieces() const
{
    // Only labelled placed bars and distributions count pieces; the module has neither yet.
    return {};
}
