/*
 * Gives the property palette access to single values of a dimension's record.
 * createDimensionProperty looks the property class up in kFields and builds a
 * KOBAR_DimensionProperty bound to the value found there. Reading asks a KOBAR_DimRecord made for
 * that one call for the effective value and packs it into a VARIANT by the property's type.
 * Writing goes the other way: the VARIANT is converted and checked first, then setValue stores it.
 * The same lists that supply the palette's choices decide which whole numbers a write accepts.
 */
#include "DimensionProperties.h"

#include "FormworkPMModule.h"
#include "KOBAR_DimRecord.h"
#include "KOBAR_DynamicProperty.h"
#include "PropertyClasses.h"

#include "KOBAR_ArxService.h"

#include "com/ComModule.h"

#include <iterator>

namespace {

constexpr int kArrowTypeTextGroup = 38;
// The arrow names follow each other in the text group: index 0 to 3 reads texts 5 to 8.
constexpr int kFirstArrowTypeText = 5;
constexpr LONG kArrowTypes = 4;
constexpr LONG kColorByLayer = 256;

struct ListValue {
    const wchar_t* name;
    LONG data;
};
// The record stores data, not the position in the list: "m" stands at position 2 and is stored as
// 1000.
constexpr ListValue kMeasureUnits[] = {{L"mm", 1}, {L"cm", 10}, {L"m", 1000}, {L"cm/m", 0}};
constexpr ListValue kPrecisions[] = {{L"m", 0}, {L"dm", 1}, {L"cm", 2}, {L"mm", 3}, {L"mm/10", 4}, {L"mm/100", 5}};

struct DimensionField {
    const PropertyClassInfo* info;
    DimValue12 value;
};

// Each row names its value, so the rows need not follow the record's order. kZin has no row and
// cannot be reached through a property here.
constexpr DimensionField kFields[] = {
    {&Cdimleex, DimValue12::kLeex}, {&Cdimhmod, DimValue12::kHmod}, {&Cdimclra, DimValue12::kClra},
    {&Cdimatype, DimValue12::kAtype}, {&Cdimasz, DimValue12::kAsz}, {&Cdimcunit, DimValue12::kCunit},
    {&Cdimumod, DimValue12::kUmod}, {&Cdimdec, DimValue12::kDec}, {&Cdimzbm, DimValue12::kZbm},
    {&Cdimsup, DimValue12::kSup}, {&Cdimrnd, DimValue12::kRnd},
};

const DimensionField* fieldOf(const PropertyClassInfo& info)
{
    // Classes are matched by address, so info has to be the very object named in the table; an
    // equal copy would not be found.
    for (const DimensionField& field : kFields)
        if (field.info == &info)
            return &field;
    return nullptr;
}

class KOBAR_DimensionProperty final : public KOBAR_DynamicProperty {
public:
    KOBAR_DimensionProperty(const PropertyClassInfo& info, const DimensionField& field)
        : KOBAR_DynamicProperty(info), field_(field)
    {
    }

protected:
    HRESULT isEnabledFor(AcDbObjectId objectId) override
    {
        double value = 0.0;
        // Without a readable style record and dimension record there is nothing to show, and the
        // property is reported as not implemented for this object.
        return KOBAR_DimRecord(objectId).effectiveValue(field_.value, value) ? S_OK : E_NOTIMPL;
    }

    HRESULT readValue(AcDbObjectId objectId, VARIANT* value) override
    {
        double number = 0.0;
        const bool read = KOBAR_DimRecord(objectId).effectiveValue(field_.value, number);
        // A colour is answered even when no record could be read: it then shows as ByLayer, while
        // the other properties fail.
        if (info().isColor) {
            value->vt = VT_I4;
            value->lVal = read ? static_cast<LONG>(number) : kColorByLayer;
            return S_OK;
        }
        if (!read)
            return E_FAIL;
        if (info().valueType == VT_R8) {
            value->vt = VT_R8;
            value->dblVal = number;
        } else if (info().valueType == VT_BOOL) {
            value->vt = VT_BOOL;
            value->boolVal = switchValue(static_cast<int>(number));
        } else {
            value->vt = VT_I4;
            value->lVal = static_cast<LONG>(number);
        }
        return S_OK;
    }

    HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) override
    {
        double number = 0.0;
        if (info().valueType == VT_R8) {
            // Arrows and extension lines of no size are drawn as none.
            if (!paperSizeOf(value, ZeroSize::Allowed, number))
                return E_FAIL;
        } else if (info().valueType == VT_BOOL) {
            int stored = 0;
            if (!switchOf(value, stored))
                return E_FAIL;
            number = stored;
        } else {
            LONG whole = 0;
            // Both checks come before the record is touched. For the measure unit 0, 1, 10 and
            // 1000 pass, and 100 is refused.
            if (!wholeNumberOf(value, whole) || !isOffered(whole))
                return E_FAIL;
            number = whole;
        }
        // setValue needs the dimension's own record, so the write fails on a dimension that has
        // none.
        return KOBAR_DimRecord(objectId).setValue(field_.value, number) ? S_OK : E_FAIL;
    }

    LONG valueCount() override
    {
        if (&info() == &Cdimatype)
            return kArrowTypes;
        if (&info() == &Cdimcunit)
            return static_cast<LONG>(std::size(kMeasureUnits));
        if (&info() == &Cdimdec)
            return static_cast<LONG>(std::size(kPrecisions));
        return 0;
    }

    CString valueName(LONG index) override
    {
        if (&info() == &Cdimatype) {
            KOBAR_ArxService* service = formworkPMService();
            // Without the data module's service the choices are still counted, but their names are
            // empty.
            return service != nullptr ? service->getDialogText(kArrowTypeTextGroup, kFirstArrowTypeText + index) : CString();
        }
        // The index is not checked here; it has to be below valueCount().
        return list()[index].name;
    }

    LONG valueData(LONG index) override { return &info() == &Cdimatype ? index : list()[index].data; }

private:
    // Any class but Cdimcunit gets the precisions, so only the two list properties may use this.
    // The others have a valueCount of 0, which keeps the loop in isOffered from coming here.
    const ListValue* list() const { return &info() == &Cdimcunit ? kMeasureUnits : kPrecisions; }

    // A list takes only its own values; a colour an index of the colour table or ByLayer.
    bool isOffered(LONG data)
    {
        // Colours have no list, so they must be decided before the loop, which would refuse them
        // all.
        if (info().isColor)
            return data >= 0 && data <= kColorByLayer;
        for (LONG index = 0; index < valueCount(); ++index)
            if (valueData(index) == data)
                return true;
        return false;
    }

    // Refers to a row of the static kFields table, which outlives every property object.
    const DimensionField& field_;
};

} // namespace

HRESULT createDimensionProperty(const PropertyClassInfo& info, IUnknown* outer, REFIID riid, void** object)
{
    const DimensionField* field = fieldOf(info);
    if (field == nullptr) {
        // COM callers expect a null pointer beside a failure code.
        if (object != nullptr)
            *object = nullptr;
        return E_INVALIDARG;
    }
    return createComObject<KOBAR_DimensionProperty>(outer, riid, object, info, *field);
}
