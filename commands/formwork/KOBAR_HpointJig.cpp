/*
 * Passes the corner chosen during the shared point drag on to the height point as its text
 * position.
 */
#include "KOBAR_HpointJig.h"

#include "QZTRHpoint.h"

namespace {

constexpr int kPlacePrompt = 38;

} // namespace

KOBAR_HpointJig::KOBAR_HpointJig(KOBAR_ArxService& service, QZTRHpoint* point)
    : LabelledPointJig(service, point, kPlacePrompt), point_(point)
{
}

void KOBAR_HpointJig::setCorner(int corner)
{
    point_->setTextPosition(static_cast<Adesk::UInt16>(corner));
}
