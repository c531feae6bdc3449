/*
 * Turns a variable-length position's figures into the strings of its summary lines and table rows.
 * Shape and label are first copied into plain values, so the text methods work without the
 * database objects. A translator and the unit settings, fixed at construction, shape the output:
 * total lengths in the summaries follow one unit setting, table cells another. Differences between
 * neighbouring bars are written in millimetres whichever units are set.
 */
#include "VariableLengthTexts.h"

#include "CentimetreLengths.h"
#include "NarrowValues.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Values of the total length's unit setting; any other value is written in metres.
constexpr int kTotalInMillimetres = 0;
constexpr int kTotalInCentimetres = 1;

// Truncated toward zero, as the lists have always written lengths.
CString truncated(double value)
{
    return intToString(clampedTo<int>(value));
}

} // namespace

VariableLengthShape readVariableLengthShape(const QZTRPosHeraus& shape)
{
    VariableLengthShape values;
    values.number = shape.number();
    values.pieces = shape.getPieces();
    values.multi = shape.multi();
    values.diameter = shape.diameter();
    values.length = shape.getLength();
    values.startLength = shape.getStartLength();
    values.endLength = shape.getEndLength();
    values.totalDelta = shape.getTotalDelta();
    return values;
}

// Has to hold before radiusRow is called, which divides by the angle.
bool VariableSegment::isBent() const
{
    // A bent label over an arc of no angle has no radius that its lengths would give.
    return radius >= 1 && !isEqualDouble(angle, 0.0);
}

VariableSegment readVariableSegment(const QZTRPosLaenge& label)
{
    VariableSegment segment;
    segment.designation = label.getDeltaString();
    segment.startLength = label.startLength();
    segment.endLength = label.endLength();
    segment.radius = label.getRadius();
    // The sign only tells which way the segment bends; without it the radii worked out from the
    // lengths stay positive.
    segment.angle = std::abs(label.getAngle());
    return segment;
}

VariableLengthTexts::VariableLengthTexts(KOBAR_ArxService* service, const VariableLengthShape& shape) : shape_(shape)
{
    // Terms then stay untranslated, and the members keep their defaults: millimetres for totals
    // and cells, and the capital diameter sign.
    if (service == nullptr) {
        translate_ = [](const wchar_t* term) { return CString(term); };
        return;
    }
    translate_ = [service](const wchar_t* term) { return service->getTranslation(term, true); };
    totalUnit_ = service->getIntData(L"unitTotalLengthSteel");
    centimetres_ = service->getIntData(L"unitSingleLengthSteel") != 0;
    plainDiameterSign_ = service->getIntData(L"symbolDiameter") == 0;
}

VariableLengthTexts::VariableLengthTexts(Translate translate, const VariableLengthShape& shape, int totalUnit,
                                         bool centimetres, bool plainDiameterSign)
    : translate_(std::move(translate)), shape_(shape), totalUnit_(totalUnit), centimetres_(centimetres),
      plainDiameterSign_(plainDiameterSign)
{
}

double titleRowNarrowing(double headingWidth, double gap, double descriptionWidth, double frameWidth, double inset)
{
    const double natural = headingWidth + gap + descriptionWidth;
    const double room = frameWidth - 2.0 * inset;
    // A heading of 40, a gap of 5 and a description of 75 need 120; a frame of 100 with an inset
    // of 2 leaves 96, so the factor is 0.8. A frame with no room between its insets gives 1, never
    // a zero or negative factor.
    return natural > room && room > 0.0 ? room / natural : 1.0;
}

int VariableLengthTexts::steps() const
{
    // Five bars have four steps between them. Fewer than two pieces still count as one step, so
    // the divisions by steps() never meet a zero.
    return std::max(shape_.pieces, 2) - 1;
}

CString VariableLengthTexts::total(double millimetres) const
{
    if (totalUnit_ == kTotalInMillimetres)
        return doubleToString(millimetres, 0, 0);
    if (totalUnit_ == kTotalInCentimetres)
        return doubleToString(millimetres / 10.0, 0, 0);
    return doubleToString(millimetres / 1000.0, 2, 0);
}

CString VariableLengthTexts::totalUnit() const
{
    if (totalUnit_ == kTotalInMillimetres)
        return L"mm";
    return totalUnit_ == kTotalInCentimetres ? L"cm" : L"m";
}

