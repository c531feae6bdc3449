/*
 * Builds the bytes of a label record in the layout of a chosen version from 0 to 8, so that the
 * label's reader can be tested against formats the class no longer writes. A test fills a
 * LabelRecord and passes it to labelRecord(), which files the entity part of a given label and
 * then the fields in that version's order. Fields the version lacks are ignored, and several
 * values are fixed in the function, so tests compare against these constants.
 */
#pragma once
// Placed-bar label records as each version filed them.
#include "QZTRBezVerlegt.h"

#include "db/AcDbDatabase.h"
#include "db/DrawingFileFiler.h"

#include <vector>

struct LabelRecord {
    Adesk::UInt16 version = 8;
    Adesk::UInt16 markType = QZTRBezVerlegt::kDash;
    AcDbObjectId source;
    AcDbObjectIdArray markIds;
    AcDbObjectIdArray linkIds;
    // More markers than the record holds: a damaged count.
    Adesk::UInt16 extraMarkCount = 0;
    // Versions 0 to 2: 0 neither, 1 only the sum, 2 no spacing, other values both.
    Adesk::UInt16 displayMode = 0;
    // Version 2.
    Adesk::UInt16 showPieces = 1;
    // Filed from version 7 on; a value set here for an older version has no effect.
    Adesk::UInt16 hideMulti = 1;
    Adesk::UInt16 directMode = QZTRBezVerlegt::kHorizontal;
    AcGeVector3d baseVector = AcGeVector3d::kXAxis;
};

// The entity's own fields (its extension dictionary among them) come from the label given.
inline std::vector<Adesk::UInt8> labelRecord(AcDbDatabase* db, const LabelRecord& record,
                                             const QZTRBezVerlegt& base = QZTRBezVerlegt())
{
    DrawingFileFiler filer(db);
    // Only the entity part is taken from the label. Pass the real label when its extension
    // dictionary has to be found after the read.
    base.AcDbEntity::dwgOutFields(&filer);
    filer.writeItem(record.version);
    filer.writeItem(AcGePoint3d(10, 20, 5));
    filer.writeItem(record.baseVector);
    filer.writeItem(AcGeVector3d(1, 2, 0));
    filer.writeItem(AcDbHardPointerId(record.source));
    for (int layer = 0; layer < 5; ++layer)
        filer.writeItem(AcDbHardPointerId(db->layerZero()));
    // Version 8 inserts a sixth layer directly after the five, so a wrong version check would
    // shift everything behind it.
    if (record.version >= 8)
        filer.writeItem(AcDbHardPointerId(db->layerZero()));
    for (int style = 0; style < 4; ++style)
        filer.writeItem(AcDbHardPointerId());
    const auto writeLists = [&] {
        // Both counts stand ahead of both lists. The sum must stay within 65535, or the cast wraps
        // it round: one id and 60000 extra give 60001.
        filer.writeItem(static_cast<Adesk::UInt16>(record.markIds.length() + record.extraMarkCount));
        filer.writeItem(static_cast<Adesk::UInt16>(record.linkIds.length()));
        for (const AcDbObjectId& id : record.markIds)
            filer.writeItem(AcDbHardPointerId(id));
        for (const AcDbObjectId& id : record.linkIds)
            filer.writeItem(AcDbSoftPointerId(id));
    };
    // Up to version 2 one display mode stands in for the separate switches, and the record ends
    // after the lists, or after showPieces in version 2.
    if (record.version <= 2) {
        filer.writeItem(static_cast<Adesk::UInt8>(record.markType));
        filer.writeItem(record.displayMode);
        writeLists();
        if (record.version == 2)
            filer.writeItem(record.showPieces);
        return filer.takeBytes();
    }
    // Version 3 has the newer field order but still files the kind in one byte; from version 4 it
    // takes two.
    if (record.version == 3)
        filer.writeItem(static_cast<Adesk::UInt8>(record.markType));
    else
        filer.writeItem(record.markType);
    filer.writeItem(Adesk::UInt16(1)); // onlySum
    filer.writeItem(Adesk::UInt16(0)); // hideGrid
    filer.writeItem(Adesk::UInt16(0)); // hidePieces
    if (record.version >= 7)
        filer.writeItem(record.hideMulti);
    filer.writeItem(record.directMode);
    filer.writeItem(Adesk::UInt16(1)); // sideMode
    filer.writeItem(Adesk::UInt16(0)); // orthoMode
    filer.writeItem(Adesk::UInt16(2)); // memoPos
    writeLists();
    // The spacing text came with version 4 and the pieces text with version 5. Versions 5 and 6
    // differ here in nothing but their number.
    if (record.version >= 4)
        filer.writeItem(CString(L"a<>"));
    if (record.version >= 5)
        filer.writeItem(CString(L"<>b"));
    return filer.takeBytes();
}
