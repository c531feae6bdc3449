#include "QZTRDivVerlegtReact.h"

#include "ObjectsModuleClasses.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRDivVerlegtReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDIVVERLEGTREACT, kObjectsDbAppText)

namespace {

// The only version there was; anything later is not this object.
constexpr Adesk::UInt16 kDivVerlegtReactVersion = 1;

} // namespace

QZTRDivVerlegtReact::QZTRDivVerlegtReact() = default;
QZTRDivVerlegtReact::~QZTRDivVerlegtReact() = default;

Acad::ErrorStatus QZTRDivVerlegtReact::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    return readRecordVersion(filer, kDivVerlegtReactVersion, version);
}

// Earlier versions wrote nothing at all, which no reader could take back; one that is still there
// when the drawing is saved (or undone) keeps a record that reads again.
Acad::ErrorStatus QZTRDivVerlegtReact::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kDivVerlegtReactVersion);
    return filer->filerStatus();
}
