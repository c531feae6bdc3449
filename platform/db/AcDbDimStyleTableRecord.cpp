/*
 * Holds one dimension style as a name from the base record plus a set of dimension variables.
 * Reading and changing go through that set, and both changes and filing build a separate set
 * first, so a failure leaves the record's values as they were.
 */
#include "db/AcDbDimStyleTableRecord.h"

#include "db/AcDbDatabase.h"
#include "db/FiledFields.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, ACRX_CONSTRUCTOR(AcDbDimStyleTableRecord),
                            L"DIMSTYLE")

namespace {
// Filed ahead of the variables and passed to the reader as the version it knows.
constexpr Adesk::Int16 kDimStyleVersion = 1;
}

// Metric values are the default, the same ones dwgInFields starts from.
AcDbDimStyleTableRecord::AcDbDimStyleTableRecord() : AcDbDimStyleTableRecord(DimStyleDefaults::kMetricIso25) {}

AcDbDimStyleTableRecord::AcDbDimStyleTableRecord(DimStyleDefaults defaults) : variables_(defaults) {}

AcDbDimStyleTableRecord::~AcDbDimStyleTableRecord() = default;

const DimValue& AcDbDimStyleTableRecord::dimVar(DimVar var) const
{
    assertReadEnabled();
    // The result of find is used without a test, so var must be one the set holds. The reference
    // leads into the record and should not outlive its being open.
    return *variables_.find(var);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimVar(DimVar var, DimValue value)
{
    // The value is tried on a copy. A refused value returns before assertWriteEnabled, so it
    // neither marks the record as modified nor files undo.
    DimensionVariables changed = variables_;
    Acad::ErrorStatus status = changed.set(var, std::move(value));
    if (status != Acad::eOk)
        return status;
    assertWriteEnabled();
    variables_ = std::move(changed);
    return Acad::eOk;
}

const DimensionVariables& AcDbDimStyleTableRecord::dimensionVariables() const
{
    assertReadEnabled();
    return variables_;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::subErase(Adesk::Boolean erasing)
{
    // The database's current dimension style cannot be erased, as the database would be left
    // pointing to an erased record. Unerasing is not restricted.
    if (erasing && database() != nullptr && database()->dimstyle() == objectId())
        return Acad::eNotApplicable;
    return AcDbSymbolTableRecord::subErase(erasing);
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kDimStyleVersion, version)) != Acad::eOk)
        return status;
    // A record of an earlier version lacks the variables added since: they keep the template's.
    DimensionVariables read(DimStyleDefaults::kMetricIso25);
    if ((status = read.dwgInFields(filer)) != Acad::eOk)
        return status;
    // Replaces the values only once the whole set has been read.
    variables_ = std::move(read);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version goes between the base fields and the variables, where dwgInFields expects it.
    filer->writeInt16(kDimStyleVersion);
    variables_.dwgOutFields(filer);
    return filer->filerStatus();
}
