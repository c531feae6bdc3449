// HNOTINS: one new height mark from the drawing's defaults, dragged by its apex, its base shown by
// a red marker while the user places it.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "HeightMarkBase.h"
#include "HeightMarkSettings.h"
#include "KOBAR_HkoteJig.h"

#include "QZTRHkote.h"

#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kMarkerNote = 10;

// The layer (or text style) the settings name, the program's own where the drawing has none of
// that name.
AcDbObjectId namedLayer(KOBAR_ArxService& service)
{
    const AcDbObjectId layer = service.getLayerId(service.getStrData(kHkoteLayer));
    return layer.isNull() ? service.getLayerId(kHkoteProgramLayer) : layer;
}

AcDbObjectId namedStyle(KOBAR_ArxService& service)
{
    const AcDbObjectId style = service.getStyleId(service.getStrData(kHkoteStyle));
    return style.isNull() ? service.getStyleId(kHkoteProgramStyle) : style;
}

// The mark comes back outside the database and belongs to the caller, who has to append and close
// it or delete it.
QZTRHkote* newMark(KOBAR_ArxService& service, const AcGePoint3d& base, double level)
{
    auto* mark = new QZTRHkote();
    // The space is set first because getDrawSpaceData takes no id of its own and has to go by what
    // the mark already holds.
    mark->setDrawSpace(service.activeDrawSpaceId());
    mark->getDrawSpaceData();
    mark->setTextOver(L"");
    mark->setLayer(namedLayer(service));
    mark->setTextStyle(namedStyle(service));
    mark->setBasePoint(base);
    mark->setBaseHeight(level);
    // Only a starting value: the jig moves the apex while the user drags.
    mark->setInsertPoint(AcGePoint3d::kOrigin);
    // The settings hold plain integers. Type, colours, unit and decimals are narrowed to 16 bits,
    // so a value keeps its meaning only within -32768 to 32767.
    mark->setKoteType(static_cast<Adesk::Int16>(service.getIntData(kHkoteType)));
    mark->setTextColor(static_cast<Adesk::Int16>(service.getIntData(kHkoteTextColor)));
    mark->setKoteColor(static_cast<Adesk::Int16>(service.getIntData(kHkoteArrowColor)));
    mark->setKoteFill(service.getIntData(kHkoteFillMode));
    mark->setTextHeight(service.getDblData(kHkoteTextHeight));
    mark->setKoteHeight(service.getDblData(kHkoteArrowHeight));
    mark->setTextUnit(static_cast<Adesk::Int16>(service.getIntData(kHkoteUnit)));
    mark->setShowUnit(service.getIntData(kHkoteDrawUnit));
    mark->setSignZero(service.getIntData(kHkoteZeroPrefix));
    mark->setSignPositiv(service.getIntData(kHkotePositivePrefix));
    mark->setDimDec(static_cast<Adesk::Int16>(service.getIntData(kHkoteDimDec)));
    mark->setDimZin(service.getIntData(kHkoteDimZin));
    return mark;
}

} // namespace

void heightMarkInsertCommand(KOBAR_ArxService& service)
{
    // The settings keep x and y only, so the base lies at z = 0; its level is a separate number
    // and does not lift the point.
    const AcGePoint3d base(service.getDblData(kHkoteBaseX), service.getDblData(kHkoteBaseY), 0.0);
    const double level = service.getDblData(kHkoteBaseHeight);
    const AcDbObjectId marker = createBaseMarker(service, base);
    printFormworkText(service, kMarkerNote);
    printHkoteBase(service, base, level);
    QZTRHkote* mark = newMark(service, base, level);
    KOBAR_HkoteJig jig(service, mark, marker);
    jig.run();
    AcDbObjectId id;
    // The append is tried only for a placed mark. After a cancel or a failed append the mark is
    // still outside the database, and deleting it here is what frees it; once appended it belongs
    // to the database and may only be closed.
    if (jig.placed() && appendToModelSpace(id, mark, false)) {
        // Comes after the append, when the mark has an object id, and before the close, while it
        // is still open.
        mark->addNewReactor();
        mark->close();
    } else {
        delete mark;
    }
    // Takes the id the jig holds at the end, not the one handed to it at the start, and runs on
    // both paths, so that a cancelled command clears its circle too.
    eraseBaseMarker(jig.marker());
}
