/*
 * Connects the property palette with the accessors of a height mark. createHkoteProperty finds the
 * row of kFields for a property class, and KOBAR_HkoteProperty opens the mark for each call and
 * hands it to the row's read or write function. A write function converts the VARIANT, checks its
 * range and only then calls the mark's setter, so a refused value leaves the mark as it was. The
 * choices given by valueCount, valueName and valueData have to use the same numbers as the row's
 * two functions.
 */
#include "HkoteProperties.h"

#include "FormworkPMModule.h"
#include "KOBAR_DynamicProperty.h"
#include "PropertyClasses.h"
#include "TextStylePositions.h"

#include "QZTRHkote.h"

#include "HeightMarkLevels.h"

#include "KOBAR_ArxService.h"

#include "ap/AcAxDocLock.h"
#include "com/ComModule.h"
#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Units of the level text.
constexpr LONG kUnits[] = {1, 10, 1000};
// Runs parallel to kUnits: valueName and valueData use one index for both, so an entry must be
// added to both at the same place.
constexpr const wchar_t* kUnitNames[] = {L"mm", L"cm", L"m"};
// The palette counts them 0 to 5, the mark 1 to 6.
constexpr LONG kSymbolTypes = 6;
// The choices are 0 to 8 places; the number is a count, not the largest value.
constexpr LONG kDecimalPlaces = 9;
// Corner codes 1 to 4, named in the application's language.
constexpr const wchar_t* kCornerKeys[] = {L"Oben rechts", L"Oben links", L"Unten rechts", L"Unten links"};
// Index 256 is ByLayer and the highest colour accepted.
constexpr LONG kMaxColorIndex = 256;

// The type can be given because the fill property answers VT_INT instead of VT_I4. Both are 32-bit
// integers in the same union, so lVal serves for either.
void setLong(VARIANT* value, LONG number, VARTYPE type = VT_I4)
{
    value->vt = type;
    value->lVal = number;
}

void setReal(VARIANT* value, double number)
{
    value->vt = VT_R8;
    value->dblVal = number;
}

void setSwitch(VARIANT* value, int stored)
{
    value->vt = VT_BOOL;
    value->boolVal = switchValue(stored);
}

// How one property reads and writes the mark. write answers false for a value it cannot take.
struct HkoteField {
    const PropertyClassInfo* info;
    void (*read)(const QZTRHkote& mark, VARIANT* value);
    bool (*write)(QZTRHkote& mark, const VARIANT& value);
};

// The setter is a template argument, so that each instance is a plain function whose address fits
// HkoteField::write.
template <Acad::ErrorStatus (QZTRHkote::*Setter)(Adesk::Int32)> bool writeSwitch(QZTRHkote& mark, const VARIANT& value)
{
    int stored = 0;
    // The setter is not reached when the conversion fails, and its own refusal counts as a refused
    // value too.
    return switchOf(value, stored) && (mark.*Setter)(stored) == Acad::eOk;
}

// A symbol or text of no height cannot be drawn.
template <Acad::ErrorStatus (QZTRHkote::*Setter)(double)> bool writeHeight(QZTRHkote& mark, const VARIANT& value)
{
    double number = 0.0;
    return paperSizeOf(value, ZeroSize::Refused, number) && (mark.*Setter)(number) == Acad::eOk;
}

// The apex's level, which the base level moves with it, is the one the mark shows: one it could not
// show is refused, and the user told which levels it shows.
bool writeLevel(QZTRHkote& mark, const VARIANT& value)
{
    double level = 0.0;
    // The apex level is worked out from the new base level before anything is set, so a refusal
    // needs no undoing. The setter has to stay last in this chain.
    return realOf(value, level) && acceptsLevel(formworkPMService(), mark.apexLevelFor(level, mark.drawingUnit())) &&
           mark.setBaseHeight(level) == Acad::eOk;
}

template <Acad::ErrorStatus (QZTRHkote::*Setter)(Adesk::Int16)> bool writeColor(QZTRHkote& mark, const VARIANT& value)
{
    LONG color = 0;
    // The range is checked before the value is narrowed to 16 bits; otherwise 65537 would wrap to
    // 1 and pass as a colour.
    return wholeNumberOf(value, color) && color >= 0 && color <= kMaxColorIndex &&
           (mark.*Setter)(static_cast<Adesk::Int16>(color)) == Acad::eOk;
}

