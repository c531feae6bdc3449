/*
 * Wraps the registry calls around one key handle. open or create must succeed first: they fill
 * key_, which the value and subkey methods then use and the destructor closes. Failures come back
 * as false or as nothing, without the error code.
 */
#include "win/ScopedRegistryKey.h"

ScopedRegistryKey::~ScopedRegistryKey()
{
    if (key_ != nullptr)
        RegCloseKey(key_);
}

bool ScopedRegistryKey::open(HKEY parent, const std::wstring& path)
{
    return RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key_) == ERROR_SUCCESS;
}

bool ScopedRegistryKey::create(HKEY parent, const std::wstring& path)
{
    return RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key_,
                           nullptr) == ERROR_SUCCESS;
}

std::optional<std::wstring> ScopedRegistryKey::text(const wchar_t* name) const
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // The first call gave the size in bytes. The extra zeroed character ends the string even when
    // the value was stored without a terminator.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer.data());
}

std::optional<DWORD> ScopedRegistryKey::number(const wchar_t* name) const
{
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // The type is tested too, since a four-byte REG_BINARY value would also fit.
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

bool ScopedRegistryKey::setText(const wchar_t* name, const std::wstring& text)
{
    // The size is in bytes and counts the terminator: "ab" is stored as three characters.
    return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::vector<std::wstring> ScopedRegistryKey::subkeyNames() const
{
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        // Key names are at most 255 characters.
        wchar_t name[256];
        // RegEnumKeyExW overwrites length with the length of the name, so each turn must start
        // again from the full capacity.
        DWORD length = 256;
        if (RegEnumKeyExW(key_, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return names;
        names.emplace_back(name, length);
    }
}
