#include "MatteKey.h"

#include "QZTRMatte.h"

#include "NumberText.h"

#include "db/AcDbObjectPointer.h"

CString MatteKey::fullName() const
{
    return name + L"_" + intToString(length) + L"_" + intToString(width);
}

bool sortsBefore(const MatteKey& a, const MatteKey& b)
{
    if (const int byName = a.name.Compare(b.name); byName != 0)
        return byName < 0;
    if (a.length != b.length)
        return a.length > b.length;
    return a.width > b.width;
}

MatteKey matteKeyOf(const QZTRMatte& mesh)
{
    return {mesh.getName(), mesh.getLength(), mesh.getWidth()};
}

MatteKey matteKeyOf(AcDbObjectId meshId)
{
    AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead);
    return mesh.openStatus() == Acad::eOk ? matteKeyOf(*mesh) : MatteKey{};
}
