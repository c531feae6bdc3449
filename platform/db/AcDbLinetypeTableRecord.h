#pragma once
#include "db/AcDbSymbolTableRecord.h"

#include <vector>

// A linetype: a repeated pattern of dashes (positive lengths), gaps (negative) and dots (0).
// "Continuous" has no dashes; "ByLayer" and "ByBlock" stand for the linetype of the layer or block.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

    AcDbLinetypeTableRecord();
    ~AcDbLinetypeTableRecord() override;

    // The description shown beside the name; the first form is a copy freed with acutDelString.
    Acad::ErrorStatus comments(ACHAR*& text) const;
    Acad::ErrorStatus comments(const ACHAR*& text) const;
    Acad::ErrorStatus setComments(const ACHAR* text);

    int numDashes() const;
    // New dashes are 0; a negative count is taken as 0.
    void setNumDashes(int count);
    // 0 for an index outside 0 .. numDashes() - 1.
    double dashLengthAt(int index) const;
    // eInvalidIndex for an index outside 0 .. numDashes() - 1.
    Acad::ErrorStatus setDashLengthAt(int index, double length);
    double patternLength() const;
    // eInvalidInput for a negative length.
    Acad::ErrorStatus setPatternLength(double length);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool isNameFixed() const override;
    // The three built-in linetypes and the current linetype cannot be erased.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    bool isBuiltIn() const;

    std::wstring comments_;
    std::vector<double> dashes_;
    double patternLength_ = 0.0;
};
