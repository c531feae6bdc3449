#pragma once
// The drags of POSPLACED: a new placed bar keeps the offset the cursor has from the reference
// point; a new placed special bar hangs on the cursor by its base point.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"

class QZTRDivVerlegt;
class QZTRPosVerlegt;

// The sampler both drags share: a rubber band from the base point, Enter accepted (and ends the
// drag as not placed).
class KOBAR_PlaceJigBase : public AcEdJig {
public:
    explicit KOBAR_PlaceJigBase(const AcGePoint3d& basePoint) : basePoint_(basePoint) {}

    // Shows the prompt and drags; true when the user placed the entity.
    bool dragPlaceJig(const CString& prompt);

    DragStatus sampler() override;

protected:
    AcGePoint3d basePoint_;
    AcGePoint3d current_;
};

class KOBAR_CreatePlaceJig : public KOBAR_PlaceJigBase {
public:
    // The entity is not owned.
    KOBAR_CreatePlaceJig(QZTRPosVerlegt* entity, const AcGePoint3d& basePoint);

    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    QZTRPosVerlegt* entity_;
    AcGeVector3d moved_;
};

class KOBAR_SpecialPlaceJig : public KOBAR_PlaceJigBase {
public:
    KOBAR_SpecialPlaceJig(QZTRDivVerlegt* entity, const AcGePoint3d& basePoint);

    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    QZTRDivVerlegt* entity_;
};
