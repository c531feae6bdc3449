/*
 * Provides three palette properties with one class: drawing scale, drawing unit and paper text
 * height. Which one an object stands for is decided by comparing the address of its info with the
 * global ones, so a copy of an info would not be recognised. Values are read and stored through
 * the functions of ObjectScales, after the shared converters have checked what the palette sent.
 */
#include "ScaleProperties.h"

#include "FormworkPMModule.h"
#include "KOBAR_DynamicProperty.h"
#include "ObjectScales.h"
#include "PropertyClasses.h"

#include "KOBAR_ArxService.h"

#include "com/ComModule.h"

#include <algorithm>
#include <iterator>

namespace {

// How many millimetres one drawing unit has. kUnitNames follows the same order, as one index
// serves both.
constexpr LONG kUnits[] = {1, 10, 1000};
constexpr const wchar_t* kUnitNames[] = {L"mm", L"cm", L"m"};

// Cdrawingscale and Cdrawingunit (a list value each, whole numbers) and Citextheight (a real).
class KOBAR_ScaleProperty final : public KOBAR_DynamicProperty {
public:
    explicit KOBAR_ScaleProperty(const PropertyClassInfo& info) : KOBAR_DynamicProperty(info)
    {
        // The scale list is read once, when the palette module makes the property.
        if (&info == &Cdrawingscale)
            if (KOBAR_ArxService* service = formworkPMService())
                scales_ = service->getScales();
    }

protected:
    HRESULT isEnabledFor(AcDbObjectId objectId) override
    {
        // Enabled means that the value can really be read, so an object without the data answers
        // E_NOTIMPL.
        double value = 0.0;
        return read(objectId, value) ? S_OK : E_NOTIMPL;
    }

    HRESULT readValue(AcDbObjectId objectId, VARIANT* value) override
    {
        double number = 0.0;
        if (!read(objectId, number))
            return E_FAIL;
        value->vt = isReal() ? VT_R8 : VT_I4;
        if (isReal())
            value->dblVal = number;
        else
            value->lVal = static_cast<LONG>(number);
        return S_OK;
    }

    HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) override
    {
        double real = 0.0;
        LONG whole = 0;
        bool stored = false;
        // The checks run left to right and the object is touched only after they pass. A height of
        // 0 or a unit of 100 is refused; a scale need not be in the list, so 75 is accepted.
        if (isReal())
            stored = paperSizeOf(value, ZeroSize::Refused, real) && setPaperTextHeight(objectId, real);
        else if (&info() == &Cdrawingscale)
            stored = scaleOf(value, whole) && setObjectScale(objectId, whole);
        else
            stored = wholeNumberOf(value, whole) && std::find(std::begin(kUnits), std::end(kUnits), whole) != std::end(kUnits) &&
                     setObjectUnit(objectId, whole);
        return stored ? S_OK : E_FAIL;
    }

    LONG valueCount() override
    {
        // Stays 0 when the service gave no scales; the base class then refuses every index before
        // valueName or valueData uses it.
        if (&info() == &Cdrawingscale)
            return scales_.length();
        return &info() == &Cdrawingunit ? static_cast<LONG>(std::size(kUnits)) : 0;
    }
    CString valueName(LONG index) override
    {
        if (&info() == &Cdrawingunit)
            return kUnitNames[index];
        CString name;
        name.Format(L"1:%d", scales_[index]);
        return name;
    }
    LONG valueData(LONG index) override { return &info() == &Cdrawingunit ? kUnits[index] : scales_[index]; }

private:
    bool isReal() const { return &info() == &Citextheight; }

    // A double carries all three values, and an int fits it exactly. The value counts only when
    // the answer is true.
    bool read(AcDbObjectId objectId, double& value) const
    {
        if (isReal())
            return getPaperTextHeight(objectId, value);
        int number = 0;
        const bool read = &info() == &Cdrawingscale ? getObjectScale(objectId, number) : getObjectUnit(objectId, number);
        value = number;
        return read;
    }

    AcArray<int> scales_;
};

} // namespace

HRESULT createScaleProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object)
{
    // The property keeps a reference to info, so info has to outlive it, as the global objects do.
    return createComObject<KOBAR_ScaleProperty>(outer, riid, object, info);
}
