/*
 * Words the counts, spacings and remark of a label and picks the direction its text runs in,
 * working purely on the values passed in. The piece and spacing functions build strings from int
 * arrays, while the direction functions compare angles about z. The boundary angles are tested
 * with a tolerance before the open ranges in the main direction rule, so rounding does not flip a
 * text that lies on one of them. No state is kept between calls.
 */
#include "BezVerlegtTextRules.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

namespace {

// The angle from the x axis about z in [0, 2π); a full turn within the tolerance counts as 0.
double angleOf(const AcGeVector3d& vector)
{
    const double angle = AcGeVector3d::kXAxis.angleTo(vector, AcGeVector3d::kZAxis);
    return isEqualDouble(angle, 2.0 * kKobarPi) ? 0.0 : angle;
}

bool isOneOf(double angle, std::initializer_list<double> boundaries)
{
    for (double boundary : boundaries)
        if (isEqualDouble(angle, boundary))
            return true;
    return false;
}

// Kept on the boundaries, reversed strictly inside (π/2, 3π/2) and on the reversing boundaries.
bool reversesInLeftHalf(double angle, std::initializer_list<double> kept, std::initializer_list<double> reversed)
{
    // The kept list is tested first, so a π/2 that rounding has put just inside the open range is
    // not reversed. Whether 3π/2 stays or turns depends on the list the caller puts it in.
    if (isOneOf(angle, kept))
        return false;
    if (isOneOf(angle, reversed))
        return true;
    return angle > kKobarPi / 2.0 && angle < 1.5 * kKobarPi;
}

} // namespace

CString piecesExpression(const AcArray<int>& pieces, int multi, bool hideMulti, bool onlySum)
{
    const bool showMulti = multi > 1 && !hideMulti;
    const CString multiplier = showMulti ? intToString(multi) + L"*" : CString();
    // A single entry takes no brackets and is not touched by onlySum: {5} with multi 3 gives
    // "3*5".
    if (pieces.length() == 1)
        return multiplier + (pieces[0] >= 1 ? intToString(pieces[0]) : CString());
    if (pieces.isEmpty())
        return CString();
    if (onlySum) {
        long long sum = 0;
        for (int count : pieces)
            sum += count;
        return multiplier + intToString(static_cast<int>(sum));
    }
    CString joined;
    // Brackets come only with the multiplier: {2, 3, 4} gives "2*(2+3+4)" for multi 2 but "2+3+4"
    // for multi 1.
    for (int count : pieces)
        joined += (joined.IsEmpty() ? CString() : CString(L"+")) + intToString(count);
    return showMulti ? multiplier + L"(" + joined + L")" : joined;
}

CString spacingText(const AcArray<int>& grid, const std::function<CString(int)>& format)
{
    AcArray<CString> shown;
    // The length includes entries that are skipped below for not being positive, so {15, 15} shows
    // one spacing while {15, 15, 0} shows two.
    const bool skipRepeats = grid.length() <= 2;
    for (int spacing : grid) {
        if (spacing <= 0)
            continue;
        const CString text = format(spacing);
        // Repeats are compared after formatting, so two spacings that format to the same text
        // count as one.
        if (skipRepeats && shown.contains(text))
            continue;
        shown.append(text);
    }
    CString result;
    for (const CString& text : shown)
        result += L"/" + text;
    return result;
}

CString memoLine1(const CString& memo)
{
    const int newline = memo.Find(L'\n');
    return newline < 0 ? memo : memo.Left(newline);
}

CString memoLine2(const CString& memo)
{
    const int newline = memo.Find(L'\n');
    return newline < 0 ? CString() : memo.Mid(newline + 1);
}

AcGeVector3d madeRightward(const AcGeVector3d& vector)
{
    const double angle = angleOf(vector);
    return angle > kKobarPi / 2.0 && angle < 1.5 * kKobarPi ? -vector : vector;
}

AcGeVector3d madeRightwardUnsigned(const AcGeVector3d& vector)
{
    return vector.angleTo(AcGeVector3d::kXAxis) > kKobarPi / 2.0 ? -vector : vector;
}

AcGeVector3d turnedLeft(const AcGeVector3d& vector)
{
    return AcGeVector3d(vector).rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
}

AcGeVector3d labelTextDirection(const AcGeVector3d& across, const AcGeVector3d& along, int directMode, int sideMode,
                                bool beyondEnd, bool ortho, double rotation, int lineMode)
{
    constexpr int kAligned = 0;
    constexpr int kNormal = 1;
    constexpr int kHorizontal = 2;
    constexpr int kVertical = 3;
    const bool otherSide = sideMode > 0;
    AcGeVector3d v;
    if (directMode == kAligned) {
        v = along;
        // Both reversals can apply and then cancel: lineMode above 0 without ortho, together with
        // the other side, gives along again.
        if (!ortho && !beyondEnd && lineMode > 0)
            v = -v;
        if (otherSide && !beyondEnd)
            v = -v;
        return v;
    }
    if (directMode == kNormal && !beyondEnd)
        return otherSide ? -across : across;
    if (directMode != kNormal && directMode != kHorizontal && directMode != kVertical)
        return AcGeVector3d();
    v = directMode == kNormal ? across : directMode == kHorizontal ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    const double pi = kKobarPi;
    // Only the normal mode can reverse here, as the x and y axes lie at 0 and 90 degrees, both
    // kept.
    if (reversesInLeftHalf(angleOf(v), {0.0, pi / 2.0}, {pi, 1.5 * pi}))
        v = -v;
    if (directMode != kNormal) {
        v.rotateBy(rotation, AcGeVector3d::kZAxis);
        const AcGeVector3d reference = beyondEnd ? along : across;
        double b = v.angleTo(reference, AcGeVector3d::kZAxis);
        if (isEqualDouble(b, 2.0 * pi))
            b = 0.0;
        // Measured from the text to the marker, not from the x axis. For a horizontal text at
        // rotation 0 and across at 180 degrees, b is π and the text turns to -x.
        if (reversesInLeftHalf(b, {0.0, pi / 2.0, 1.5 * pi}, {pi}))
            v = -v;
    }
    return otherSide ? -v : v;
}
