#include "db/AcDbVertex.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbVertex, AcDbEntity, nullptr, nullptr)

AcDbVertex::AcDbVertex() = default;
AcDbVertex::~AcDbVertex() = default;
