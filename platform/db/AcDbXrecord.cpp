#include "db/AcDbXrecord.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "db/FiledValues.h"
#include "db/ResbufFiling.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbXrecord, AcDbObject, ACRX_CONSTRUCTOR(AcDbXrecord), L"XRECORD")

namespace {
constexpr Adesk::UInt16 kRecordVersion = 1;

bool isGroupCode(int restype)
{
    return restype >= 0 && restype < RTNONE && resbufValueKind(restype) != ResbufValueKind::kInvalid;
}
} // namespace

AcDbXrecord::AcDbXrecord() = default;

AcDbXrecord::~AcDbXrecord() { acutRelRb(chain_); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** chain, AcDbDatabase*) const
{
    assertReadEnabled();
    if (chain == nullptr)
        return Acad::eNullObjectPointer;
    *chain = acutDuplicateChain(chain_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& chain, AcDbDatabase*)
{
    for (const resbuf* rb = &chain; rb != nullptr; rb = rb->rbnext)
        if (!isGroupCode(rb->restype))
            return Acad::eInvalidResBuf;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertWriteEnabled();
    acutRelRb(chain_);
    chain_ = acutDuplicateChain(&chain);
    return Acad::eOk;
}

void AcDbXrecord::setXlateReferences(bool translate)
{
    assertWriteEnabled();
    xlateReferences_ = translate;
}

void AcDbXrecord::setMergeStyle(AcDb::DuplicateRecordCloning style)
{
    assertWriteEnabled();
    mergeStyle_ = style;
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    status = readRecordVersion(filer, kRecordVersion, version);
    if (status != Acad::eOk)
        return status;
    filer->readBool(&xlateReferences_);
    readDuplicateRecordCloning(filer, mergeStyle_);
    resbuf* chain = readResbufChain(filer);
    acutRelRb(chain_);
    chain_ = chain;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    writeRecordVersion(filer, kRecordVersion);
    filer->writeBool(xlateReferences_);
    filer->writeInt16(static_cast<Adesk::Int16>(mergeStyle_));
    writeResbufChain(filer, chain_);
    return filer->filerStatus();
}
