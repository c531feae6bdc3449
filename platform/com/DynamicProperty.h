#pragma once
// The interfaces of a dynamic property: a value that a module adds to the host's property palette
// for the objects of a class. The palette asks the property about one object at a time, naming it
// by its old-style integer id (AcDbObjectId::asOldId).
#include "com/Variant.h"

using DISPID = LONG;
using PROPCAT = LONG;
using LCID = DWORD;

class IDynamicProperty;

// Told by a property when its value changed outside the palette.
class IDynamicPropertyNotify : public IUnknown {
public:
    virtual HRESULT OnChanged(IDynamicProperty* property) = 0;

protected:
    ~IDynamicPropertyNotify() = default;
};

class IDynamicProperty : public IUnknown {
public:
    virtual HRESULT GetGUID(GUID* propertyId) = 0;
    virtual HRESULT GetDisplayName(BSTR* name) = 0;
    virtual HRESULT IsPropertyEnabled(LONG_PTR objectId, BOOL* enabled) = 0;
    virtual HRESULT IsPropertyReadOnly(BOOL* readOnly) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    // "ACAD_COLOR" for a colour; E_NOTIMPL for a value of no special kind.
    virtual HRESULT GetCurrentValueName(BSTR* name) = 0;
    // VT_USERDEFINED for a list or a colour, VT_VARIANT for a list of any values.
    virtual HRESULT GetCurrentValueType(VARTYPE* type) = 0;
    virtual HRESULT GetCurrentValueData(LONG_PTR objectId, VARIANT* value) = 0;
    virtual HRESULT SetCurrentValueData(LONG_PTR objectId, const VARIANT value) = 0;
    virtual HRESULT Connect(IDynamicPropertyNotify* sink) = 0;
    virtual HRESULT Disconnect() = 0;

protected:
    ~IDynamicProperty() = default;
};

// A property whose values come from a fixed list: each with a name the palette shows and the data
// it stands for.
class IDynamicEnumProperty : public IUnknown {
public:
    virtual HRESULT GetNumPropertyValues(LONG* count) = 0;
    virtual HRESULT GetPropValueName(LONG index, BSTR* name) = 0;
    virtual HRESULT GetPropValueData(LONG index, VARIANT* value) = 0;

protected:
    ~IDynamicEnumProperty() = default;
};

class ICategorizeProperties : public IUnknown {
public:
    virtual HRESULT MapPropertyToCategory(DISPID property, PROPCAT* category) = 0;
    virtual HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) = 0;

protected:
    ~ICategorizeProperties() = default;
};

class ISupportErrorInfo : public IUnknown {
public:
    virtual HRESULT InterfaceSupportsErrorInfo(REFIID riid) = 0;

protected:
    ~ISupportErrorInfo() = default;
};

// Our own identifiers: nothing outside this process speaks these interfaces.
inline constexpr IID IID_IDynamicProperty = {0xBCACD757, 0xFE6A, 0x5212, {0x83, 0xC2, 0x3A, 0xE4, 0x35, 0xC6, 0x7A, 0xF2}};
inline constexpr IID IID_IDynamicEnumProperty = {0xE78342C8, 0xA179, 0x56F1, {0x81, 0xA4, 0x5E, 0xD0, 0x82, 0x85, 0x5E, 0xAA}};
inline constexpr IID IID_IDynamicPropertyNotify = {0xE3B47D6D, 0xC7DE, 0x5F57, {0x84, 0xDD, 0x14, 0xF4, 0xB4, 0xB0, 0x0D, 0xC0}};
inline constexpr IID IID_ICategorizeProperties = {0x200CFC77, 0x28D8, 0x5807, {0xA7, 0xE2, 0xF0, 0x5E, 0x28, 0x12, 0x7B, 0x2D}};
inline constexpr IID IID_ISupportErrorInfo = {0xB9EFA44F, 0x3FA5, 0x5F59, {0x9A, 0x13, 0xF8, 0xCF, 0x0E, 0xD1, 0x79, 0x3B}};
