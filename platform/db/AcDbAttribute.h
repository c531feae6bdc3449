#pragma once
#include "db/AcDbText.h"

class AcDbAttributeDefinition;

// The value of an attribute on a block reference: a text owned by the reference, named by its tag.
// An invisible attribute draws nothing.
class AcDbAttribute : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttribute);

    AcDbAttribute();
    ~AcDbAttribute() override;

    // A copy the caller frees with acutDelString.
    ACHAR* tag() const;
    const ACHAR* tagConst() const;
    // eInvalidInput for an empty tag or one with blanks; kept in capitals.
    Acad::ErrorStatus setTag(const ACHAR* tag);
    Adesk::UInt16 fieldLength() const;
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
    bool isConstant() const;
    Acad::ErrorStatus setConstant(bool constant);
    bool isInvisible() const;
    Acad::ErrorStatus setInvisible(bool invisible);

    // Takes the definition's text properties, tag, flags and default text, placed by the block
    // reference's transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                            const AcGeMatrix3d& blockTransform);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;

private:
    std::wstring tag_;
    Adesk::UInt16 fieldLength_ = 0;
    bool constant_ = false;
    bool invisible_ = false;
};
