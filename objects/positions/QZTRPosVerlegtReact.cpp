#include "QZTRPosVerlegtReact.h"

#include "ObjectsModuleClasses.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRPosVerlegtReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSVERLEGTREACT, kObjectsDbAppText)

namespace {
constexpr Adesk::UInt16 kPosVerlegtReactVersion = 1;
}

QZTRPosVerlegtReact::QZTRPosVerlegtReact() = default;
QZTRPosVerlegtReact::~QZTRPosVerlegtReact() = default;

Acad::ErrorStatus QZTRPosVerlegtReact::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    return readRecordVersion(filer, kPosVerlegtReactVersion, version);
}

// Earlier versions wrote nothing at all, which no reader could take back; one that is still there
// when the drawing is saved (or undone) keeps a record that reads again.
Acad::ErrorStatus QZTRPosVerlegtReact::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kPosVerlegtReactVersion);
    return filer->filerStatus();
}
