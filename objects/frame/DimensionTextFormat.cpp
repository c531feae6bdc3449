/*
 * Turns a measured length in drawing units into the text of a dimension, working on a dimension
 * state that must be filled beforehand. A formatter built over that state rounds the length,
 * settles an automatic unit, converts the length to the unit, swaps in the decimal separator and,
 * where asked, raises digits and appends the unit name. The primary number is formatted first and
 * the alternate one second by the same formatter, so both use the unit that the first one settled.
 * The numbers are then framed by their affixes and stored in the state.
 */
#include "DimensionTextFormat.h"

#include "DimensionState.h"

#include "NumberText.h"

#include "db/AcDbDimension.h"

#include <cmath>
#include <cwchar>

namespace {

constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillimetresPerCentimetre = 10.0;

struct Affixes {
    CString prefix;
    CString suffix;
};

// The text around the first placeholder; false when the text has none.
bool splitAt(const CString& text, const wchar_t* placeholder, Affixes& affixes)
{
    // Only the first placeholder splits the text; a second one stays in the suffix as plain
    // characters.
    const int at = text.Find(placeholder);
    if (at < 0)
        return false;
    affixes.prefix = text.Left(at);
    affixes.suffix = text.Mid(at + static_cast<int>(std::wcslen(placeholder)));
    return true;
}

// A unit's own prefix and suffix: without a placeholder the whole text follows the number.
Affixes unitAffixes(const CString& text, const wchar_t* placeholder)
{
    Affixes affixes;
    if (!text.IsEmpty() && !splitAt(text, placeholder, affixes))
        affixes.suffix = text;
    return affixes;
}

// The value in whole steps (1000 mm, 100 mm, ...), rounded as its text is.
CString inWholeSteps(double value, double step)
{
    // Going through text makes the step count round as displayed numbers do: 1260 in steps of 100
    // is 12.6, becomes 13 and gives 1300.
    const double steps = textToDouble(doubleToString(value / step, 0, 0));
    return doubleToString(steps * step, 0, 0);
}

// Trailing zeros up to zeroMode decimals (a single one with padOne); 1 only gives a bare number
// its ".0".
void padDecimals(CString& number, int zeroMode, bool padOne)
{
    if (zeroMode <= 0)
        return;
    // The search is for a point, so padding has to run before the decimal separator is swapped in.
    // With zeroMode 3, 2.5 becomes 2.500, or 2.50 with padOne; a bare 2 becomes 2.000 or 2.0.
    const int point = number.Find(L'.');
    if (zeroMode == 1) {
        if (point < 0)
            number += L".0";
        return;
    }
    if (point < 0) {
        number += padOne ? CString(L".0") : CString(L".") + CString(L'0', zeroMode);
        return;
    }
    const int decimals = number.GetLength() - point - 1;
    if (decimals < zeroMode)
        number += padOne ? CString(L"0") : CString(L'0', zeroMode - decimals);
}

// Decimals that the table pads up to a limit: beyond it the number is left empty.
CString paddedOrEmpty(CString number, const DimensionState& state, int maxZeroMode)
{
    if (state.zeroMode > maxZeroMode)
        return CString();
    padDecimals(number, state.zeroMode, state.padOne);
    return number;
}

CString millimetres(const DimensionState& state, double size)
{
    // Precisions 0 to 3 index this table, coarsest step first; 4 and 5 give one and two decimals,
    // and a value outside 0 to 5 gives an empty number.
    static const double steps[] = {1000.0, 100.0, 10.0, 1.0};
    if (state.precision >= 0 && state.precision <= 3)
        return inWholeSteps(size, steps[state.precision]);
    if (state.precision == 4)
        return doubleToString(size, 1, state.zeroMode != 0 ? 0 : 2);
    if (state.precision == 5)
        return paddedOrEmpty(doubleToString(size, 2, 2), state, 2);
    return CString();
}

CString centimetres(const DimensionState& state, double size)
{
    // Whole steps end at precision 2 here, so 3, 4 and 5 give one, two and three decimals.
    static const double steps[] = {100.0, 10.0, 1.0};
    if (state.precision >= 0 && state.precision <= 2)
        return inWholeSteps(size, steps[state.precision]);
    if (state.precision == 3)
        return doubleToString(size, 1, state.zeroMode != 0 ? 0 : 2);
    if (state.precision == 4)
        return paddedOrEmpty(doubleToString(size, 2, 2), state, 2);
    if (state.precision == 5)
        return paddedOrEmpty(doubleToString(size, 3, 2), state, 3);
    return CString();
}

CString metres(const DimensionState& state, double size)
{
    // Precision is the plain number of decimals here, and a zeroMode above 5 leaves the number
    // unpadded instead of emptying it as paddedOrEmpty does.
    CString number = doubleToString(size, state.precision, 2);
    if (state.zeroMode <= 5)
        padDecimals(number, state.zeroMode, state.padOne);
    return number;
}

// The last digits as a superscript, a quarter smaller.
CString raised(const CString& kept, const CString& raisedDigits)
{
    // The second height factor undoes the first, as 0.75 times 1.333 is about 1, so text that
    // follows, such as the unit name, is back at full height.
    return kept + L"\\H0.75x;\\S" + raisedDigits + L"^;\\H1.333x;";
}

class NumberFormatter {
public:
    // A unit of zero or less counts as 1, which keeps the division by unit_ defined.
    explicit NumberFormatter(DimensionState& state)
        : state_(state), unit_(state.unit > 0 ? state.unit : 1),
          separator_(state.decimalSeparator.IsEmpty() ? CString(L".") : state.decimalSeparator)
    {
    }

