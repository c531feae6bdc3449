#pragma once
// Placed-bar records as each earlier version filed them.
#include "QZTRPosVerlegt.h"

#include "db/AcDbDatabase.h"
#include "db/DrawingFileFiler.h"

#include <vector>

// A record as each version filed it: the spacing a text of centimetres in version 1, no layers
// before 3, no showBending before 4, no rotation and drawing space before 5.
inline std::vector<Adesk::UInt8> olderRecord(AcDbDatabase* db, const QZTRPosVerlegt& placed, Adesk::UInt16 version)
{
    DrawingFileFiler filer(db);
    placed.AcDbPolyline::dwgOutFields(&filer);
    filer.writeItem(version);
    filer.writeItem(placed.basePoint());
    filer.writeItem(placed.xAxis());
    filer.writeItem(placed.yAxis());
    filer.writeItem(placed.unit());
    filer.writeItem(placed.scale());
    if (version >= 5) {
        filer.writeItem(placed.rotation());
        filer.writeItem(AcDbSoftPointerId(placed.drawSpace()));
    }
    filer.writeItem(AcDbHardPointerId(placed.posHeraus()));
    filer.writeItem(AcDbSoftPointerId(placed.mark()));
    filer.writeItem(placed.pieces());
    filer.writeItem(placed.total());
    if (version >= 4)
        filer.writeItem(placed.showBending());
    if (version >= 2)
        filer.writeItem(placed.grid());
    else
        filer.writeItem(L"15");
    filer.writeItem(L"memo");
    if (version >= 3) {
        filer.writeItem(AcDbHardPointerId(placed.layerMark()));
        filer.writeItem(AcDbHardPointerId(placed.layerDef()));
    }
    return filer.takeBytes();
}
