/*
 * Re-places a marker's comb or line label and decides whether a label copy stays as a preview. A
 * marker in a drawing has its stored label opened and placed; otherwise the copy held by the
 * marker is used, or a new one is made and handed over.
 */
#include "MarkLabel.h"

#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "LockedLayers.h"
#include "RealComparisons.h"

#include "db/AcDbObjectPointer.h"

namespace {

void placeOn(QZTRBezVerlegt& label, QZTRMark& mark, LabelPlacement placement)
{
    // The label reads the marker through this pointer while it is placed, and must not keep it
    // afterwards.
    label.setTempMark(&mark);
    if (placement == LabelPlacement::kComb)
        label.checkBasePointComb(label.onLine());
    else
        label.checkBasePointLine(label.onLine());
    label.setTempMark(nullptr);
}

} // namespace

bool labelOrthoMode(const AcDbEntity* label)
{
    const QZTRBezVerlegt* copy = QZTRBezVerlegt::cast(label);
    return copy != nullptr && copy->orthoMode() != 0;
}

void checkCombOrLineLabel(QZTRMark& mark, bool keepPreview, LabelPlacement placement)
{
    if (mark.database() != nullptr) {
        AcDbObjectPointer<QZTRBezVerlegt> label(mark.bezVerlegt(), AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk)
            placeOn(*label.object(), mark, placement);
        return;
    }
    std::unique_ptr<AcDbEntity> copy(mark.tempBez() != nullptr ? nullptr : mark.createTempBez());
    QZTRBezVerlegt* label = QZTRBezVerlegt::cast(copy != nullptr ? copy.get() : mark.tempBez());
    if (label == nullptr)
        return;
    // Taken before placing, since the placement overwrites both and the comparison below needs the
    // old values.
    const AcGePoint3d point = label->basePoint();
    const AcGeVector3d vector = label->baseVector();
    placeOn(*label, mark, placement);
    // The copy keeps driving the preview through this marker.
    label->setTempMark(&mark);
    const bool unchanged = isEqualPoint(point, label->basePoint()) && isSameDirection(vector, label->baseVector());
    if (copy != nullptr)
        mark.setTempBez(std::move(copy));
    // This destroys the object label points to, so it has to come last.
    if (!keepPreview && unchanged)
        mark.setTempBez(nullptr);
}
