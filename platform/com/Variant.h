#pragma once
// Automation strings and variants: the values the property palette hands to and takes from the
// properties.
#include "com/ComBase.h"

#include <string>
#include <vector>

// A length-prefixed wide string owned by whoever received it; null is the empty string.
using BSTR = wchar_t*;

BSTR SysAllocString(const wchar_t* text);
BSTR SysAllocStringLen(const wchar_t* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

using VARTYPE = std::uint16_t;
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_INT = 22,
    VT_USERDEFINED = 29,
    VT_ARRAY = 0x2000,
};

// A one-dimensional array of strings from a lower bound: the only arrays the host is handed.
struct SAFEARRAY {
    VARTYPE elementType = VT_BSTR;
    LONG lowerBound = 0;
    std::vector<std::wstring> strings;
};
// Only VT_BSTR elements; null for another type.
SAFEARRAY* SafeArrayCreateVector(VARTYPE elementType, LONG lowerBound, ULONG count);
// Copies the string (a BSTR) into the element at the index.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, void* value);
HRESULT SafeArrayDestroy(SAFEARRAY* array);

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct VARIANT {
    VARTYPE vt;
    union {
        LONG lVal;
        INT intVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        SAFEARRAY* parray;
    };
};

void VariantInit(VARIANT* value);
// Frees what the variant owns (its string or string array) and empties it.
HRESULT VariantClear(VARIANT* value);
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// Converts among the integer, real, switch and string types; DISP_E_TYPEMISMATCH when the value
// does not convert (a text that is no number, a number out of range).
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, std::uint16_t flags, VARTYPE type);

// A variant that clears itself.
class ScopedVariant {
public:
    ScopedVariant() { VariantInit(&value_); }
    ~ScopedVariant() { VariantClear(&value_); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;

    VARIANT* operator&() { return &value_; }
    const VARIANT& operator*() const { return value_; }
    const VARIANT* operator->() const { return &value_; }

private:
    VARIANT value_;
};
