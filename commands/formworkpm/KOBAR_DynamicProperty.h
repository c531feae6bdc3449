#pragma once
// What every property of the module shares: its texts (category, display name, description, read
// once when it is made), its identifiers, reference counting, the category and error-info
// interfaces, and the list interface for properties that offer a fixed list of values. A property
// class says what it reads and writes.
#include "com/DynamicProperty.h"
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

// What tells one property class from another.
struct PropertyClassInfo {
    const wchar_t* name;
    CLSID classId;
    GUID propertyId;
    // The entry of the property texts.
    int textIndex;
    // What GetCurrentValueType answers.
    VARTYPE valueType;
    bool isList;
    bool isColor;
    bool supportsErrorInfo = true;
};

class KOBAR_DynamicProperty : public IDynamicProperty,
                              public IDynamicEnumProperty,
                              public ICategorizeProperties,
                              public ISupportErrorInfo {
public:
    explicit KOBAR_DynamicProperty(const PropertyClassInfo& info);
    KOBAR_DynamicProperty(const KOBAR_DynamicProperty&) = delete;
    KOBAR_DynamicProperty& operator=(const KOBAR_DynamicProperty&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    HRESULT GetGUID(GUID* propertyId) override;
    HRESULT GetDisplayName(BSTR* name) override;
    HRESULT IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled) override;
    HRESULT IsPropertyReadOnly(BOOL* readOnly) override;
    HRESULT GetDescription(BSTR* description) override;
    HRESULT GetCurrentValueName(BSTR* name) override;
    HRESULT GetCurrentValueType(VARTYPE* type) override;
    HRESULT GetCurrentValueData(LONG_PTR objectId, VARIANT* value) override;
    HRESULT SetCurrentValueData(LONG_PTR objectId, const VARIANT value) override;
    HRESULT Connect(IDynamicPropertyNotify* sink) override;
    HRESULT Disconnect() override;

    HRESULT GetNumPropertyValues(LONG* count) override;
    HRESULT GetPropValueName(LONG index, BSTR* name) override;
    HRESULT GetPropValueData(LONG index, VARIANT* value) override;

    HRESULT MapPropertyToCategory(DISPID property, PROPCAT* category) override;
    HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) override;

    HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

    const PropertyClassInfo& info() const { return info_; }

protected:
    virtual ~KOBAR_DynamicProperty();

    // S_OK with the answer, or E_NOTIMPL where the object does not carry the value.
    virtual HRESULT isEnabledFor(AcDbObjectId objectId) = 0;
    virtual HRESULT readValue(AcDbObjectId objectId, VARIANT* value) = 0;
    // S_OK only when the value was stored.
    virtual HRESULT writeValue(AcDbObjectId objectId, const VARIANT& value) = 0;
    // The height-mark properties keep the palette's sink; the others have none to keep.
    virtual bool keepsSink() const { return false; }
    // List properties: the number of values, and the name and data of one.
    virtual LONG valueCount() { return 0; }
    virtual CString valueName(LONG) { return CString(); }
    virtual LONG valueData(LONG index) { return index; }

private:
    const PropertyClassInfo& info_;
    CString texts_[3];
    IDynamicPropertyNotify* sink_ = nullptr;
    ULONG references_ = 0;
};

// A switch as the palette carries it: true is -1.
VARIANT_BOOL switchValue(int stored);
// The value a set hands in, as a whole number, a real, a switch (its absolute value, so that true
// stores 1) or a text; false when it does not convert or is none of the property's values.
bool wholeNumberOf(const VARIANT& value, LONG& number);
bool realOf(const VARIANT& value, double& number);
bool switchOf(const VARIANT& value, int& stored);
bool textOf(const VARIANT& value, CString& text);
// A scale N of 1:N as the objects keep it, in 16 bits: 1 to 32767.
bool scaleOf(const VARIANT& value, LONG& scale);
// A size on paper in millimetres (a text or symbol height, an arrow size, an extension line):
// never negative, above 0 unless a size of nothing is drawn as none, and within the longest sheet.
enum class ZeroSize { Refused, Allowed };
bool paperSizeOf(const VARIANT& value, ZeroSize zero, double& size);