// A list value counted from 0 stored counted from 1.
template <Acad::ErrorStatus (QZTRHkote::*Setter)(Adesk::Int16), LONG Count>
bool writeFromOne(QZTRHkote& mark, const VARIANT& value)
{
    LONG index = 0;
    // Count itself is already out of range: with six symbol types 0 to 5 pass and are stored as 1
    // to 6. The matching read functions in kFields subtract the 1 again, so both sides must change
    // together.
    return wholeNumberOf(value, index) && index >= 0 && index < Count &&
           (mark.*Setter)(static_cast<Adesk::Int16>(index + 1)) == Acad::eOk;
}

// The lambdas capture nothing, which is what lets them convert to the function pointers of
// HkoteField. A property without a row here cannot be created.
const HkoteField kFields[] = {
    {&Chkotecolor, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.koteColor()); }, writeColor<&QZTRHkote::setKoteColor>},
    {&Chkoteheight, [](const QZTRHkote& m, VARIANT* v) { setReal(v, m.koteHeight()); }, writeHeight<&QZTRHkote::setKoteHeight>},
    {&Chkotetype, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.koteType() - 1); },
     writeFromOne<&QZTRHkote::setKoteType, kSymbolTypes>},
    {&Chkotealign, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.koteAlign() - 1); },
     writeFromOne<&QZTRHkote::setKoteAlign, static_cast<LONG>(std::size(kCornerKeys))>},
    {&Chkotefill, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.koteFill(), VT_INT); }, writeSwitch<&QZTRHkote::setKoteFill>},
    {&Chtextcolor, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.textColor()); }, writeColor<&QZTRHkote::setTextColor>},
    {&Chtextstyle, [](const QZTRHkote& m, VARIANT* v) { setLong(v, textStylePosition(m.textStyle())); },
     [](QZTRHkote& m, const VARIANT& v) {
         LONG position = 0;
         if (!wholeNumberOf(v, position))
             return false;
         // The palette hands over a position in the list of text styles, the mark wants an object
         // id. A position that yields no style is refused before the mark is touched.
         const AcDbObjectId style = textStyleAt(position);
         return !style.isNull() && m.setTextStyle(style) == Acad::eOk;
     }},
    {&Chtextheight, [](const QZTRHkote& m, VARIANT* v) { setReal(v, m.textHeight()); }, writeHeight<&QZTRHkote::setTextHeight>},
    {&Chtextover,
     [](const QZTRHkote& m, VARIANT* v) {
         v->vt = VT_BSTR;
         // The string passes to the caller, who frees it with the VARIANT. SysAllocString answers
         // null when memory runs out, which readValue checks for.
         v->bstrVal = SysAllocString(m.textOver().GetString());
     },
     [](QZTRHkote& m, const VARIANT& v) {
         CString text;
         return textOf(v, text) && m.setTextOver(text) == Acad::eOk;
     }},
    {&Chtextunit, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.textUnit()); },
     [](QZTRHkote& m, const VARIANT& v) {
         LONG unit = 0;
         // Only the exact values of kUnits pass, so 100 is refused. The mark's present apex level
         // has to be accepted as well, so a listed unit can still be turned down.
         return wholeNumberOf(v, unit) && std::find(std::begin(kUnits), std::end(kUnits), unit) != std::end(kUnits) &&
                acceptsLevel(formworkPMService(), m.apexLevel()) && m.setTextUnit(static_cast<Adesk::Int16>(unit)) == Acad::eOk;
     }},
    {&Chshowunit, [](const QZTRHkote& m, VARIANT* v) { setSwitch(v, m.showUnit()); }, writeSwitch<&QZTRHkote::setShowUnit>},
    {&Chdimdec, [](const QZTRHkote& m, VARIANT* v) { setLong(v, m.dimDec()); },
     [](QZTRHkote& m, const VARIANT& v) {
         LONG places = 0;
         // The number of places is its own list index, so nothing is shifted as it is for type and
         // corner. 9 is the first value refused.
         return wholeNumberOf(v, places) && places >= 0 && places < kDecimalPlaces &&
                m.setDimDec(static_cast<Adesk::Int16>(places)) == Acad::eOk;
     }},
    {&Chdimzin, [](const QZTRHkote& m, VARIANT* v) { setSwitch(v, m.dimZin()); }, writeSwitch<&QZTRHkote::setDimZin>},
    {&Chsignzero, [](const QZTRHkote& m, VARIANT* v) { setSwitch(v, m.signZero()); }, writeSwitch<&QZTRHkote::setSignZero>},
    {&Chsignpositiv, [](const QZTRHkote& m, VARIANT* v) { setSwitch(v, m.signPositiv()); },
     writeSwitch<&QZTRHkote::setSignPositiv>},
    {&Chbaseheight, [](const QZTRHkote& m, VARIANT* v) { setReal(v, m.baseHeight()); }, writeLevel},
};

