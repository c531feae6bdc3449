/*
 * Implements length-prefixed strings and the variants that own them. A string is one heap block,
 * header first, and callers hold a pointer past the header, so allocation, length and release must
 * all go through the functions here. Copying and converting build the new value aside and clear
 * the target last, so a failed call leaves the target as it was. Numeric conversions pass through
 * a double, whatever the source type.
 */
#include "com/Variant.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <new>
#include <string>

namespace {

// The length in bytes sits before the characters, as automation strings keep it.
struct StringHeader {
    UINT bytes;
};

// A character beyond ASCII empties the whole result, so parseReal refuses the text instead of
// reading the part before it.
std::string narrow(const wchar_t* text)
{
    std::string out;
    for (; text != nullptr && *text != L'\0'; ++text) {
        if (*text > 0x7F)
            return {};
        out.push_back(static_cast<char>(*text));
    }
    return out;
}

bool parseReal(const wchar_t* text, double& value)
{
    // from_chars takes neither leading blanks nor a plus sign, so both are stripped first. It
    // ignores the locale: the decimal sign is always a point.
    const std::string bytes = narrow(text);
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    while (begin != end && *begin == ' ')
        ++begin;
    while (end != begin && end[-1] == ' ')
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "12abc" fails although 12 was read. from_chars also
    // accepts "inf" and "nan", which the finite test turns away. The value may have been written
    // even when the result is false.
    return begin != end && error == std::errc() && stop == end && std::isfinite(value);
}

bool toReal(const VARIANT& source, double& value)
{
    switch (source.vt) {
    case VT_I4:
        value = source.lVal;
        return true;
    case VT_INT:
        value = source.intVal;
        return true;
    case VT_R8:
        value = source.dblVal;
        return std::isfinite(value);
    case VT_BOOL:
        // A true switch counts as -1, the value of VARIANT_TRUE, not 1.
        value = source.boolVal;
        return true;
    case VT_BSTR:
        return parseReal(source.bstrVal, value);
    default:
        return false;
    }
}

std::wstring realText(double value)
{
    char buffer[64];
    // Without a format, to_chars writes the shortest digits that read back as the same double, so
    // 2.6 stays "2.6"; they fit the buffer for any double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, result.ptr);
}

} // namespace

BSTR SysAllocStringLen(const wchar_t* text, UINT length)
{
    // The extra character holds the closing null, which the stored length leaves out.
    void* block = ::operator new(sizeof(StringHeader) + (static_cast<size_t>(length) + 1) * sizeof(wchar_t), std::nothrow);
    if (block == nullptr)
        return nullptr;
    static_cast<StringHeader*>(block)->bytes = length * static_cast<UINT>(sizeof(wchar_t));
    auto* chars = reinterpret_cast<wchar_t*>(static_cast<StringHeader*>(block) + 1);
    if (text != nullptr)
        std::wmemcpy(chars, text, length);
    else
        std::wmemset(chars, L'\0', length);
    chars[length] = L'\0';
    return chars;
}

BSTR SysAllocString(const wchar_t* text)
{
    // Null in gives null out, so a null result means a shortage of memory just when the text was
    // not null.
    return text == nullptr ? nullptr : SysAllocStringLen(text, static_cast<UINT>(std::wcslen(text)));
}

void SysFreeString(BSTR text)
{
    // The block starts at the header, one StringHeader before the characters, and that address
    // must be freed.
    if (text != nullptr)
        ::operator delete(reinterpret_cast<StringHeader*>(text) - 1);
}

UINT SysStringLen(BSTR text)
{
    return text == nullptr ? 0 : (reinterpret_cast<StringHeader*>(text) - 1)->bytes / sizeof(wchar_t);
}

void VariantInit(VARIANT* value)
{
    // Nothing is freed here, so a variant that owns a string or array needs VariantClear instead.
    value->vt = VT_EMPTY;
    value->dblVal = 0.0;
}

HRESULT VariantClear(VARIANT* value)
{
    if (value == nullptr)
        return E_POINTER;
    if (value->vt == VT_BSTR)
        SysFreeString(value->bstrVal);
    else if (value->vt == (VT_ARRAY | VT_BSTR))
        SafeArrayDestroy(value->parray);
    // Emptying the variant after the release makes a second clear harmless.
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (target == nullptr || source == nullptr)
        return E_POINTER;
    if (target == source)
        return S_OK;
    VARIANT copy = *source;
    if (source->vt == VT_BSTR) {
        // A null source string becomes an allocated empty one. If that allocation fails the copy
        // stays null, which also reads as empty, so the next test lets it pass.
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (source->bstrVal != nullptr && copy.bstrVal == nullptr)
            return E_OUTOFMEMORY;
    } else if (source->vt == (VT_ARRAY | VT_BSTR) && source->parray != nullptr) {
        copy.parray = new SAFEARRAY(*source->parray);
    }
    VariantClear(target);
    *target = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, std::uint16_t, VARTYPE type)
{
    if (target == nullptr || source == nullptr)
        return E_POINTER;
    // Equal types are copied without a conversion, so arrays and reals that are not finite pass
    // here too.
    if (source->vt == type)
        return VariantCopy(target, source);
    VARIANT result;
    VariantInit(&result);
    result.vt = type;
    if (type == VT_BSTR) {
        std::wstring text;
        double real = 0.0;
        if (source->vt == VT_BOOL)
            text = source->boolVal != VARIANT_FALSE ? L"True" : L"False";
        else if (source->vt == VT_R8 || source->vt == VT_I4 || source->vt == VT_INT) {
            if (!toReal(*source, real))
                return DISP_E_TYPEMISMATCH;
            text = realText(real);
        } else
            return DISP_E_TYPEMISMATCH;
        // The text is never null here, so a null result can only mean that memory ran short.
        result.bstrVal = SysAllocString(text.c_str());
        if (result.bstrVal == nullptr)
            return E_OUTOFMEMORY;
    } else {
        double real = 0.0;
        if (!toReal(*source, real))
            return DISP_E_TYPEMISMATCH;
        // With the default rounding mode halves go to the even neighbour: 2.6 gives 3 and 2.5
        // gives 2.
        const double whole = std::nearbyint(real);
        switch (type) {
        case VT_R8:
            result.dblVal = real;
            break;
        case VT_BOOL:
            // The unrounded value decides, so 0.3 is true although it rounds to 0.
            result.boolVal = real != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_I4:
        case VT_INT:
            // The range is tested before the cast, since casting a double that does not fit is
            // undefined; 1e12 is refused here.
            if (whole < std::numeric_limits<LONG>::min() || whole > std::numeric_limits<LONG>::max())
                return DISP_E_TYPEMISMATCH;
            result.lVal = static_cast<LONG>(whole);
            break;
        default:
            return DISP_E_TYPEMISMATCH;
        }
    }
    // The source has been read by now, so target and source may be the same variant.
    VariantClear(target);
    *target = result;
    return S_OK;
}
