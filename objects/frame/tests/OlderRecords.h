#pragma once
// Records as earlier versions of the classes filed them, for the tests that read them back.
#include "QZTRPaper.h"

#include "db/AcDbDwgFiler.h"
#include "mfc/CString.h"

// An A3 sheet as the first version filed it: no dimension layer and style, no fold norm.
inline void writeFirstVersionSheet(const QZTRPaper& sheet, AcDbDwgFiler* filer)
{
    sheet.AcDbEntity::dwgOutFields(filer);
    filer->writeItem(Adesk::UInt16(1));
    filer->writeItem(CString(L"Kobar_A3"));
    filer->writeItem(420.0);
    filer->writeItem(AcGePoint3d::kOrigin);
    for (int layer = 0; layer < 3; ++layer)
        filer->writeItem(AcDbHardPointerId());
    for (double size : {297.0, 20.0, 5.0, 5.0, 5.0, 20.0})
        filer->writeItem(size);
    for (int flag = 0; flag < 4; ++flag)
        filer->writeItem(Adesk::Int16(1));
}