    CString format(double value)
    {
        // Rounding comes before the choice of unit, so an automatic unit is judged by the rounded
        // length.
        const double working = roundedToHalfCentimetres(value);
        chooseUnit(working);
        CString unitText;
        CString number;
        switch (state_.dimensionUnit) {
        case kDimensionUnitMillimetre:
            unitText = L"mm";
            number = millimetres(state_, unit_ * working);
            break;
        case kDimensionUnitCentimetre:
            unitText = L"cm";
            number = centimetres(state_, unit_ * working / kMillimetresPerCentimetre);
            break;
        case kDimensionUnitMetre:
            unitText = L"m";
            number = metres(state_, unit_ * working / kMillimetresPerMetre);
            break;
        default:
            break;
        }
        // The separator must be in place before digits are raised, because withSuperscript
        // searches for it; the unit name comes last so that it is not raised with them.
        number.Replace(L".", separator_);
        if (state_.dimensionUnit != kDimensionUnitMillimetre && state_.superscript)
            number = withSuperscript(number, unitText == L"cm");
        if (state_.showUnit)
            number += unitText;
        return number;
    }

private:
    // Centimetre parts from .3 to .7 become a half, from .8 on the next whole centimetre.
    double roundedToHalfCentimetres(double value) const
    {
        if (!state_.roundHalf || state_.dimensionUnit == kDimensionUnitMillimetre)
            return value;
        const double centimetres = unit_ * value / kMillimetresPerCentimetre;
        const double whole = std::trunc(centimetres);
        // With unit 1, a value of 123.4 is 12.34 cm: the rest gives 3 tenths, so the result is
        // 12.5 cm, returned as 125. A rest of .96 gives 10 tenths and still moves up to the next
        // whole.
        const int tenths = textToInt(doubleToString((centimetres - whole) * 10.0, 0, 0));
        double rounded = whole;
        if (tenths >= 8)
            rounded = whole + 1.0;
        else if (tenths >= 3)
            rounded = whole + 0.5;
        return rounded * kMillimetresPerCentimetre / unit_;
    }

    // Metres from one metre on, else centimetres, which need two decimals fewer.
    void chooseUnit(double value)
    {
        if (state_.dimensionUnit != kDimensionUnitAutomatic)
            return;
        // The comparison uses the rounded metres: with unit 1 and precision 2, a value of 996
        // reads as 1.00 and is written in metres, while 950 stays 0.95 and goes to centimetres.
        const double inMetres = textToDouble(doubleToString(unit_ * value / kMillimetresPerMetre, state_.precision, 0));
        if (inMetres >= 1.0) {
            state_.dimensionUnit = kDimensionUnitMetre;
        } else {
            // Written to the state together with the unit, so the next call returns early and
            // zeroMode is lowered once only: 4 becomes 2, and 2 becomes 0.
            state_.zeroMode = state_.zeroMode >= 3 ? state_.zeroMode - 2 : 0;
            state_.dimensionUnit = kDimensionUnitCentimetre;
        }
    }

    // Centimetres raise every decimal (the separator goes); metres keep two and raise the rest.
    CString withSuperscript(const CString& number, bool inCentimetres) const
    {
        const int at = number.Find(separator_);
        if (at < 0)
            return number;
        if (inCentimetres)
            return raised(number.Left(at), number.Mid(at + separator_.GetLength()));
        // In metres 1.23 has no third decimal and stays as it is; 1.235 keeps 1.23 and raises the
        // 5.
        if (number.GetLength() - at < 4)
            return number;
        return raised(number.Left(at + 3), number.Mid(at + 3));
    }

    DimensionState& state_;
    int unit_;
    CString separator_;
};

} // namespace

void formatDimensionText(DimensionState& state, bool showsAlternate, double alternateFactor)
{
    Affixes outer;
    // An empty override is not fixed text: both outer affixes stay empty and the measurement
    // stands alone with its own affixes.
    state.fixedText = !state.textOverride.IsEmpty() && !splitAt(state.textOverride, L"<>", outer);
    Affixes primary = unitAffixes(state.primaryAffix, L"<>");
    const Affixes alternate = unitAffixes(state.alternateAffix, L"[]");

    NumberFormatter formatter(state);
    const CString primaryNumber = formatter.format(state.measurement);
    const CString alternateNumber = formatter.format(state.measurement * alternateFactor);

    // MText has no use for the dimension code that splits text above and below the line, so it
    // becomes a paragraph break.
    primary.suffix.Replace(L"\\X", L"\\P");
    state.primaryText = L"\\A1;" + outer.prefix + primary.prefix + primaryNumber + primary.suffix + outer.suffix;
    // Without alternate units, alternateText keeps whatever the state held before.
    if (showsAlternate)
        state.alternateText = L"\\A1;" + alternate.prefix + alternateNumber + alternate.suffix;
}

void formatDimensionText(const AcDbDimension* dimension)
{
    formatDimensionText(dimensionState(), dimension->dimalt(), dimension->dimaltf());
}
