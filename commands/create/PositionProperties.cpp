#include "PositionProperties.h"

#include "CreateModuleState.h"
#include "EntityColours.h"
#include "KOBAR_CreateDlg.h"
#include "ShapeChanges.h"

#include "KOBAR_SteelBars.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"

namespace {

constexpr int kHighlightColourRow = 1;
constexpr int kOverlapLabel = 2;

int ringOverlapOf(const QZTRPosHeraus& position)
{
    const AcDbObjectIdArray labels = position.getPosLaengeIds();
    if (labels.length() <= kOverlapLabel)
        return 0;
    AcDbObjectPointer<QZTRPosLaenge> label(labels[kOverlapLabel], AcDb::kForRead);
    return label.openStatus() == Acad::eOk ? static_cast<int>(label->startLength()) : 0;
}

} // namespace

void editPositionProperties(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    if (!canChangeEntities(service, AcDbObjectIdArray{positionId}))
        return;
    KOBAR_SteelBars barMarks;
    ModuleResources resources;
    KOBAR_CreateDlg dialog(service, barMarks, CWnd::FromHandle(adsw_acadMainWnd()));
    {
        AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return;
        dialog.isNew = 0;
        dialog.multiplier = position->multi();
        dialog.deltaType = position->deltaType();
        dialog.number = dialog.previousNumber = position->number();
        dialog.spacing = position->grid();
        dialog.diameter = position->diameter();
        dialog.noPlacedBar = 0;
        dialog.positionId = positionId;
        dialog.isRing = position->posType() == kPosTypeCircleBar ? 1 : 0;
        dialog.ringOverlap = dialog.isRing == 1 ? ringOverlapOf(*position.object()) : 0;
    }
    if (!barMarks.collectPositions(0, 0))
        return;
    HighlightedEntity highlighted(positionId, service.getColor(kHighlightColourRow));
    if (dialog.DoModal() != IDOK) {
        // The undo takes back every live change, the highlight included.
        highlighted.release();
        undoLastCommand();
        service.loadDwgData();
        return;
    }
    followShapeChange(positionId);
}
