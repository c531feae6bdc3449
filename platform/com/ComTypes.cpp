/*
 * Implements strings, string arrays and variants on the ordinary heap, and the per-thread COM
 * count. VariantClear ties them together: the type tag alone decides whether it frees a string,
 * destroys an array or frees nothing.
 */
#include "com/ComTypes.h"

#include <cstring>

namespace {
thread_local int comInitializations = 0;
} // namespace

BSTR SysAllocString(const wchar_t* text)
{
    if (text == nullptr)
        return nullptr;
    const size_t length = std::wcslen(text);
    auto* copy = new wchar_t[length + 1];
    // The extra character copies the terminator.
    std::wmemcpy(copy, text, length + 1);
    return copy;
}

void SysFreeString(BSTR text)
{
    delete[] text;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE elementType, LONG lowerBound, ULONG count)
{
    if (elementType != VT_BSTR)
        return nullptr;
    auto* array = new SAFEARRAY;
    array->lowerBound = lowerBound;
    array->strings.resize(count);
    return array;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, void* value)
{
    if (array == nullptr || index == nullptr)
        return E_POINTER;
    // Indexes count from the lower bound: with a bound of 1 and 3 strings, index 1 is place 0 and
    // index 4 is place 3, which is refused.
    const LONG place = *index - array->lowerBound;
    if (place < 0 || static_cast<size_t>(place) >= array->strings.size())
        return E_INVALIDARG;
    const auto* text = static_cast<const wchar_t*>(value);
    // A null value is stored as an empty string.
    array->strings[static_cast<size_t>(place)] = text != nullptr ? text : L"";
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    delete array;
    return S_OK;
}

void VariantInit(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
    variant->lVal = 0;
}

HRESULT VariantClear(VARIANT* variant)
{
    if (variant == nullptr)
        return E_POINTER;
    if (variant->vt == VT_BSTR)
        SysFreeString(variant->bstrVal);
    else if (variant->vt == (VT_ARRAY | VT_BSTR))
        SafeArrayDestroy(variant->parray);
    // Resetting the tag makes a second VariantClear free nothing.
    VariantInit(variant);
    return S_OK;
}

HRESULT CoInitialize(LPVOID /*reserved*/)
{
    return comInitializations++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (comInitializations > 0)
        --comInitializations;
}

bool isComInitialized()
{
    return comInitializations > 0;
}
