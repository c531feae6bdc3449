/*
 * Prepares edge and grid distributions for the commands that create them. Defaults and a length
 * label are written into the row first, and the caller supplies the path. Only then can the
 * singled-out bar be chosen, since it depends on the piece count. appendNewDistribution finally
 * hands the object to the drawing.
 */
#include "NewBarRow.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "PlaceTexts.h"
#include "PlacingRoutines.h"

#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kDistributionLayer = 27;
constexpr int kThirdBar = 3;
constexpr int kSecondBar = 2;

constexpr int kNoPositionMessage = 1;

// The cast keeps only the low bits, so a setting must fit its target: 300 read as Adesk::UInt8
// would become 44.
template <class T> T settingAs(KOBAR_ArxService& service, const wchar_t* key)
{
    return static_cast<T>(service.getIntData(key));
}

} // namespace

bool drawingHasBarShapes(KOBAR_ArxService& service)
{
    if (KOBAR_SteelBars::drawingHasBarShape())
        return true;
    showPlaceMessage(service, kNoPositionMessage, MB_OK | MB_ICONINFORMATION);
    return false;
}

void takeBarRowDefaults(KOBAR_ArxService& service, BarRow& row, const BarRowDefaults& defaults)
{
    initialiseDistribution(service, row.distribution(), kDistributionLayer);
    row.setOffsetDiam(settingAs<Adesk::UInt16>(service, defaults.offsetDiameter));
    row.setPlotLength(settingAs<Adesk::UInt16>(service, defaults.plotLength));
    row.setCountVisible(settingAs<Adesk::UInt8>(service, defaults.countSide));
    row.setShowSingle(settingAs<Adesk::UInt8>(service, defaults.showSingle));
    row.setModeSingle(settingAs<Adesk::UInt16>(service, defaults.modeSingle));
    row.setModeBorder(settingAs<Adesk::UInt16>(service, defaults.modeSide));
}

void chooseSingleBar(BarRow& row)
{
    // Five pieces give 3, two pieces give 2.
    row.setSingleIndex(row.distribution().getPieces() >= kThirdBar ? kThirdBar : kSecondBar);
}

bool takeLengthLabel(BarRow& row, AcDbObjectId labelId)
{
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return false;
    // Both objects are opened before the first setter runs, which keeps the row untouched on
    // failure.
    AcDbObjectPointer<QZTRPosHeraus> position(label->posHeraus(), AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return false;
    QZTRAusMulti& distribution = row.distribution();
    distribution.setPosHeraus(position->objectId());
    row.setPosLaenge(labelId);
    distribution.setGrid(position->grid());
    distribution.setMode(0);
    // Clamped before the cast, because -1 would turn into 65535.
    row.setBuildLength(static_cast<Adesk::UInt16>(std::max(label->getLengthForGrid(), 0)));
    return true;
}

AcDbObjectId appendNewDistribution(QZTRAusMulti* distribution)
{
    // Takes ownership of the caller's pointer, which must not be used afterwards.
    std::unique_ptr<QZTRAusMulti> owned(distribution);
    AcDbObjectId id;
    if (!appendToModelSpace(id, owned.get(), false))
        return AcDbObjectId();
    QZTRAusMulti* appended = owned.release();
    // The object is still open after the append, so it can be listed without reopening and has to
    // be closed here.
    appended->addToHerausReact();
    appended->close();
    return id;
}
