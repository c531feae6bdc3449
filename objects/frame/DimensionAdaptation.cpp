#include "DimensionAdaptation.h"

#include "DimensionBlock.h"
#include "DimensionRecords.h"
#include "DimensionState.h"
#include "DrawingScale.h"
#include "ObjectsService.h"
#include "WriteAccess.h"

#include "HandleText.h"
#include "KOBAR_ArxService.h"
#include "ModelSpace.h"
#include "RealComparisons.h"

#include "db/AcDbDimension.h"
#include "db/BlockNames.h"
#include "db/resbuf.h"

namespace {

// Model units per plotted unit: sizes of a dimension on paper are not scaled.
double expectedDimscale(const AcDbDimension* dimension)
{
    const DimensionState& state = dimensionState();
    return isOnPaperSpace(dimension) ? 1.0 : static_cast<double>(state.scale) / state.unit;
}

// Measured drawing units into the text unit; automatic texts are measured in centimetres first.
double expectedDimlfac()
{
    const DimensionState& state = dimensionState();
    const int textUnit =
        state.dimensionUnit != kDimensionUnitAutomatic ? state.dimensionUnit : kDimensionUnitCentimetre;
    return static_cast<double>(state.unit) / textUnit;
}

CString takeString(ACHAR* text)
{
    CString copy(text != nullptr ? text : L"");
    acutDelString(text);
    return copy;
}

} // namespace

void getActiveDrawSpaceSettings()
{
    DimensionState& state = dimensionState();
    KOBAR_ArxService* service = objectsService();
    state.spaceHandle = idToHandleString(service != nullptr ? service->activeDrawSpaceId() : AcDbObjectId::kNull);
    state.scale = validDrawingScale(service != nullptr ? service->getDrawingScale() : 0);
    state.unit = validDrawingUnit(service != nullptr ? service->getDrawingUnit() : 0);
}

bool isOnPaperSpace(const AcDbObject* object)
{
    return !object->ownerId().isNull() && object->ownerId() == namedBlockId(object->database(), ACDB_PAPER_SPACE);
}

void saveDimensionProperties(const AcDbDimension* dimension)
{
    DimensionState& state = dimensionState();
    state.extLineColor = dimension->dimclre().colorIndex();
    state.extLineOffset = dimension->dimexo();
    state.extLineExtension = dimension->dimexe();
    state.dimBlock = dimension->dimBlockId();
    state.textOverride = takeString(dimension->dimensionText());
    state.linetype = takeString(dimension->linetype());
    state.decimalSeparator = CString(dimension->dimdsep());
    state.primaryAffix = dimension->dimpost();
    state.alternateAffix = dimension->dimapost();
}

void applyDimensionScale(AcDbDimension* dimension)
{
    dimension->setDimscale(expectedDimscale(dimension));
    dimension->setDimlfac(expectedDimlfac());
}

void adaptDimension(AcDbDimension* dimension)
{
    if (!readDimStyleRecord(dimension)) {
        removeDimensionRecord(dimension);
        return;
    }
    const int record = readDimensionRecord(dimension);
    if (record == kDimensionRecordUnreadable)
        return;
    if (record == kDimensionRecordRead) {
        if (isEqualDouble(dimension->dimscale(), expectedDimscale(dimension)) &&
            isEqualDouble(dimension->dimlfac(), expectedDimlfac())) {
            saveDimensionProperties(dimension);
            rebuildDimensionBlock(dimension);
            return;
        }
        // The host rebuilds the changed dimension and reports it again: the block is reworked then.
        changeForWrite(dimension, [&] { applyDimensionScale(dimension); });
        return;
    }
    changeForWrite(dimension, [&] {
        getActiveDrawSpaceSettings();
        saveDimensionProperties(dimension);
        dimension->setLayer(dimensionState().layer, Adesk::kTrue, false);
        applyDimensionScale(dimension);
        writeDimensionRecord(dimension);
    });
}
