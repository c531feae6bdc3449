/*
 * Answers the host's palette for one property: identity, texts, value type, list entries, and the
 * current value of a given object. What depends on the object goes through the virtual
 * isEnabledFor, readValue and writeValue, after the host's integer has been turned into an object
 * id. The free functions at the end convert an incoming VARIANT and check its range, so that a
 * property class can refuse a value before it touches an object. A property counts its own
 * references, starting at 0, and holds a lock on the module from the end of its constructor until
 * its destructor.
 */
#include "KOBAR_DynamicProperty.h"

#include "FormworkPMModule.h"

#include "KOBAR_ArxService.h"

#include "rx/Adesk.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr PROPCAT kPropertyCategory = 0;
// No plotter roll comes near 100 m: nothing drawn on paper is larger.
constexpr double kLongestSheetSide = 100000.0;
constexpr const wchar_t* kColorValueName = L"ACAD_COLOR";

// The caller owns the new BSTR and frees it. When the allocation fails, *out is null and the
// answer is E_OUTOFMEMORY; an empty text still gives a valid empty BSTR and S_OK.
HRESULT newString(const CString& text, BSTR* out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = SysAllocString(text.GetString());
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

AcDbObjectId idOf(LONG_PTR objectId)
{
    AcDbObjectId id;
    id.setFromOldId(objectId);
    return id;
}

} // namespace

KOBAR_DynamicProperty::KOBAR_DynamicProperty(const PropertyClassInfo& info) : info_(info)
{
    // A translation table with fewer than three texts for the entry leaves the rest empty.
    if (KOBAR_ArxService* service = formworkPMService()) {
        // Index 0 is the category, 1 the display name and 2 the description, as the getters below
        // read them. Without the service all three stay empty.
        const AcArray<CString> texts = service->getPropManText(info.textIndex);
        for (int i = 0; i < 3 && i < texts.length(); ++i)
            texts_[i] = texts[i];
    }
    // Counted by the module once it is whole: one whose texts ran short of memory is never counted
    // off again, as its destructor does not run.
    CKOBAR_FormworkPMModule::com().lock();
}

KOBAR_DynamicProperty::~KOBAR_DynamicProperty()
{
    if (sink_ != nullptr)
        sink_->Release();
    CKOBAR_FormworkPMModule::com().unlock();
}

HRESULT KOBAR_DynamicProperty::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // IUnknown is reached through IDynamicProperty because four bases each bring one: a plain cast
    // would be ambiguous, and COM wants the same IUnknown pointer for every request.
    if (riid == IID_IUnknown || riid == IID_IDynamicProperty)
        *object = static_cast<IDynamicProperty*>(this);
    else if (riid == IID_IDynamicEnumProperty && info_.isList)
        *object = static_cast<IDynamicEnumProperty*>(this);
    else if (riid == IID_ICategorizeProperties)
        *object = static_cast<ICategorizeProperties*>(this);
    else if (riid == IID_ISupportErrorInfo && info_.supportsErrorInfo)
        *object = static_cast<ISupportErrorInfo*>(this);
    if (*object == nullptr)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG KOBAR_DynamicProperty::AddRef() { return ++references_; }

