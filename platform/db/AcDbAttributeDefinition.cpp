/*
 * Stores the tag, prompt, field length and flags that an attribute definition adds to a text,
 * files them after the base text's own fields, and draws the tag in place of the text string.
 * setTag runs its input through a normalizing function and keeps the old tag when that refuses.
 * Getters assert read access and setters assert write access before they touch a field. Reading
 * and writing use one field order, headed by a record version.
 */
#include "db/AcDbAttributeDefinition.h"

#include "db/EntityFiling.h"
#include "db/FiledFields.h"
#include "db/resbuf.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <cwctype>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, ACRX_CONSTRUCTOR(AcDbAttributeDefinition), L"ATTDEF")

namespace {
constexpr Adesk::UInt16 kAttributeDefinitionVersion = 1;

// Allocates with acutNewString, so the buffer can go to acutDelString and outlives later changes
// to the member.
ACHAR* newCopy(const std::wstring& text)
{
    ACHAR* copy = nullptr;
    acutNewString(text.c_str(), copy);
    return copy;
}
} // namespace

// Builds the result character by character and gives up at the first blank, so after a failure
// `normalized` may hold a partial tag: "ab c" returns false with "AB" in it. A null or empty tag
// fails before the string is touched.
bool normalizeAttributeTag(const ACHAR* tag, std::wstring& normalized)
{
    if (tag == nullptr || *tag == L'\0')
        return false;
    normalized.clear();
    for (const ACHAR* c = tag; *c != L'\0'; ++c) {
        if (std::iswspace(static_cast<wint_t>(*c)))
            return false;
        normalized += static_cast<wchar_t>(std::towupper(static_cast<wint_t>(*c)));
    }
    return true;
}

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;
AcDbAttributeDefinition::~AcDbAttributeDefinition() = default;

ACHAR* AcDbAttributeDefinition::tag() const
{
    assertReadEnabled();
    return newCopy(tag_);
}

// Points into the stored string: it holds until the tag is next changed or the entity is
// destroyed.
const ACHAR* AcDbAttributeDefinition::tagConst() const
{
    assertReadEnabled();
    return tag_.c_str();
}

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* tag)
{
    std::wstring normalized;
    // The local string takes any partial result, so a refused tag leaves tag_ as it was.
    if (!normalizeAttributeTag(tag, normalized))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    tag_ = normalized;
    return Acad::eOk;
}

ACHAR* AcDbAttributeDefinition::prompt() const
{
    assertReadEnabled();
    return newCopy(prompt_);
}

const ACHAR* AcDbAttributeDefinition::promptConst() const
{
    assertReadEnabled();
    return prompt_.c_str();
}

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt)
{
    // An empty prompt is accepted, unlike an empty tag; null is refused because a std::wstring
    // cannot be assigned from it.
    if (prompt == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    prompt_ = prompt;
    return Acad::eOk;
}

Adesk::UInt16 AcDbAttributeDefinition::fieldLength() const
{
    assertReadEnabled();
    return fieldLength_;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length)
{
    assertWriteEnabled();
    fieldLength_ = length;
    return Acad::eOk;
}

bool AcDbAttributeDefinition::isConstant() const
{
    assertReadEnabled();
    return constant_;
}

Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool constant)
{
    assertWriteEnabled();
    constant_ = constant;
    return Acad::eOk;
}

bool AcDbAttributeDefinition::isInvisible() const
{
    assertReadEnabled();
    return invisible_;
}

Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool invisible)
{
    assertWriteEnabled();
    invisible_ = invisible;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer)
{
    Acad::ErrorStatus status = AcDbText::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kAttributeDefinitionVersion, version);
    if (status != Acad::eOk)
        return status;
    // Values are read by position, so this order has to match dwgOutFields exactly.
    readFiledText(filer, tag_);
    readFiledText(filer, prompt_);
    filer->readUInt16(&fieldLength_);
    Adesk::Boolean constant = false;
    Adesk::Boolean invisible = false;
    filer->readBool(&constant);
    filer->readBool(&invisible);
    constant_ = constant;
    invisible_ = invisible;
    // The single reads are not checked; a failure among them shows here, when some members may
    // already have changed.
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const
{
    Acad::ErrorStatus status = AcDbText::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kAttributeDefinitionVersion);
    if (status != Acad::eOk)
        return status;
    filer->writeString(tag_.c_str());
    filer->writeString(prompt_.c_str());
    filer->writeUInt16(fieldLength_);
    filer->writeBool(constant_);
    filer->writeBool(invisible_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // A definition shows its tag where it stands; the text it stands for is the insert's business.
    AcDbText shown;
    // The properties bring the default text with them, so the tag is set after them, and the
    // alignment is adjusted last to fit the tag.
    shown.setTextPropertiesFrom(*this);
    shown.setTextString(tag_.c_str());
    shown.adjustAlignment();
    return shown.worldDraw(worldDraw);
}
