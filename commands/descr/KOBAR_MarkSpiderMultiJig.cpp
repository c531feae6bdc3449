/*
 * Drags a new spider for a distribution, with its label, through the shared cursor placement. The
 * mode only picks the prompt, 1 for an edge and other values for a section; keywords can also join
 * an existing spider label or set the spider's type.
 */
#include "KOBAR_MarkSpiderMultiJig.h"

#include "MarkJigKeywords.h"
#include "MarkerPlacement.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMarkSpinne.h"

namespace {

constexpr int kSectionSpiderPrompt = 13;
constexpr int kEdgeSpiderPrompt = 14;

std::vector<KeywordAction> spiderKeywords()
{
    std::vector<KeywordAction> keywords = {{KeywordAction::Ortho, 0, L"Ortho"}, {KeywordAction::Join, 0, L"Join"}};
    // Keywords act by their place in the list, so the order here has to match the prompt's. The
    // values -1 and -2 reach setType unchanged.
    appendDirectionsAndTypes(keywords, {{KeywordAction::Type, -1, L"Auto"}, {KeywordAction::Type, -2, L"All"}});
    return keywords;
}

} // namespace

KOBAR_MarkSpiderMultiJig::KOBAR_MarkSpiderMultiJig(KOBAR_ArxService& service, QZTRMarkSpinne* marker, int number,
                                                   int mode)
    : KOBAR_MarkJig(service, marker,
                    {mode == 1 ? kEdgeSpiderPrompt : kSectionSpiderPrompt, L"spiderDistance", spiderKeywords(),
                     QZTRBezVerlegt::kSpider, number}),
      spider_(marker)
{
}

void KOBAR_MarkSpiderMultiJig::setMarkerType(int type)
{
    spider_->setType(static_cast<Adesk::Int16>(type));
}

Adesk::Boolean KOBAR_MarkSpiderMultiJig::update()
{
    followCursor(service_, *marker_, label_, current_);
    return Adesk::kTrue;
}