double VariableLengthTexts::inCellUnit(double millimetres) const
{
    return centimetres_ ? millimetres / 10.0 : millimetres;
}

CString VariableLengthTexts::single(double millimetres) const
{
    return truncated(inCellUnit(millimetres));
}

CString VariableLengthTexts::pieceDescription() const
{
    return intToString(shape_.multi) + L"*" + intToString(shape_.pieces) + L" " + translate_(L"Stk.") +
           (plainDiameterSign_ ? L"  ø" : L"  Ø") + intToString(shape_.diameter) + L"  " + translate_(L"lg.") +
           L"= " + total(shape_.length) + totalUnit() + L" " + translate_(L"i.M.");
}

CString VariableLengthTexts::rangeDescription() const
{
    // The unit is written once, after the second length. The step is a whole-number division: a
    // total difference of 103 over 4 steps gives 25.
    return translate_(L"je") + L" " + intToString(shape_.multi) + L" " + translate_(L"Stk.") + L" " +
           translate_(L"von") + L" " + total(shape_.startLength) + L" " + translate_(L"bis") + L" " +
           total(shape_.endLength) + totalUnit() + L"; " + translate_(L"dl") + L" " + translate_(L"ges.") + L" " +
           intToString(shape_.totalDelta / steps()) + L"mm";
}

VariableLengthRow VariableLengthTexts::lengthRow(const VariableSegment& segment) const
{
    const double start = segment.startLength;
    const double end = segment.endLength;
    // The step does not pass through the cell unit. From 1000 to 2030 with five bars it is 257.5,
    // written as 257, even where the lengths are in centimetres.
    return {segment.designation + L" " + translate_(L"lg."), single(start), single(end),
            truncated((end - start) / steps()), single(roundToCentimetres((start + end) / 2.0))};
}

VariableLengthRow VariableLengthTexts::radiusRow(const VariableSegment& segment) const
{
    const double angle = segment.angle;
    // An arc's length is its radius times its angle in radians, so dividing by the angle gives the
    // radius: 1571 over a quarter turn (1.571) is about 1000.
    const int startRadius = roundToCentimetres(segment.startLength / angle);
    const int endRadius = roundToCentimetres(segment.endLength / angle);
    return {segment.designation + L" " + translate_(L"Ra."), single(startRadius), single(endRadius),
            doubleToString((static_cast<double>(endRadius) - startRadius) / steps(), 0, 0),
            single(roundToCentimetres((segment.startLength + segment.endLength) / 2.0 / angle))};
}

VariableLengthRow VariableLengthTexts::restRow(int fixedLength) const
{
    const CString rest = single(fixedLength);
    // The fixed segments are the same in every bar, so all three lengths agree and the step is
    // zero.
    return {translate_(L"Rest"), rest, rest, L"0", rest};
}

VariableLengthRow VariableLengthTexts::sumRow() const
{
    // These are the shape's own totals, not the sum of the rows above, whose cells were each
    // rounded or truncated.
    return {translate_(L"Summe"), single(shape_.startLength), single(shape_.endLength),
            intToString(shape_.totalDelta / steps()), single(shape_.length)};
}

std::vector<CString> VariableLengthTexts::bundleRow(int group, int groupPieces,
                                                    const std::vector<AcGeDoubleArray>& groupLengths,
                                                    int fixedLength) const
{
    std::vector<CString> cells;
    // Groups are counted from 0 but written from 1: the first group of position 7 is "7.1".
    cells.push_back(intToString(shape_.number) + L"." + intToString(group + 1));
    // The multiplier is written only from 2 upwards: "2*3" for three pieces doubled, a plain "3"
    // otherwise.
    cells.push_back((shape_.multi >= 2 ? intToString(shape_.multi) + L"*" : CString()) + intToString(groupPieces));
    double sum = 0.0;
    for (const AcGeDoubleArray& lengths : groupLengths) {
        // A segment with no length for this group writes 0, which keeps the later cells in their
        // columns.
        const double value = group < lengths.length() ? inCellUnit(lengths[group]) : 0.0;
        cells.push_back(truncated(value));
        // Adds the untruncated value, so the sum can exceed what the cells show: 125.6 and 125.7
        // are written as 125 each, but their sum as 251.
        sum += value;
    }
    const double rest = inCellUnit(fixedLength);
    cells.push_back(truncated(rest));
    cells.push_back(truncated(sum + rest));
    return cells;
}
