#pragma once
// The texts of a variable-length position as the variable-length list and the bending schedule's
// appendix both write them: the summary lines, one row per variable segment (with a radius row
// for a bent one), the rest and sum rows, and one row per bundle group.
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <functional>
#include <vector>

class QZTRPosHeraus;
class QZTRPosLaenge;
class KOBAR_ArxService;

// What the texts read of the shape (lengths in mm).
struct VariableLengthShape {
    int number = 0;
    int pieces = 0;
    int multi = 0;
    int diameter = 0;
    int length = 0;
    int startLength = 0;
    int endLength = 0;
    int totalDelta = 0;
};
VariableLengthShape readVariableLengthShape(const QZTRPosHeraus& shape);

// The cells of a row: label, from, to, step, mean.
struct VariableLengthRow {
    CString label;
    CString from;
    CString to;
    CString step;
    CString mean;
};

// One variable segment label as it opened.
struct VariableSegment {
    CString designation;
    double startLength = 0.0;
    double endLength = 0.0;
    // Radius and angle of a bent segment; an angle of 0 has no radius to show.
    int radius = 0;
    double angle = 0.0;

    bool isBent() const;
};
VariableSegment readVariableSegment(const QZTRPosLaenge& label);

// A sub-table's title row: the position's heading, a gap, then its description, set in from the
// frame's left edge by the inset. Where they would reach closer than the inset to the frame's right
// edge, heading, gap and description narrow by one factor so that they end there: that factor, else
// 1. Both the drawing's schedule and the PDF schedule write their titles by it.
double titleRowNarrowing(double headingWidth, double gap, double descriptionWidth, double frameWidth, double inset);

class VariableLengthTexts {
public:
    using Translate = std::function<CString(const wchar_t*)>;

    // The units and the diameter sign from the drawing's settings (mm, no service: mm).
    VariableLengthTexts(KOBAR_ArxService* service, const VariableLengthShape& shape);
    VariableLengthTexts(Translate translate, const VariableLengthShape& shape, int totalUnit, bool centimetres,
                        bool plainDiameterSign);

    // Steps between the shortest and the longest bar: at least 1.
    int steps() const;
    // "2*5 Stk.  Ø12  lg.= 250cm i.M.": multiplier, pieces, diameter and mean length.
    CString pieceDescription() const;
    // "je 2 Stk. von 200 bis 300cm; dl ges. 25mm".
    CString rangeDescription() const;
    // The unit the table cells are in: "cm" or "mm".
    CString cellUnit() const { return centimetres_ ? L"cm" : L"mm"; }
    CString translate(const wchar_t* term) const { return translate_(term); }

    VariableLengthRow lengthRow(const VariableSegment& segment) const;
    VariableLengthRow radiusRow(const VariableSegment& segment) const;
    // The fixed segments' length (mm).
    VariableLengthRow restRow(int fixedLength) const;
    VariableLengthRow sumRow() const;

    // A bundle group g (from 0): its designation, its pieces, each segment's length, the rest and
    // the sum, in this order.
    std::vector<CString> bundleRow(int group, int groupPieces, const std::vector<AcGeDoubleArray>& groupLengths,
                                   int fixedLength) const;

    // A single length in the cells' unit (truncated).
    CString single(double millimetres) const;

private:
    CString total(double millimetres) const;
    CString totalUnit() const;
    double inCellUnit(double millimetres) const;

    Translate translate_;
    VariableLengthShape shape_;
    int totalUnit_ = 0;
    bool centimetres_ = false;
    bool plainDiameterSign_ = false;
};
