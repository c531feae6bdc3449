/*
 * Turns an object's dynamic properties into rows of text, and typed text back into a property's
 * value. Reading and setting both start from propertiesOf, which collects the properties of the
 * object's class and its parents, and both pass over those not enabled for the object. valueText
 * makes the text of a row; typedValue is its counterpart for input, and setValue then applies the
 * result inside an undo group. Results of property calls go through answered, so a memory shortage
 * leaves as std::bad_alloc while other failures become a default, a skipped row or a message.
 */
#include "com/PropertyPalette.h"

#include "com/OPMPropertyExtension.h"
#include "db/AcDbDatabase.h"
#include "ed/InputParsing.h"
#include "gi/DecimalText.h"
#include "rx/AcRxClass.h"
#include "rx/SwallowedShortage.h"
#include "win/TextCase.h"

#include <new>
#include <optional>
#include <string>

namespace {

constexpr const wchar_t* kColorValueName = L"ACAD_COLOR";
constexpr PROPCAT kNoCategory = -1;
constexpr int kRealDecimals = 8;

// What a property's call answered. E_OUTOFMEMORY tells nothing of the property (that it is not
// there, not shown, of no value): the shortage goes on as std::bad_alloc.
HRESULT answered(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
    return result;
}

// Takes over a string the property allocated, freed also when its copy runs short.
std::wstring takeString(BSTR text)
{
    const struct Freed {
        BSTR text;
        ~Freed() { SysFreeString(text); }
    } freed{text};
    // The copy is complete before the guard's destructor frees the text. A null text gives an
    // empty string.
    return text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

// Holds one reference and releases it when it goes out of scope. It can be moved but not copied,
// so one reference is not released twice; a pointer written through out() must already carry its
// reference, as none is added.
template <class Interface> class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : pointer_(other.pointer_) { other.pointer_ = nullptr; }

    Interface** out()
    {
        // Releases what is still held, which would be lost once the caller writes through the
        // address.
        reset();
        return &pointer_;
    }
    void** outVoid() { return reinterpret_cast<void**>(out()); }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    void reset()
    {
        if (pointer_ != nullptr)
            pointer_->Release();
        pointer_ = nullptr;
    }

private:
    Interface* pointer_ = nullptr;
};

// Up to eight decimals, under the platform's one rounding rule; a value of any size whole.
std::wstring realText(double value)
{
    const std::string digits = formatFixed(value, kRealDecimals);
    std::wstring text(digits.begin(), digits.end());
    // Only digits after a decimal point may be cut: 2.50000000 becomes 2.5, and 3.00000000 becomes
    // "3." and then 3. Without the test for the point, a text such as 100 would shrink to 1.
    if (text.find(L'.') != std::wstring::npos) {
        text.erase(text.find_last_not_of(L'0') + 1);
        if (text.back() == L'.')
            text.pop_back();
    }
    return text;
}

bool isColor(IDynamicProperty* property)
{
    BSTR name = nullptr;
    // A property that answers E_NOTIMPL, having no special kind of value, fails the first test and
    // is no colour.
    return SUCCEEDED(answered(property->GetCurrentValueName(&name))) && takeString(name) == kColorValueName;
}

std::optional<LONG> asLong(const VARIANT& value)
{
    // Converts into a separate variant, so the value passed in stays as it is. A value that does
    // not convert gives nullopt, which keeps it apart from a real 0.
    ScopedVariant number;
    if (FAILED(answered(VariantChangeType(&number, &value, 0, VT_I4))))
        return std::nullopt;
    return number->lVal;
}

std::wstring categoryOf(IDynamicProperty* property)
{
    ComRef<ICategorizeProperties> categories;
    PROPCAT category = kNoCategory;
    BSTR name = nullptr;
    // The chain stops at the first failure, so categories is used only once it has been filled. A
    // property that does not categorise itself, or fails on the way, lands under General.
    if (FAILED(answered(property->QueryInterface(IID_ICategorizeProperties, categories.outVoid()))) ||
        FAILED(answered(categories->MapPropertyToCategory(0, &category))) ||
        FAILED(answered(categories->GetCategoryName(category, 0, &name))))
        return L"General";
    return takeString(name);
}

// The list value whose data equals the value; empty when none does.
std::optional<std::wstring> listName(IDynamicEnumProperty* list, const VARIANT& value)
{
    const std::optional<LONG> wanted = asLong(value);
    LONG count = 0;
    if (!wanted || FAILED(answered(list->GetNumPropertyValues(&count))))
        return std::nullopt;
    for (LONG index = 0; index < count; ++index) {
        ScopedVariant data;
        BSTR name = nullptr;
        // wanted is known to be set here, so list data that does not convert gives nullopt and
        // cannot match by accident. The comparison is by integer, and the first match wins.
        if (SUCCEEDED(answered(list->GetPropValueData(index, &data))) && asLong(*data) == wanted &&
            SUCCEEDED(answered(list->GetPropValueName(index, &name))))
            return takeString(name);
    }
    return std::nullopt;
}

// Tries the most telling form first: the name from the property's list, then the colour name, then
// the plain value by its variant type. A value missing from the list, or a colour that is no
// integer, falls through to the next form.
std::wstring valueText(IDynamicProperty* property, const VARIANT& value)
{
    ComRef<IDynamicEnumProperty> list;
    if (SUCCEEDED(answered(property->QueryInterface(IID_IDynamicEnumProperty, list.outVoid()))))
        if (std::optional<std::wstring> name = listName(list.get(), value))
            return *name;
    if (isColor(property))
        if (std::optional<LONG> index = asLong(value))
            return colorIndexName(*index);
    VARTYPE type = VT_EMPTY;
    // On failure type stays VT_EMPTY, and an integer is then shown as a number.
    answered(property->GetCurrentValueType(&type));
    switch (value.vt) {
    case VT_BSTR:
        return value.bstrVal != nullptr ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : std::wstring();
    case VT_R8:
        return realText(value.dblVal);
    case VT_BOOL:
        return value.boolVal != VARIANT_FALSE ? L"Yes" : L"No";
    case VT_I4:
    case VT_INT:
        // A property may declare itself VT_BOOL yet deliver an integer: 1 is shown as Yes here,
        // but as 1 when the declared type is something else.
        if (type == VT_BOOL)
            return value.lVal != 0 ? L"Yes" : L"No";
        return std::to_wstring(value.lVal);
    default:
        // Reached by types that have no text form here, an empty variant among them.
        return L"*VARIES*";
    }
}

// Every property of the object's class and of its parents, with a reference each.
std::vector<ComRef<IDynamicProperty>> propertiesOf(AcDbObjectId objectId)
{
    std::vector<ComRef<IDynamicProperty>> properties;
    auto* factory = OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
    if (factory == nullptr)
        return properties;
    // Goes from the object's own class up to the root, so its own properties come before inherited
    // ones. A class without an extension is skipped, but its parents are still visited.
    for (const AcRxClass* classObj = objectId.objectClass(); classObj != nullptr; classObj = classObj->myParent()) {
        OPMPropertyExtension* extension = factory->findOPMObjectProtocol(classObj);
        if (extension == nullptr)
            continue;
        // Takes over the reference that GetPropertyManager hands out and releases it at the end of
        // this turn of the loop.
        ComRef<IPropertyManager> manager;
        *manager.out() = extension->GetPropertyManager();
        LONG count = 0;
        answered(manager->GetDynamicPropertyCountEx(&count));
        for (LONG index = 0; index < count; ++index) {
            ComRef<IDynamicProperty> property;
            if (SUCCEEDED(answered(manager->GetDynamicPropertyByIndexEx(index, property.out()))))
                properties.push_back(std::move(property));
        }
    }
    return properties;
}

bool isEnabled(IDynamicProperty* property, AcDbObjectId objectId)
{
    BOOL enabled = FALSE;
    // Compares with S_OK rather than using SUCCEEDED, so S_FALSE also counts as not enabled,
    // whatever the flag says.
    return answered(property->IsPropertyEnabled(objectId.asOldId(), &enabled)) == S_OK && enabled;
}

std::wstring displayName(IDynamicProperty* property)
{
    BSTR name = nullptr;
    return SUCCEEDED(answered(property->GetDisplayName(&name))) ? takeString(name) : std::wstring();
}

std::optional<int> colorFromText(const std::wstring& text)
{
    // Names come first, without regard to case: "red" gives 1, "bylayer" 256 and "color 12" 12.
    // Text that is no name is read as a number, so "12" gives 12 as well, while 257 is refused.
    for (int index = 0; index <= 256; ++index)
        if (compareNoCase(colorIndexName(index), text) == 0)
            return index;
    const std::optional<int> number = parseInteger(text);
    return number && *number >= 0 && *number <= 256 ? number : std::nullopt;
}

// The value typed for the property as the variant the property takes; false when it is none of
// the property's values.
bool typedValue(IDynamicProperty* property, const std::wstring& text, VARIANT* value)
{
    ComRef<IDynamicEnumProperty> list;
    // For a property with a list, only the names in the list are accepted. Unlike valueText, this
    // does not fall back to a plain value: an unlisted text is refused even if it is a number.
    if (SUCCEEDED(answered(property->QueryInterface(IID_IDynamicEnumProperty, list.outVoid())))) {
        LONG count = 0;
        answered(list->GetNumPropertyValues(&count));
        for (LONG index = 0; index < count; ++index) {
            BSTR name = nullptr;
            if (SUCCEEDED(answered(list->GetPropValueName(index, &name))) && compareNoCase(takeString(name), text) == 0)
                return SUCCEEDED(answered(list->GetPropValueData(index, value)));
        }
        return false;
    }
    if (isColor(property)) {
        const std::optional<int> color = colorFromText(text);
        // The variant is filled even when the text is no colour; the result alone says whether it
        // may be used.
        value->vt = VT_I4;
        value->lVal = color.value_or(0);
        return color.has_value();
    }
    VARTYPE type = VT_EMPTY;
    answered(property->GetCurrentValueType(&type));
    // The declared type decides how the text is read. When the type call fails, type is still
    // VT_EMPTY and the text is read as an integer.
    switch (type) {
    case VT_BOOL: {
        const bool yes = compareNoCase(text, L"Yes") == 0;
        value->vt = VT_BOOL;
        value->boolVal = yes ? VARIANT_TRUE : VARIANT_FALSE;
        // Text other than Yes or No, in any case, is refused although the variant then holds
        // VARIANT_FALSE.
        return yes || compareNoCase(text, L"No") == 0;
    }
    case VT_R8: {
        const std::optional<double> number = parseReal(text);
        value->vt = VT_R8;
        value->dblVal = number.value_or(0.0);
        return number.has_value();
    }
    case VT_BSTR:
        value->vt = VT_BSTR;
        value->bstrVal = SysAllocString(text.c_str());
        // The text itself is fine at this point, so a null string means a shortage and must not
        // pass for an empty value.
        if (value->bstrVal == nullptr)
            throw std::bad_alloc();
        return true;
    default: {
        const std::optional<int> number = parseInteger(text);
        value->vt = VT_I4;
        value->lVal = number.value_or(0);
        return number.has_value();
    }
    }
}

// Sets the value in one undo group of the object's drawing, so that U takes it back. A set that
// ran short of memory (thrown, answered, or swallowed on the way, as by an object closed by its
// holder) is taken back whole and goes on as std::bad_alloc: a change holds whole or not at all.
HRESULT setValue(IDynamicProperty* property, AcDbObjectId objectId, const VARIANT& value)
{
    AcDbDatabase* database = objectId.database();
    // Opened before the property is called, so that what the call changes falls into this group.
    // From here on, both the normal way out and the bad_alloc handler have to close it.
    if (database != nullptr)
        database->beginUndoGroup();
    HRESULT result = E_FAIL;
    try {
        const SwallowedShortageScope swallowing;
        result = answered(property->SetCurrentValueData(objectId.asOldId(), value));
        // A shortage swallowed during the call can leave a good result code over a change made
        // only in part, so the scope is asked even after success.
        if (swallowing.swallowed())
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        if (database != nullptr) {
            // The order matters: the changes are taken back while the group is still open, and
            // only then is it closed.
            database->takeBackOpenUndoGroup();
            database->endUndoGroup();
        }
        throw;
    }
    // Ordinary failures come here too: the group is closed without being taken back, and the
    // caller gets the property's own result code.
    if (database != nullptr)
        database->endUndoGroup();
    return result;
}

} // namespace

