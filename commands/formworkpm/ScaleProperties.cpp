#include "ScaleProperties.h"

#include "FormworkPMModule.h"
#include "KOBAR_DynamicProperty.h"
#include "ObjectScales.h"
#include "PropertyClasses.h"

#include "KOBAR_ArxService.h"

#include "com/ComModule.h"

#include <iterator>

namespace {

constexpr LONG kUnits[] = {1, 10, 1000};
constexpr const wchar_t* kUnitNames[] = {L"mm", L"cm", L"m"};

HRESULT answer(bool stored) { return stored ? S_OK : E_FAIL; }

// Cdrawingscale and Cdrawingunit: a list value each.
class KOBAR_ScaleProperty final : public KOBAR_DynamicProperty {
public:
    explicit KOBAR_ScaleProperty(const PropertyClassInfo& info) : KOBAR_DynamicProperty(info)
    {
        // The scale list is read once, when the palette module makes the property.
        if (isScale())
            if (KOBAR_ArxService* service = formworkPMService())
                scales_ = service->getScales();
    }

protected:
    HRESULT isEnabledFor(AcDbObjectId objectId) override
    {
        int value = 0;
        return read(objectId, value) ? S_OK : E_NOTIMPL;
    }

    HRESULT readValue(AcDbObjectId objectId, VARIANT* value) override
    {
        int number = 0;
        if (!read(objectId, number))
            return E_FAIL;
        value->vt = VT_I4;
        value->lVal = number;
        return S_OK;
    }

    HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) override
    {
        LONG number = 0;
        if (!wholeNumberOf(value, number) || number <= 0)
            return E_FAIL;
        return answer(isScale() ? setObjectScale(objectId, number) : setObjectUnit(objectId, number));
    }

    LONG valueCount() override { return isScale() ? scales_.length() : static_cast<LONG>(std::size(kUnits)); }
    CString valueName(LONG index) override
    {
        if (!isScale())
            return kUnitNames[index];
        CString name;
        name.Format(L"1:%d", scales_[index]);
        return name;
    }
    LONG valueData(LONG index) override { return isScale() ? scales_[index] : kUnits[index]; }

private:
    bool isScale() const { return &info() == &Cdrawingscale; }
    bool read(AcDbObjectId objectId, int& value) const
    {
        return isScale() ? getObjectScale(objectId, value) : getObjectUnit(objectId, value);
    }

    AcArray<int> scales_;
};

class KOBAR_TextHeightProperty final : public KOBAR_DynamicProperty {
public:
    using KOBAR_DynamicProperty::KOBAR_DynamicProperty;

protected:
    HRESULT isEnabledFor(AcDbObjectId objectId) override
    {
        double height = 0.0;
        return getPaperTextHeight(objectId, height) ? S_OK : E_NOTIMPL;
    }

    HRESULT readValue(AcDbObjectId objectId, VARIANT* value) override
    {
        double height = 0.0;
        if (!getPaperTextHeight(objectId, height))
            return E_FAIL;
        value->vt = VT_R8;
        value->dblVal = height;
        return S_OK;
    }

    HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) override
    {
        double height = 0.0;
        return answer(realOf(value, height) && setPaperTextHeight(objectId, height));
    }
};

} // namespace

HRESULT createScaleProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object)
{
    if (&info == &Citextheight)
        return createComObject<KOBAR_TextHeightProperty>(outer, riid, object, info);
    return createComObject<KOBAR_ScaleProperty>(outer, riid, object, info);
}
