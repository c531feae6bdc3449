// Labels that earlier versions wrote: the record layouts 0 to 2 and the earlier layout of the
// free-label record. Writing always uses the current layouts.
#include "QZTRBezVerlegt.h"

#include "LockedLayers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"

namespace {

// Version 2 added whether the pieces show.
constexpr int kVersionShowPieces = 2;

// These values are stored in old drawings and must not be renumbered.
enum OldDisplayMode { kShowAll = 0, kOnlySum = 1, kHideGrid = 2 };

int firstOrZero(const AcArray<int>& values)
{
    return values.isEmpty() ? 0 : values.first();
}

} // namespace

Acad::ErrorStatus QZTRBezVerlegt::dwgInOldVersion(AcDbDwgFiler* filer, int version)
{
    assertWriteEnabled();
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    filer->readItem(&textVec_);
    filer->readItem(&bezVerlegt_);
    filer->readItem(&layerRing_);
    filer->readItem(&layerNumber_);
    filer->readItem(&layerText_);
    filer->readItem(&layerPieces_);
    filer->readItem(&layerMemo_);
    filer->readItem(&styleNumber_);
    filer->readItem(&styleText_);
    filer->readItem(&stylePieces_);
    filer->readItem(&styleMemo_);
    Adesk::UInt8 type = 0;
    filer->readItem(&type);
    markType_ = type;
    Adesk::UInt16 display = 0;
    filer->readItem(&display);
    // 0 sets neither flag, 1 sets onlySum_ and 2 sets hideGrid_. A value outside these three, such
    // as 3, sets both.
    onlySum_ = display == kOnlySum || (display != kShowAll && display != kHideGrid) ? 1 : 0;
    hideGrid_ = display == kHideGrid || (display != kShowAll && display != kOnlySum) ? 1 : 0;
    Adesk::UInt16 markCount = 0;
    Adesk::UInt16 linkCount = 0;
    filer->readItem(&markCount);
    filer->readItem(&linkCount);
    markIds_.setLogicalLength(0);
    bezLinkIds_.setLogicalLength(0);
    // The filer status ends the loop early when a damaged record gives too large a count. Null and
    // repeated ids are read as well, to keep the filer's position, but not stored.
    for (Adesk::UInt16 i = 0; i < markCount && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId id;
        filer->readItem(&id);
        if (id.isValid() && !markIds_.contains(id))
            markIds_.append(id);
    }
    for (Adesk::UInt16 i = 0; i < linkCount && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        if (id.isValid() && !bezLinkIds_.contains(id))
            bezLinkIds_.append(id);
    }
    if (version == 1)
        hidePieces_ = 0;
    if (version == kVersionShowPieces) {
        Adesk::UInt16 showPieces = 0;
        filer->readItem(&showPieces);
        hidePieces_ = showPieces == 0 ? 1 : 0;
    }
    // The old layouts hold no text modes. A free angle makes the placement code keep the
    // baseVector_ just read instead of computing a new direction.
    directMode_ = kFreeAngle;
    sideMode_ = 0;
    orthoMode_ = 0;
    memoPos_ = 0;
    if (filer->filerStatus() == Acad::eOk && markType_ > kLinked)
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filer->filerStatus();
}

void QZTRBezVerlegt::upDateOldVersion()
{
    if (markType_ != kLinked)
        return;
    // Opened for write because turnLinkedToFree() takes this label out of the source's list.
    AcDbObjectPointer<QZTRBezVerlegt> source(bezVerlegt_, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (source.openStatus() != Acad::eOk)
        return;
    // Only labels of one placed bar or of their own counts hand their counts on this way.
    if (source->markType() != kDash && source->markType() != kFree)
        return;
    turnLinkedToFree(*source.object());
}

void QZTRBezVerlegt::turnLinkedToFree(QZTRBezVerlegt& source)
{
    assertWriteEnabled();
    const BezVerlegtInfo info = source.getBezVerlegtInfo();
    source.removeBezLinkId(objectId());
    // A source whose total is its first count carried the spacing display for its linked labels.
    if (info.total == firstOrZero(info.pieces))
        hideGrid_ = source.hideGrid();
    FreeBezVerlegtData data = getOldFreeBezVerlegt();
    const int multi = data.multi;
    const int pieces = firstOrZero(info.pieces);
    // The multiplier is worked into the counts and then cleared. With 5 pieces, multi 2 gives
    // pieces 10 and total 10; multi 0 gives pieces 5 and total 0.
    data.pieces = pieces * (multi > 0 ? multi : 1);
    data.total = multi * pieces;
    data.grid = firstOrZero(info.grid);
    data.multi = 0;
    markType_ = kFree;
    bezVerlegt_.setNull();
    setFreeBezVerlegt(data);
}

FreeBezVerlegtData QZTRBezVerlegt::getOldFreeBezVerlegt() const
{
    // A label without a source dictionary reads its own extension dictionary; a copy that has one
    // reads its source's record.
    return readOldFreeBezVerlegt(sourceDictionary_.isNull() ? extensionDictionary() : sourceDictionary_);
}

void QZTRBezVerlegt::convertFreeBezVerlegt()
{
    // Reads by the earlier layout and writes the current one, so the record must still be in the
    // earlier layout when this is called.
    setFreeBezVerlegt(getOldFreeBezVerlegt());
}
