#include "QZTRMatteContainer.h"

#include "DrawingLoadPass.h"
#include "LockedLayers.h"
#include "MatteContainer.h"
#include "ObjectsModuleClasses.h"
#include "QZTRMatte.h"
#include "SoftIdLists.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(QZTRMatteContainer, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRMATTECONTAINER, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kContainerVersion = 2;

} // namespace

QZTRMatteContainer::QZTRMatteContainer() = default;
QZTRMatteContainer::~QZTRMatteContainer() = default;

Adesk::UInt32 QZTRMatteContainer::countMatte() const
{
    assertReadEnabled();
    return countMatte_;
}

Acad::ErrorStatus QZTRMatteContainer::setCountMatte(Adesk::UInt32 count)
{
    assertWriteEnabled();
    countMatte_ = count;
    return Acad::eOk;
}

MatteKey QZTRMatteContainer::keyAt(int index) const
{
    if (index < 0 || index >= meshes_.length())
        return {};
    return matteKeyOf(meshes_[index]);
}

AcDbObjectIdArray QZTRMatteContainer::getMatteArray() const
{
    assertReadEnabled();
    AcDbObjectIdArray valid;
    for (const AcDbObjectId& id : meshes_)
        if (id.isValid())
            valid.append(id);
    return valid;
}

bool QZTRMatteContainer::findName(const CString& name, int& index) const
{
    assertReadEnabled();
    for (index = 0; index < meshes_.length(); ++index)
        if (getNameAt(index) == name)
            return true;
    return false;
}

CString QZTRMatteContainer::getFullNameAt(int index) const
{
    assertReadEnabled();
    if (index < 0 || index >= static_cast<int>(countMatte_))
        return CString();
    AcDbObjectPointer<QZTRMatte> mesh(idAtIndex(meshes_, index), AcDb::kForRead);
    return mesh.openStatus() == Acad::eOk ? matteKeyOf(*mesh).fullName() : CString();
}

CString QZTRMatteContainer::getNameAt(int index) const
{
    assertReadEnabled();
    if (index < 0 || index >= static_cast<int>(countMatte_))
        return CString();
    return keyAt(index).name;
}

int QZTRMatteContainer::getNumberAt(int index) const
{
    assertReadEnabled();
    AcDbObjectPointer<QZTRMatte> mesh(idAtIndex(meshes_, index), AcDb::kForRead);
    return mesh.openStatus() == Acad::eOk ? static_cast<int>(mesh->number()) : 0;
}

int QZTRMatteContainer::getLengthAt(int index) const
{
    assertReadEnabled();
    return keyAt(index).length;
}

int QZTRMatteContainer::getWidthAt(int index) const
{
    assertReadEnabled();
    return keyAt(index).width;
}

void QZTRMatteContainer::setNumber(int from, int to)
{
    AcDbObjectPointer<QZTRMatte> source(idAtIndex(meshes_, from), AcDb::kForRead);
    if (source.openStatus() != Acad::eOk)
        return;
    const Adesk::UInt32 number = source->number();
    source.close();
    AcDbObjectPointer<QZTRMatte> target(idAtIndex(meshes_, to), AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (target.openStatus() == Acad::eOk && target->number() != number)
        target->setNumber(number);
}

void QZTRMatteContainer::resortAfterRead()
{
    assertWriteEnabled();
    // The list is sorted by the rules of today; equal sheets keep the order they were saved in, the
    // one the session had, so that a drawing reads back as it was and reading it twice changes
    // nothing.
    struct Entry {
        AcDbObjectId id;
        MatteKey key;
    };
    std::vector<Entry> entries;
    for (const AcDbObjectId& id : meshes_) {
        AcDbObjectPointer<QZTRMatte> mesh(id, AcDb::kForRead);
        if (mesh.openStatus() == Acad::eOk)
            entries.push_back({id, matteKeyOf(*mesh)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return sortsBefore(a.key, b.key); });
    meshes_.setLogicalLength(0);
    for (const Entry& entry : entries)
        meshes_.append(entry.id);
    countMatte_ = static_cast<Adesk::UInt32>(meshes_.length());
    renumberMatten(getMatteArray());
}

Acad::ErrorStatus QZTRMatteContainer::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kContainerVersion);
    writeSoftIds(filer, meshes_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMatteContainer::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kContainerVersion, version); read != Acad::eOk)
        return read;
    readCountedSoftIds(filer, meshes_);
    countMatte_ = static_cast<Adesk::UInt32>(meshes_.length());
    // Undo and copies give back a list that was sorted when it was written.
    if (filer->filerStatus() == Acad::eOk && filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRMatteContainer::resortAfterRead);
    return filer->filerStatus();
}
