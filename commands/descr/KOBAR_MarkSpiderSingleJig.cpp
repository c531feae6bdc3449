/*
 * Drags a new single spider and its label through the shared cursor placement. The base class does
 * the prompting and offers joining, limited to labels of the single-spider kind with the marker's
 * position number.
 */
#include "KOBAR_MarkSpiderSingleJig.h"

#include "MarkJigKeywords.h"
#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMarkSpinneSingle.h"

namespace {

constexpr int kSingleSpiderPrompt = 6;

} // namespace

KOBAR_MarkSpiderSingleJig::KOBAR_MarkSpiderSingleJig(KOBAR_ArxService& service, QZTRMarkSpinneSingle* marker,
                                                     int number)
    : KOBAR_MarkJig(service, marker,
                    {kSingleSpiderPrompt, L"spiderDistance", joinableKeywords(), QZTRBezVerlegt::kSpiderSingle, number})
{
}

Adesk::Boolean KOBAR_MarkSpiderSingleJig::update()
{
    followCursor(service_, *marker_, label_, current_);
    return Adesk::kTrue;
}
