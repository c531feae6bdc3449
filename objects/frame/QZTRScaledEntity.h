#pragma once
// Base of the entities drawn at the scale of a drawing space: their own axes, scale and unit, and
// the drawing space they belong to. It draws nothing itself.
#include "db/AcDbEntity.h"
#include "ge/AcGeMatrix3d.h"

class QZTRScaledEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRScaledEntity);

    QZTRScaledEntity();
    ~QZTRScaledEntity() override;

    AcDbObjectId drawArea() const;
    Acad::ErrorStatus setDrawArea(AcDbObjectId drawSpaceId);
    AcGeVector3d entAxisX() const;
    AcGeVector3d getEntAxisX() const { return entAxisX(); }
    // Stored at unit length.
    Acad::ErrorStatus setEntAxisX(const AcGeVector3d& axis);
    AcGeVector3d entAxisY() const;
    AcGeVector3d getEntAxisY() const { return entAxisY(); }
    Acad::ErrorStatus setEntAxisY(const AcGeVector3d& axis);
    AcGeVector3d getEntAxisZ() const;
    AcGeVector3d getNormal() const { return getEntAxisZ(); }
    // N of 1:N.
    Adesk::UInt16 entScale() const;
    Acad::ErrorStatus setEntScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit: 1, 10 or 1000.
    Adesk::UInt16 entUnit() const;
    Acad::ErrorStatus setEntUnit(Adesk::UInt16 unit);

    // Where the entity's coordinate system lies; the world origin unless a derived entity has a
    // position of its own.
    virtual AcGePoint3d getEntOrigin() const;
    AcGeMatrix3d getEntEcs(const AcGePoint3d& origin) const;
    AcGeMatrix3d getEntEcs() const { return getEntEcs(getEntOrigin()); }
    // Drawing units per plotted unit: scale / unit.
    double getEntPbf() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Copies are made only by derived entities that want them.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;

private:
    AcDbSoftPointerId drawArea_;
    AcGeVector3d entAxisX_;
    AcGeVector3d entAxisY_;
    Adesk::UInt16 entScale_;
    Adesk::UInt16 entUnit_;
};