const HkoteField* fieldOf(const PropertyClassInfo& info)
{
    // Matched by address, as the rows hold pointers to the class objects themselves.
    for (const HkoteField& field : kFields)
        if (field.info == &info)
            return &field;
    return nullptr;
}

class KOBAR_HkoteProperty final : public KOBAR_DynamicProperty {
public:
    KOBAR_HkoteProperty(const PropertyClassInfo& info, const HkoteField& field) : KOBAR_DynamicProperty(info), field_(field) {}

protected:
    // Needs no look at the mark: these properties have no condition beyond the object being one.
    HRESULT isEnabledFor(AcDbObjectId) override { return S_OK; }

    HRESULT readValue(AcDbObjectId objectId, VARIANT* value) override
    {
        AcDbObjectPointer<QZTRHkote> mark(objectId, AcDb::kForRead);
        // Opening also fails for an erased object or one of another class, so the mark must not be
        // used before this check.
        if (mark.openStatus() != Acad::eOk)
            return E_FAIL;
        field_.read(*mark, value);
        // A text the mark had no memory to hand out is no empty text.
        return value->vt == VT_BSTR && value->bstrVal == nullptr ? E_OUTOFMEMORY : S_OK;
    }

    HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) override
    {
        // Declared before the mark, the lock is released after it: the mark is closed while its
        // document is still locked.
        AcAxDocLock lock(objectId);
        if (lock.lockStatus() != Acad::eOk)
            return E_FAIL;
        AcDbObjectPointer<QZTRHkote> mark(objectId, AcDb::kForWrite);
        if (mark.openStatus() != Acad::eOk)
            return E_FAIL;
        // Every refusal, be it type, range or the mark's own setter, reaches the palette as the
        // same E_FAIL.
        return field_.write(*mark, value) ? S_OK : E_FAIL;
    }

    bool keepsSink() const override { return true; }

    LONG valueCount() override
    {
        if (&info() == &Chkotetype)
            return kSymbolTypes;
        if (&info() == &Chkotealign)
            return static_cast<LONG>(std::size(kCornerKeys));
        if (&info() == &Chtextunit)
            return static_cast<LONG>(std::size(kUnits));
        if (&info() == &Chdimdec)
            return kDecimalPlaces;
        if (&info() == &Chtextstyle)
            return textStyleCount();
        // Properties without a list of choices.
        return 0;
    }

    CString valueName(LONG index) override
    {
        // Shows the number the mark stores: index 0 is named "1", the last one "6".
        if (&info() == &Chkotetype)
            return CString(std::to_wstring(index + 1).c_str());
        if (&info() == &Chkotealign) {
            KOBAR_ArxService* service = formworkPMService();
            // Without the service the untranslated key itself is shown, so the choice is never
            // left blank.
            return service != nullptr ? service->getTranslation(kCornerKeys[index], false) : CString(kCornerKeys[index]);
        }
        if (&info() == &Chtextunit)
            return kUnitNames[index];
        // Index 0 gives "0"; index 3 gives "0." followed by three zeros, "0.000".
        if (&info() == &Chdimdec)
            return index == 0 ? CString(L"0") : CString(L"0.") + CString(std::wstring(static_cast<size_t>(index), L'0').c_str());
        if (&info() == &Chtextstyle)
            return textStyleName(index);
        return CString();
    }

    // Has to equal what the row's read function answers, or the palette would not find the current
    // choice. Only the unit differs from its index: index 2 stands for 1000.
    LONG valueData(LONG index) override { return &info() == &Chtextunit ? kUnits[index] : index; }

private:
    // Refers to a row of the static kFields table, so it stays valid for the object's whole life.
    const HkoteField& field_;
};

} // namespace

HRESULT createHkoteProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object)
{
    const HkoteField* field = fieldOf(info);
    if (field == nullptr) {
        // The caller's pointer is cleared on failure, as COM asks.
        if (object != nullptr)
            *object = nullptr;
        return E_INVALIDARG;
    }
    return createComObject<KOBAR_HkoteProperty>(outer, riid, object, info, *field);
}
