// COORDPOINTORIENT: one label corner, asked first, for every selected coordinate point; the
// point's right-click menu sends it with the corner's keyword.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "LabelCornerInput.h"

#include "QZTRCoordPoint.h"

#include "CommandInput.h"

#include "db/AcDbObjectPointer.h"

#include <optional>

namespace {

constexpr int kCornerPrompt = 4;

} // namespace

void coordPointOrientCommand(KOBAR_ArxService& service)
{
    const std::optional<int> corner = askCorner(service, kCornerPrompt);
    if (!corner)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRCOORDPOINT");
    if (!selected || selected->isEmpty()) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForWrite);
        if (point.openStatus() == Acad::eOk)
            point->setTextPosition(static_cast<Adesk::UInt16>(*corner));
    }
}
