// BARSINGLEOFFSET: one offset for the drawn bar of every selected line distribution.
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"

#include "CommandInput.h"
#include "NumberText.h"
#include "QZTRAusLinie.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"

namespace {

constexpr int kOffsetPrompt = 37;

void setLineDistributionOffset(KOBAR_ArxService& service)
{
    // The setting is the answer to Enter; it stays as it is.
    const int current = service.getIntData(L"singleBarOffset");
    const CommandPrompt prompt = placePrompt(service, kOffsetPrompt);
    acedInitGet(RSG_NOZERO | RSG_NONEG, prompt.keywordList);
    int offset = 0;
    const int status = acedGetInt(withArgument(prompt.text, intToString(current)), &offset);
    if (status == RTNONE)
        offset = current;
    else if (status != RTNORM)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRAUSLINIE");
    if (!selected)
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRAusLinie> distribution(id, AcDb::kForWrite);
        if (distribution.openStatus() == Acad::eOk)
            distribution->setMainDis(static_cast<Adesk::UInt16>(offset));
    }
}

} // namespace

void barSingleOffsetCommand()
{
    withPlaceService<setLineDistributionOffset>();
}
