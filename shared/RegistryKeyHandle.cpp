#include "RegistryKeyHandle.h"

#include <vector>

RegistryKeyHandle::~RegistryKeyHandle()
{
    if (key_ != nullptr)
        RegCloseKey(key_);
}

LONG RegistryKeyHandle::open(HKEY parent, const wchar_t* path, REGSAM access)
{
    return RegOpenKeyExW(parent, path, 0, access, &key_);
}

LONG RegistryKeyHandle::create(HKEY parent, const wchar_t* path, REGSAM access)
{
    DWORD disposition = 0;
    return RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key_, &disposition);
}

bool RegistryKeyHandle::openOrCreate(HKEY parent, const wchar_t* path, REGSAM openAccess, REGSAM createAccess)
{
    return open(parent, path, openAccess) == ERROR_SUCCESS || create(parent, path, createAccess) == ERROR_SUCCESS;
}

bool RegistryKeyHandle::setText(const wchar_t* name, const CString& text)
{
    // The length in bytes without the terminator.
    return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                          static_cast<DWORD>(text.GetLength() * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool RegistryKeyHandle::setNumber(const wchar_t* name, DWORD value)
{
    return RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
           ERROR_SUCCESS;
}

bool RegistryKeyHandle::readText(const wchar_t* name, CString& text) const
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return false;
    text = buffer.data();
    return true;
}

CStringArray RegistryKeyHandle::subkeyNames() const
{
    CStringArray names;
    // Key names have at most 255 characters; a longer one (no system writes one) is passed over.
    constexpr DWORD kNameBuffer = 512;
    wchar_t name[kNameBuffer];
    for (DWORD index = 0;; ++index) {
        DWORD length = kNameBuffer;
        const LONG status = RegEnumKeyExW(key_, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return names;
        names.Add(name);
    }
}
