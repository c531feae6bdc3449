/*
 * Passes the label corner chosen during the drag on to the coordinate point, while
 * LabelledPointJig handles the rest.
 */
#include "KOBAR_CoordPointJig.h"

#include "QZTRCoordPoint.h"

namespace {

constexpr int kPlacePrompt = 3;

} // namespace

KOBAR_CoordPointJig::KOBAR_CoordPointJig(KOBAR_ArxService& service, QZTRCoordPoint* point)
    : LabelledPointJig(service, point, kPlacePrompt), point_(point)
{
}

void KOBAR_CoordPointJig::setCorner(int corner)
{
    point_->setTextPosition(static_cast<Adesk::UInt16>(corner));
}
