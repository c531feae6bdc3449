#include "db/FiledValues.h"

#include "db/AcDbDwgFiler.h"
#include "db/LineWeights.h"

bool isLineWeight(int value)
{
    return value == AcDb::kLnWtByLayer || value == AcDb::kLnWtByBlock || value == AcDb::kLnWtByLwDefault ||
           isStandardLineWeight(value);
}

Acad::ErrorStatus readLineWeight(AcDbDwgFiler* filer, AcDb::LineWeight& lineWeight)
{
    Adesk::Int16 value = AcDb::kLnWtByLayer;
    filer->readInt16(&value);
    if (filer->filerStatus() == Acad::eOk && !isLineWeight(value))
        filer->setFilerStatus(Acad::eInvalidInput);
    if (filer->filerStatus() == Acad::eOk)
        lineWeight = static_cast<AcDb::LineWeight>(value);
    return filer->filerStatus();
}

Acad::ErrorStatus readDuplicateRecordCloning(AcDbDwgFiler* filer, AcDb::DuplicateRecordCloning& drc)
{
    Adesk::Int16 value = 0;
    filer->readInt16(&value);
    if (filer->filerStatus() == Acad::eOk && (value < AcDb::kDrcNotApplicable || value > AcDb::kDrcUnmangleName))
        filer->setFilerStatus(Acad::eInvalidInput);
    if (filer->filerStatus() == Acad::eOk)
        drc = static_cast<AcDb::DuplicateRecordCloning>(value);
    return filer->filerStatus();
}
