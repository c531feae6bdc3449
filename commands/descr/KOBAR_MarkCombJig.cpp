/*
 * Drags a new comb, with its label when it has one, along the comb's centre line. The base class
 * runs the prompt and keywords and calls update, which tries the cursor point and falls back to
 * the last one that worked.
 */
#include "KOBAR_MarkCombJig.h"

#include "MarkJigKeywords.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMarkKamm.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kSectionCombPrompt = 16;
constexpr int kEdgeCombPrompt = 17;

std::vector<KeywordAction> combKeywords()
{
    std::vector<KeywordAction> keywords = {{KeywordAction::Ortho, 0, L"Ortho"}};
    appendDirectionsAndTypes(keywords, {{KeywordAction::Type, -1, L"Auto"}});
    return keywords;
}

} // namespace

KOBAR_MarkCombJig::KOBAR_MarkCombJig(KOBAR_ArxService& service, QZTRMarkKamm* marker, int mode)
    : KOBAR_MarkJig(service, marker, {mode == 1 ? kEdgeCombPrompt : kSectionCombPrompt, L"combDistance", combKeywords()}),
      comb_(marker)
{
}

void KOBAR_MarkCombJig::setMarkerType(int type)
{
    comb_->setType(static_cast<Adesk::Int16>(type));
}

Adesk::Boolean KOBAR_MarkCombJig::update()
{
    // Must be read before the trial point overwrites it, since a failed centring puts it back.
    const AcGePoint3d before = comb_->basePoint();
    service_.setLastPoint(current_);
    comb_->setBasePoint(current_);
    AcGePoint3d used = current_;
    if (!comb_->centerBasePoint(0)) {
        comb_->setBasePoint(before);
        comb_->centerBasePoint(0);
        used = before;
    }
    if (label_ != nullptr)
        label_->setBasePoint(used);
    // The label has been given the point the comb really took, so both stay together after a
    // refused cursor point.
    return Adesk::kTrue;
}
