#pragma once
// The part of COM that the modules use to drive the host through its automation interface: result
// codes, interface ids, reference-counted interfaces, strings, one-dimensional string arrays and
// variants, and the per-thread initialisation. Our own small declarations: strings are wide
// strings the caller frees, arrays keep their elements in a vector.
#include "win/WinTypes.h"

#include <compare>
#include <string>
#include <vector>

using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
inline constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline constexpr bool FAILED(HRESULT result) { return result < 0; }

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};
    friend bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using REFIID = const IID&;

using VARIANT_BOOL = short;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

using BSTR = wchar_t*;
BSTR SysAllocString(const wchar_t* text);
void SysFreeString(BSTR text);

using VARTYPE = unsigned short;
inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_ARRAY = 0x2000;

// A one-dimensional array of strings from a lower bound.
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

struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    union {
        LONG lVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        SAFEARRAY* parray;
    };
};
void VariantInit(VARIANT* variant);
// Frees the string or array the variant holds; it is empty afterwards.
HRESULT VariantClear(VARIANT* variant);

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IDispatch : public IUnknown {};

inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// COM for the calling thread; every call counts and is undone by one CoUninitialize.
HRESULT CoInitialize(LPVOID reserved);
void CoUninitialize();
bool isComInitialized();
