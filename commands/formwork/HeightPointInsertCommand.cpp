// HPOINTINS: one new height point showing the level of the mark the user picks (directly or
// through another point of that mark), or a free point with a text of its own when the user
// answers with Enter.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "HeightMarkPick.h"
#include "HeightMarkSettings.h"
#include "KOBAR_HpointJig.h"
#include "LabelledPointInsert.h"
#include "TextChangeRunners.h"

#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <optional>

namespace {

constexpr int kPointStyle = 21;
constexpr int kPointLayer = 48;
constexpr int kPointLinkLayer = 49;
constexpr int kPickMarkPrompt = 37;
constexpr const wchar_t* kFreePointText = L"000.000";

} // namespace

void heightPointInsertCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId block = labelledPointBlock(service, L"Hpoint");
    if (block.isNull())
        return;
    const AcDbObjectId style = service.getStyleId(kPointStyle);
    const AcDbObjectId layer = service.getLayerId(kPointLayer);
    service.getLayerId(kPointLinkLayer);
    const std::optional<AcDbObjectId> markId = pickLinkedMark(service, kPickMarkPrompt, true);
    if (!markId)
        return;
    auto* point = new QZTRHpoint();
    setUpLabelledPoint(service, *point, block, style, layer);
    point->setHkoteId(*markId);
    point->setTextHeight(service.getDblData(kHpointTextHeight));
    if (markId->isNull())
        point->setTextOver(kFreePointText);
    const AcDbObjectId id = placeLabelledPoint<KOBAR_HpointJig>(service, point);
    if (id.isNull())
        return;
    if (markId->isNull()) {
        editHpointText(service, id);
        return;
    }
    AcDbObjectPointer<QZTRHkote> mark(*markId, AcDb::kForWrite);
    if (mark.openStatus() == Acad::eOk)
        mark->addHpoint(id);
}
