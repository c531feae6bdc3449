#pragma once
#include "db/AcDbEntity.h"

// A vertex of a 2D or 3D polyline: an entity its polyline owns, filed as a record of its own and
// drawn by the polyline (it draws nothing itself).
class AcDbVertex : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);

    AcDbVertex();
    ~AcDbVertex() override;
};
