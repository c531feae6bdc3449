/*
 * Keeps a tagged text for a block reference, adding a tag, a field length and two flags to the
 * base text. The values come from the setters, from a filer, or all at once from an attribute
 * definition through setAttributeFromBlock. Drawing is left to the base text unless the attribute
 * is invisible.
 */
#include "db/AcDbAttribute.h"

#include "db/AcDbAttributeDefinition.h"
#include "db/EntityFiling.h"
#include "db/FiledFields.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbAttribute, AcDbText, ACRX_CONSTRUCTOR(AcDbAttribute), L"ATTRIB")

namespace {
constexpr Adesk::UInt16 kAttributeVersion = 1;
} // namespace

AcDbAttribute::AcDbAttribute() = default;
AcDbAttribute::~AcDbAttribute() = default;

ACHAR* AcDbAttribute::tag() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(tag_.c_str(), copy);
    return copy;
}

// The pointer reaches into the attribute's own string, so it must not be used after the tag
// changes or the attribute is gone.
const ACHAR* AcDbAttribute::tagConst() const
{
    assertReadEnabled();
    return tag_.c_str();
}

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag)
{
    std::wstring normalized;
    // Normalized into a local first, so a refused tag leaves the old one in place and the object
    // is not touched for writing.
    if (!normalizeAttributeTag(tag, normalized))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    tag_ = normalized;
    return Acad::eOk;
}

Adesk::UInt16 AcDbAttribute::fieldLength() const
{
    assertReadEnabled();
    return fieldLength_;
}

Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length)
{
    assertWriteEnabled();
    fieldLength_ = length;
    return Acad::eOk;
}

bool AcDbAttribute::isConstant() const
{
    assertReadEnabled();
    return constant_;
}

Acad::ErrorStatus AcDbAttribute::setConstant(bool constant)
{
    assertWriteEnabled();
    constant_ = constant;
    return Acad::eOk;
}

bool AcDbAttribute::isInvisible() const
{
    assertReadEnabled();
    return invisible_;
}

Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible)
{
    assertWriteEnabled();
    invisible_ = invisible;
    return Acad::eOk;
}

// Copies everything first and transforms last, because the definition's text is placed in the
// block's coordinates: a text at (1,0) under a shift of (10,5) must end at (11,5). The tag is
// taken as the definition holds it, without passing through setTag. If the transform fails, its
// status is returned but the copied values remain.
Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform)
{
    if (definition == nullptr)
        return Acad::eNullEntityPointer;
    assertWriteEnabled();
    setPropertiesFrom(definition);
    setTextPropertiesFrom(*definition);
    tag_ = definition->tagConst();
    fieldLength_ = definition->fieldLength();
    constant_ = definition->isConstant();
    invisible_ = definition->isInvisible();
    return transformBy(blockTransform);
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* filer)
{
    Acad::ErrorStatus status = AcDbText::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kAttributeVersion, version);
    if (status != Acad::eOk)
        return status;
    readFiledText(filer, tag_);
    filer->readUInt16(&fieldLength_);
    // readBool fills an Adesk::Boolean, so the flags pass through locals, which start false to
    // have a defined value.
    Adesk::Boolean constant = false;
    Adesk::Boolean invisible = false;
    filer->readBool(&constant);
    filer->readBool(&invisible);
    constant_ = constant;
    invisible_ = invisible;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* filer) const
{
    Acad::ErrorStatus status = AcDbText::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kAttributeVersion);
    if (status != Acad::eOk)
        return status;
    // Tag, length, constant, invisible: dwgInFields reads them back in this order, so a change
    // here needs the same change there.
    filer->writeString(tag_.c_str());
    filer->writeUInt16(fieldLength_);
    filer->writeBool(constant_);
    filer->writeBool(invisible_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbAttribute::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // kTrue reports the drawing as complete, so an invisible attribute counts as drawn with no
    // output.
    return invisible_ ? Adesk::kTrue : AcDbText::subWorldDraw(worldDraw);
}
