/*
 * Moves a shape's label along with the shape: the label itself when the shape has an object id,
 * otherwise a clone kept in copy_ for draw to show.
 */
#include "PreviewLabel.h"

#include "CommandNames.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

void PreviewLabel::moveWith(const AcDbObject& shape, AcDbObjectId labelId, const AcGeMatrix3d& xform)
{
    if (isInSelectionSet(labelId))
        return;
    if (!shape.objectId().isNull()) {
        AcDbObjectPointer<AcDbEntity> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk)
            label->transformBy(xform);
        return;
    }
    // Cloned once, so later steps add to earlier ones; if the label could not be opened, the next
    // step tries again.
    if (copy_ == nullptr)
        copyLabel(labelId);
    if (copy_ != nullptr)
        copy_->transformBy(xform);
}

void PreviewLabel::copyLabel(AcDbObjectId labelId)
{
    AcDbObjectPointer<AcDbEntity> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return;
    copy_.reset(AcDbEntity::cast(label->clone()));
}

void PreviewLabel::draw(AcGiWorldDraw* worldDraw) const
{
    if (copy_ != nullptr)
        worldDraw->geometry().draw(copy_.get());
}
