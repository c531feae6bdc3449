/*
 * Drags a new dash marker by passing each point to the shared cursor placement, while the base
 * class handles prompting, keywords and joining labels of the dash kind.
 */
#include "KOBAR_MarkDashJig.h"

#include "MarkJigKeywords.h"
#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMarkStrich.h"

namespace {

constexpr int kDashPrompt = 23;

} // namespace

KOBAR_MarkDashJig::KOBAR_MarkDashJig(KOBAR_ArxService& service, QZTRMarkStrich* marker, int number)
    : KOBAR_MarkJig(service, marker, {kDashPrompt, L"dashDistance", joinableKeywords(), QZTRBezVerlegt::kDash, number})
{
}

Adesk::Boolean KOBAR_MarkDashJig::update()
{
    followCursor(service_, *marker_, label_, current_);
    return Adesk::kTrue;
}
