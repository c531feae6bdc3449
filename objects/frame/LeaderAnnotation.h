#pragma once
// What the annotations with leaders edit alike (the block mark, the leader text, the mesh marker):
// each of their points is a grip and a stretch point of its own and moves alone, and they are
// copied as a plain copy, an explode or an insert only, never in the host's other contexts.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3dArray.h"

class AcDbDwgFiler;

class LeaderAnnotation : public AcDbEntity {
protected:
    // The points, in the order of their grips.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override = 0;
    // Moves the point of the grip alone.
    virtual void movePoint(int index, const AcGeVector3d& offset) = 0;

    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    // The stretch points.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using AcDbEntity::subGetGripPoints;
    // The first grip given moves; a stretch moves each point given.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using AcDbEntity::subMoveGripPointsAt;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
};

// The marks whose leaders run from a head (the block mark's circle, the mesh marker's box) to
// points of the drawing: grip 0 is the head's centre, grip k the k-th leader's far end. Sizes are
// paper sizes: a transformation moves the points only.
class HeadAndLeadersMark : public LeaderAnnotation {
public:
    // The far ends, each once within the tolerance.
    void addLinePoint(const AcGePoint3d& point);
    // The last leader stays.
    void removeLinePoint(int index);
    void removeLinePoint(const AcGePoint3d& point);
    // The leader passing closest to the point goes, the last one too.
    void removeClosestLine(const AcGePoint3d& point);

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    void movePoint(int index, const AcGeVector3d& offset) override;

    // The leaders' far ends as the kinds file them: their count, then each point. A damaged count
    // ends at the record's end with a read error.
    void writeLinePoints(AcDbDwgFiler* filer) const;
    void readLinePoints(AcDbDwgFiler* filer);

    AcGePoint3d head_;
    AcGePoint3dArray linePoints_;
};
