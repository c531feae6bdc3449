#pragma once
// What a bar shape and a special shape are alike as bar marks: a number of the one number range, a
// diameter and a multiplier, a label, a base point at the scale, unit and turn of the drawing space
// the mark was made in. Each moves its label along (a drag copy a copy of it that it draws), leaves
// its drawing space when pasted, is cloned only by an explode or an insert, and a copy written into
// another drawing takes its number negated. The bar shape is a polyline, the special shape an
// entity of its own; the kinds file these fields in their own records, in their own order.
#include "PreviewLabel.h"

#include "db/AcDbEntity.h"
#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

class AcDbDwgFiler;

template <class Entity> class BarMark : public Entity {
public:
    Adesk::Int32 number() const;
    Acad::ErrorStatus setNumber(Adesk::Int32 number);
    // mm.
    Adesk::UInt16 diameter() const;
    Acad::ErrorStatus setDiameter(Adesk::UInt16 diameter);
    // The mark's multiplier of the piece count.
    Adesk::UInt16 multi() const;
    Acad::ErrorStatus setMulti(Adesk::UInt16 multi);
    // N of 1:N of the mark's drawing space.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    // Of the drawing space's user coordinate system when the mark was made (radians).
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    // The position label.
    AcDbObjectId bezHeraus() const;
    Acad::ErrorStatus setBezHeraus(AcDbObjectId labelId);

    // COPY and a grip scale leave the mark where it is.
    bool lockedTransform() const;
    // Moves the position label with the mark; a mark outside the drawing (the host's drag copy)
    // moves a copy of it that it draws itself.
    void transformBezHeraus(const AcGeMatrix3d& xform);
    // That copy; null otherwise.
    const AcDbEntity* previewLabel() const { return previewLabel_.entity(); }
    // Marks the position label modified, so that it draws again.
    void updateBezHeraus() const;

protected:
    explicit BarMark(Adesk::UInt16 diameter);
    ~BarMark() override;

    // While COPYCLIP or a paste runs the copy belongs to no drawing space; its turn is where its x
    // axis went. True then: the rest of the transformation is the host's.
    bool leavesDrawSpace(const AcGeMatrix3d& xform);
    // Records before signed numbers filed the number unsigned.
    void readNumber(AcDbDwgFiler* filer, bool filedSigned);

    // Cloned only when exploded or inserted; COPY makes none.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    // The copy in another drawing carries the negated number.
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;

    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    AcGePoint3d basePoint_;
    AcDbHardPointerId bezHeraus_;
    Adesk::Int32 number_ = 0;
    Adesk::UInt16 multi_ = 1;
    Adesk::UInt16 diameter_;
    // Not filed: belongs to the drag copy and goes with it.
    PreviewLabel previewLabel_;
};

extern template class BarMark<AcDbPolyline>;
extern template class BarMark<AcDbEntity>;