std::wstring colorIndexName(int colorIndex)
{
    static const wchar_t* const kNames[] = {L"ByBlock", L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};
    // The table covers 0 to 7, so index 1 is Red and 7 is White; 256 is ByLayer, and anything else
    // is spelled with its number, as in Color 12.
    if (colorIndex >= 0 && colorIndex <= 7)
        return kNames[colorIndex];
    if (colorIndex == 256)
        return L"ByLayer";
    return L"Color " + std::to_wstring(colorIndex);
}

std::vector<PaletteRow> paletteRows(AcDbObjectId objectId)
{
    std::vector<PaletteRow> rows;
    for (const ComRef<IDynamicProperty>& property : propertiesOf(objectId)) {
        if (!isEnabled(property.get(), objectId))
            continue;
        ScopedVariant value;
        // A failed read does not drop the row: the property is enabled, so it is still listed,
        // with *VARIES* for its value.
        const bool read = SUCCEEDED(answered(property->GetCurrentValueData(objectId.asOldId(), &value)));
        rows.push_back({categoryOf(property.get()), displayName(property.get()),
                        read ? valueText(property.get(), *value) : L"*VARIES*"});
    }
    return rows;
}

std::wstring paletteText(AcDbObjectId objectId)
{
    // An object without a class is headed with "?" and, as propertiesOf then finds nothing, has
    // the single line (none) below.
    const AcRxClass* classObj = objectId.objectClass();
    std::wstring text = L"Properties of " + std::wstring(classObj != nullptr ? classObj->name() : L"?") + L" " +
                        objectId.handle().text() + L":";
    const std::vector<PaletteRow> rows = paletteRows(objectId);
    if (rows.empty())
        text += L"\n  (none)";
    for (const PaletteRow& row : rows)
        text += L"\n  [" + row.category + L"] " + row.name + L": " + row.value;
    return text;
}

std::wstring setPaletteValue(AcDbObjectId objectId, const std::wstring& name, const std::wstring& text)
{
    for (const ComRef<IDynamicProperty>& property : propertiesOf(objectId)) {
        // The name must match exactly, case included, although typed values are compared without
        // case. The first enabled match decides: a property of the object's own class comes before
        // an inherited one of the same name, and a disabled one does not hide a later match.
        if (displayName(property.get()) != name || !isEnabled(property.get(), objectId))
            continue;
        ScopedVariant value;
        // Refused text returns before setValue, so it opens no undo group.
        if (!typedValue(property.get(), text, &value))
            return L"\"" + text + L"\" is not a value of " + name;
        // An empty string means success; each other way out returns a message to show.
        return SUCCEEDED(setValue(property.get(), objectId, *value)) ? std::wstring()
                                                                      : name + L" did not take the value \"" + text + L"\"";
    }
    return L"the palette shows no property " + name;
}
