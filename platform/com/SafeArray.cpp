/*
 * Keeps an automation string array as a vector of wide strings with a lower bound, so elements are
 * copied in and freed with the array.
 */
#include "com/Variant.h"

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
    // With a lower bound of 1, index 1 lands on place 0 and index 0 is refused.
    const LONG place = *index - array->lowerBound;
    if (place < 0 || static_cast<size_t>(place) >= array->strings.size())
        return E_INVALIDARG;
    const auto* text = static_cast<const wchar_t*>(value);
    array->strings[static_cast<size_t>(place)] = text != nullptr ? text : L"";
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    delete array;
    return S_OK;
}
