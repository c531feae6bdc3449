#pragma once
#include "db/AcDbEntity.h"

// A vertex of a 2D or 3D polyline: an entity its polyline owns, filed as a record of its own and
// drawn by the polyline (it draws nothing itself). Its record is its version, then its values,
// which each kind files.
class AcDbVertex : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);

    AcDbVertex();
    ~AcDbVertex() override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    virtual void readValues(AcDbDwgFiler* filer) = 0;
    virtual void writeValues(AcDbDwgFiler* filer) const = 0;
};
