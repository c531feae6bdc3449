#pragma once
#include "db/AcDbText.h"

// The definition of an attribute in a block: its tag, prompt and default text (the text string),
// and whether inserts show it as a fixed text (constant) or ask for a value. Drawn on its own it
// shows its tag; an insert shows only the constant ones, with their default text.
class AcDbAttributeDefinition : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

    AcDbAttributeDefinition();
    ~AcDbAttributeDefinition() override;

    // Copies the caller frees with acutDelString.
    ACHAR* tag() const;
    const ACHAR* tagConst() const;
    // Tags are kept in capitals and have no blanks: eInvalidInput for an empty tag or one with blanks.
    Acad::ErrorStatus setTag(const ACHAR* tag);
    ACHAR* prompt() const;
    const ACHAR* promptConst() const;
    Acad::ErrorStatus setPrompt(const ACHAR* prompt);
    Adesk::UInt16 fieldLength() const;
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);

    bool isConstant() const;
    Acad::ErrorStatus setConstant(bool constant);
    bool isInvisible() const;
    Acad::ErrorStatus setInvisible(bool invisible);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;

private:
    std::wstring tag_;
    std::wstring prompt_;
    Adesk::UInt16 fieldLength_ = 0;
    bool constant_ = false;
    bool invisible_ = false;
};

// The host's rule for tags: capitals, no blanks.
bool normalizeAttributeTag(const ACHAR* tag, std::wstring& normalized);
