// BARSINGLEOFFSET: one offset for the drawn bar of every selected line distribution.
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"
#include "SettingDistanceInput.h"

#include "CommandInput.h"
#include "QZTRAusLinie.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kOffsetPrompt = 37;

// The distance is asked before the selection, so stopping at either step leaves every distribution
// unchanged.
void setLineDistributionOffset(KOBAR_ArxService& service)
{
    const std::optional<int> offset = askSettingDistance(service, kOffsetPrompt, L"singleBarOffset");
    if (!offset)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRAUSLINIE");
    if (!selected)
        return;
    // Each distribution is opened for writing on its own and closed at the end of its turn. One
    // that does not open, for instance on a locked layer, is passed over and the others still get
    // the offset.
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRAusLinie> distribution(id, AcDb::kForWrite);
        if (distribution.openStatus() == Acad::eOk)
            distribution->setMainDis(static_cast<Adesk::UInt16>(*offset));
    }
}

} // namespace

void barSingleOffsetCommand()
{
    withPlaceService<setLineDistributionOffset>();
}
