#pragma once
#include "db/AcDbSymbolTableRecord.h"

// A registered application: the name under which an application keeps extended data on objects.
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

    AcDbRegAppTableRecord();
    ~AcDbRegAppTableRecord() override;
};
