#pragma once
// The position label of a shape, moved with it. A shape in the drawing moves the label itself; the
// host's drag copy is in no drawing and must leave the real label alone, so it moves a copy of the
// label that it draws with itself.
#include "db/AcDbEntity.h"
#include "ge/AcGeMatrix3d.h"

#include <memory>

class AcGiWorldDraw;

class PreviewLabel {
public:
    // Nothing while the label is selected as well: the host moves it itself. The copy follows
    // every step of a drag copy that the host transforms more than once.
    void moveWith(const AcDbObject& shape, AcDbObjectId labelId, const AcGeMatrix3d& xform);
    void draw(AcGiWorldDraw* worldDraw) const;
    // Null unless the shape is a drag copy whose label could be read.
    const AcDbEntity* entity() const { return copy_.get(); }

private:
    void copyLabel(AcDbObjectId labelId);

    std::unique_ptr<AcDbEntity> copy_;
};