ULONG KOBAR_DynamicProperty::Release()
{
    // The count is kept in a local because references_ is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT KOBAR_DynamicProperty::GetGUID(GUID* propertyId)
{
    if (propertyId == nullptr)
        return E_POINTER;
    *propertyId = info_.propertyId;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetDisplayName(BSTR* name) { return newString(texts_[1], name); }

HRESULT KOBAR_DynamicProperty::GetDescription(BSTR* description) { return newString(texts_[2], description); }

HRESULT KOBAR_DynamicProperty::IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled)
{
    if (enabled == nullptr)
        return E_POINTER;
    // The HRESULT goes back together with the flag: E_NOTIMPL from isEnabledFor gives FALSE and
    // E_NOTIMPL, not FALSE and S_OK.
    const HRESULT result = isEnabledFor(idOf(objectId));
    *enabled = result == S_OK ? TRUE : FALSE;
    return result;
}

HRESULT KOBAR_DynamicProperty::IsPropertyReadOnly(BOOL* readOnly)
{
    if (readOnly == nullptr)
        return E_POINTER;
    *readOnly = FALSE;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetCurrentValueName(BSTR* name)
{
    return info_.isColor ? newString(kColorValueName, name) : E_NOTIMPL;
}

HRESULT KOBAR_DynamicProperty::GetCurrentValueType(VARTYPE* type)
{
    if (type == nullptr)
        return E_POINTER;
    *type = info_.valueType;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetCurrentValueData(LONG_PTR objectId, VARIANT* value)
{
    if (value == nullptr)
        return E_POINTER;
    // The variant must come in initialised, as VariantClear frees whatever its type tag names. It
    // also leaves VT_EMPTY behind, so readValue can fill it without freeing anything.
    VariantClear(value);
    return readValue(idOf(objectId), value);
}

HRESULT KOBAR_DynamicProperty::SetCurrentValueData(LONG_PTR objectId, const VARIANT value)
{
    return writeValue(idOf(objectId), value);
}

HRESULT KOBAR_DynamicProperty::Connect(IDynamicPropertyNotify* sink)
{
    if (!keepsSink())
        return E_NOTIMPL;
    // The new sink is counted before the old one is released: connecting the same sink again could
    // otherwise destroy it in between. A null sink just drops the old one.
    if (sink != nullptr)
        sink->AddRef();
    if (sink_ != nullptr)
        sink_->Release();
    sink_ = sink;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::Disconnect()
{
    if (!keepsSink())
        return E_NOTIMPL;
    if (sink_ != nullptr)
        sink_->Release();
    sink_ = nullptr;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetNumPropertyValues(LONG* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = valueCount();
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetPropValueName(LONG index, BSTR* name)
{
    // This check is the only guard for valueName, whose overrides may use the index as a
    // subscript. A property without a list has a count of 0, so every index is refused.
    if (index < 0 || index >= valueCount())
        return E_INVALIDARG;
    return newString(valueName(index), name);
}

HRESULT KOBAR_DynamicProperty::GetPropValueData(LONG index, VARIANT* value)
{
    if (value == nullptr)
        return E_POINTER;
    if (index < 0 || index >= valueCount())
        return E_INVALIDARG;
    VariantClear(value);
    value->vt = VT_I4;
    value->lVal = valueData(index);
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::MapPropertyToCategory(DISPID, PROPCAT* category)
{
    if (category == nullptr)
        return E_POINTER;
    *category = kPropertyCategory;
    return S_OK;
}

HRESULT KOBAR_DynamicProperty::GetCategoryName(PROPCAT category, LCID, BSTR* name)
{
    if (category != kPropertyCategory)
        return E_INVALIDARG;
    return newString(texts_[0], name);
}

HRESULT KOBAR_DynamicProperty::InterfaceSupportsErrorInfo(REFIID riid)
{
    // S_FALSE is a success code too, so a caller has to compare with S_OK and not use SUCCEEDED.
    return riid == IID_IUnknown ? S_OK : S_FALSE;
}

VARIANT_BOOL switchValue(int stored) { return stored != 0 ? VARIANT_TRUE : VARIANT_FALSE; }

// The conversion is COM's own: the text "50" gives 50, and 2.7 is rounded to 3. A value beyond 32
// bits fails, and number then keeps its old content.
bool wholeNumberOf(const VARIANT& value, LONG& number)
{
    ScopedVariant converted;
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_I4)))
        return false;
    number = converted->lVal;
    return true;
}

bool realOf(const VARIANT& value, double& number)
{
    ScopedVariant converted;
    // NaN must stop here: in paperSizeOf both range comparisons would be false for it, and it
    // would pass as a size.
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_R8)) || !std::isfinite(converted->dblVal))
        return false;
    number = converted->dblVal;
    return true;
}

bool switchOf(const VARIANT& value, int& stored)
{
    LONG number = 0;
    // On is 1, or -1 as a switch travels; anything else is no switch at all.
    if (!wholeNumberOf(value, number) || std::abs(number) > 1)
        return false;
    stored = std::abs(number);
    return true;
}

// The limit protects the later narrowing to 16 bits, where 40000 would turn into -25536.
bool scaleOf(const VARIANT& value, LONG& scale)
{
    LONG number = 0;
    if (!wholeNumberOf(value, number) || number < 1 || number > std::numeric_limits<Adesk::Int16>::max())
        return false;
    scale = number;
    return true;
}

// Exactly 100000 still passes and 100000.5 does not; 0 passes only with ZeroSize::Allowed. On
// refusal size is left as it was.
bool paperSizeOf(const VARIANT& value, ZeroSize zero, double& size)
{
    double number = 0.0;
    if (!realOf(value, number) || number < 0.0 || number > kLongestSheetSide)
        return false;
    if (number == 0.0 && zero == ZeroSize::Refused)
        return false;
    size = number;
    return true;
}

bool textOf(const VARIANT& value, CString& text)
{
    ScopedVariant converted;
    if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR)))
        return false;
    // COM treats a null BSTR as an empty string, so it is stored as one.
    text = converted->bstrVal != nullptr ? converted->bstrVal : L"";
    return true;
}
