/*
 * Holds a linetype's description, dash lengths and pattern length, and files them. The pattern
 * length is stored separately and is not recomputed from the dashes, so whoever changes the dashes
 * has to set it too. Built-in linetypes are recognized by comparing ids with those the database
 * keeps, and that test guards both the name and erasing.
 */
#include "db/AcDbLinetypeTableRecord.h"

#include "db/AcDbDatabase.h"
#include "db/FiledFields.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, ACRX_CONSTRUCTOR(AcDbLinetypeTableRecord),
                            L"LTYPE")

namespace {
constexpr Adesk::Int16 kLinetypeVersion = 1;
// Bounds what a damaged count makes a reader allocate; a real pattern has a dozen elements.
constexpr Adesk::Int32 kMaxFiledDashes = 1024;
} // namespace

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() = default;
AcDbLinetypeTableRecord::~AcDbLinetypeTableRecord() = default;

Acad::ErrorStatus AcDbLinetypeTableRecord::comments(ACHAR*& text) const
{
    assertReadEnabled();
    acutNewString(comments_.c_str(), text);
    return Acad::eOk;
}

// Points into the record's own string, so it is good only until the description changes or the
// record goes away.
Acad::ErrorStatus AcDbLinetypeTableRecord::comments(const ACHAR*& text) const
{
    assertReadEnabled();
    text = comments_.c_str();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    comments_ = text;
    return Acad::eOk;
}

int AcDbLinetypeTableRecord::numDashes() const
{
    assertReadEnabled();
    return static_cast<int>(dashes_.size());
}

void AcDbLinetypeTableRecord::setNumDashes(int count)
{
    assertWriteEnabled();
    // Shrinking drops the dashes at the end; growing keeps the existing ones and adds zeros.
    dashes_.resize(static_cast<size_t>(std::max(count, 0)), 0.0);
}

double AcDbLinetypeTableRecord::dashLengthAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < static_cast<int>(dashes_.size()) ? dashes_[static_cast<size_t>(index)] : 0.0;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    if (index < 0 || index >= static_cast<int>(dashes_.size()))
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    dashes_[static_cast<size_t>(index)] = length;
    return Acad::eOk;
}

double AcDbLinetypeTableRecord::patternLength() const
{
    assertReadEnabled();
    return patternLength_;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setPatternLength(double length)
{
    // Written as a negated comparison so that NaN is refused along with negative lengths.
    if (!(length >= 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    patternLength_ = length;
    return Acad::eOk;
}

bool AcDbLinetypeTableRecord::isBuiltIn() const
{
    const AcDbDatabase* db = database();
    const AcDbObjectId id = objectId();
    // The null test matters for a record not yet in a database: its null id must not match an id
    // the database has left unset.
    return db != nullptr && !id.isNull() &&
           (id == db->byLayerLinetype() || id == db->byBlockLinetype() || id == db->continuousLinetype());
}

bool AcDbLinetypeTableRecord::isNameFixed() const
{
    return isBuiltIn();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::subErase(Adesk::Boolean erasing)
{
    // Only erasing is restricted; undoing an erase goes straight to the base class. A record
    // without a database is not checked against the current linetype.
    if (erasing && (isBuiltIn() || (database() != nullptr && database()->celtype() == objectId())))
        return Acad::eNotApplicable;
    return AcDbSymbolTableRecord::subErase(erasing);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kLinetypeVersion, version)) != Acad::eOk)
        return status;
    if ((status = readFiledText(filer, comments_)) != Acad::eOk)
        return status;
    filer->readDouble(&patternLength_);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // The status is checked before the count is used, since a failed read gives no meaningful
    // number.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // Checked before the allocation: a count of 1024 is accepted, while -1 or 1025 ends the read
    // with the old dashes in place.
    if (count < 0 || count > kMaxFiledDashes)
        return Acad::eDwgObjectImproperlyRead;
    dashes_.assign(static_cast<size_t>(count), 0.0);
    for (double& dash : dashes_)
        filer->readDouble(&dash);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The order of version, description, pattern length, count and dashes is what dwgInFields
    // expects; a change here needs the same change there.
    filer->writeInt16(kLinetypeVersion);
    filer->writeString(comments_.c_str());
    filer->writeDouble(patternLength_);
    filer->writeInt32(static_cast<Adesk::Int32>(dashes_.size()));
    for (double dash : dashes_)
        filer->writeDouble(dash);
    return filer->filerStatus();
}
