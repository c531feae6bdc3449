#include "QZTRKobarDrawing.h"

#include "DataModuleClasses.h"
#include "KobarDictionary.h"

#include "db/EntityFiling.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRKobarDrawing, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRKOBARDRAWING, kDataDbAppText)

namespace {

constexpr const wchar_t* kProjectRecordKey = L"QZTR_PROJECT";
// Group code of a text item.
constexpr short kTextGroup = 1;

ACHAR* copyOf(const std::wstring& text)
{
    ACHAR* copy = nullptr;
    acutNewString(text.c_str(), copy);
    return copy;
}

void readText(AcDbDwgFiler* filer, std::wstring& text)
{
    CString value;
    filer->readString(value);
    text = value.str();
}

} // namespace

QZTRKobarDrawing::QZTRKobarDrawing() = default;

QZTRKobarDrawing::~QZTRKobarDrawing() = default;

#define QZTR_DEFINE_VALUE(TYPE, NAME, SUFFIX)                                                                          \
    TYPE QZTRKobarDrawing::NAME() const                                                                                \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return NAME##_;                                                                                                \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRKobarDrawing::set##SUFFIX(TYPE value)                                                        \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        NAME##_ = value;                                                                                               \
        return Acad::eOk;                                                                                              \
    }
#define QZTR_DEFINE_SHORT(NAME, SUFFIX, INITIAL) QZTR_DEFINE_VALUE(Adesk::UInt16, NAME, SUFFIX)
#define QZTR_DEFINE_REAL(NAME, SUFFIX, INITIAL) QZTR_DEFINE_VALUE(double, NAME, SUFFIX)
#define QZTR_DEFINE_TEXT(NAME, SUFFIX, INITIAL)                                                                        \
    ACHAR* QZTRKobarDrawing::NAME() const                                                                              \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return copyOf(NAME##_);                                                                                        \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRKobarDrawing::set##SUFFIX(const ACHAR* value)                                                \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        NAME##_ = value != nullptr ? value : L"";                                                                      \
        return Acad::eOk;                                                                                              \
    }
QZTR_KOBAR_DRAWING_SHORTS(QZTR_DEFINE_SHORT)
QZTR_DEFINE_SHORT(lastAbzug, LastAbzug, 50)
QZTR_DEFINE_SHORT(lastDiameter, LastDiameter, 0)
QZTR_KOBAR_DRAWING_REALS(QZTR_DEFINE_REAL)
QZTR_KOBAR_DRAWING_TEXTS(QZTR_DEFINE_TEXT)
QZTR_KOBAR_DRAWING_NAMES(QZTR_DEFINE_TEXT)
QZTR_DEFINE_VALUE(AcDbObjectId, lastRand, LastRand)
QZTR_DEFINE_VALUE(AcDbObjectId, lastRaster, LastRaster)
#undef QZTR_DEFINE_VALUE
#undef QZTR_DEFINE_SHORT
#undef QZTR_DEFINE_REAL
#undef QZTR_DEFINE_TEXT

Acad::ErrorStatus QZTRKobarDrawing::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt16(kVersion);
#define QZTR_WRITE_SHORT(NAME, SUFFIX, INITIAL) filer->writeUInt16(NAME##_);
#define QZTR_WRITE_REAL(NAME, SUFFIX, INITIAL) filer->writeDouble(NAME##_);
#define QZTR_WRITE_TEXT(NAME, SUFFIX, INITIAL) filer->writeString(NAME##_.c_str());
    QZTR_KOBAR_DRAWING_SHORTS(QZTR_WRITE_SHORT)
    QZTR_KOBAR_DRAWING_REALS(QZTR_WRITE_REAL)
    QZTR_KOBAR_DRAWING_TEXTS(QZTR_WRITE_TEXT)
    filer->writeSoftPointerId(lastRand_);
    filer->writeSoftPointerId(lastRaster_);
    filer->writeUInt16(lastAbzug_);
    QZTR_KOBAR_DRAWING_NAMES(QZTR_WRITE_TEXT)
    filer->writeUInt16(tail_);
#undef QZTR_WRITE_SHORT
#undef QZTR_WRITE_REAL
#undef QZTR_WRITE_TEXT
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRKobarDrawing::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kVersion, version); read != Acad::eOk)
        return read;
#define QZTR_READ_SHORT(NAME, SUFFIX, INITIAL) filer->readUInt16(&NAME##_);
#define QZTR_READ_REAL(NAME, SUFFIX, INITIAL) filer->readDouble(&NAME##_);
#define QZTR_READ_TEXT(NAME, SUFFIX, INITIAL) readText(filer, NAME##_);
    QZTR_KOBAR_DRAWING_SHORTS(QZTR_READ_SHORT)
    QZTR_KOBAR_DRAWING_REALS(QZTR_READ_REAL)
    QZTR_KOBAR_DRAWING_TEXTS(QZTR_READ_TEXT)
    filer->readSoftPointerId(&lastRand_);
    filer->readSoftPointerId(&lastRaster_);
    lastAbzug_ = 50;
    lastDiameter_ = 0;
    if (version >= 2)
        filer->readUInt16(&lastAbzug_);
    if (version >= 3) {
        readText(filer, projectName_);
        readText(filer, drawingName_);
    }
    if (version >= 4)
        readText(filer, drawingNumber_);
    if (version >= 5)
        filer->readUInt16(&tail_);
#undef QZTR_READ_SHORT
#undef QZTR_READ_REAL
#undef QZTR_READ_TEXT
    if (version == 1 || version == 2)
        readProjectRecord(filer->database() != nullptr ? filer->database() : database());
    return filer->filerStatus();
}

void QZTRKobarDrawing::readProjectRecord(AcDbDatabase* db)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db), AcDb::kForRead);
    AcDbObjectId recordId;
    if (dictionary.openStatus() != Acad::eOk || dictionary->getAt(kProjectRecordKey, recordId) != Acad::eOk)
        return;
    dictionary.close();
    AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
    resbuf* chain = nullptr;
    if (record.openStatus() != Acad::eOk || record->rbChain(&chain) != Acad::eOk)
        return;
    if (chain != nullptr && chain->restype == kTextGroup) {
        drawingName_ = chain->resval.rstring;
        const resbuf* second = chain->rbnext;
        if (second != nullptr && second->restype == kTextGroup)
            projectName_ = second->resval.rstring;
    }
    acutRelRb(chain);
}
