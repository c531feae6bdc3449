#pragma once
// An open registry key that closes itself on every path, with the text, number and subkey calls
// the system's modules and programs make. The Win32 results pass through, so that a caller can tell
// a missing key (ERROR_FILE_NOT_FOUND) from a refused one.
#include "mfc/CString.h"
#include "mfc/CStringArray.h"
#include "win/Registry.h"

class RegistryKeyHandle {
public:
    RegistryKeyHandle() = default;
    ~RegistryKeyHandle();
    RegistryKeyHandle(const RegistryKeyHandle&) = delete;
    RegistryKeyHandle& operator=(const RegistryKeyHandle&) = delete;

    LONG open(HKEY parent, const wchar_t* path, REGSAM access);
    // Opens the key, creating it and the missing keys on its way.
    LONG create(HKEY parent, const wchar_t* path, REGSAM access);
    bool openOrCreate(HKEY parent, const wchar_t* path, REGSAM openAccess, REGSAM createAccess);

    // A null name is the key's default value.
    bool setText(const wchar_t* name, const CString& text);
    bool setNumber(const wchar_t* name, DWORD value);
    // False when the value is missing or holds no text; the text is whole, however long.
    bool readText(const wchar_t* name, CString& text) const;
    // In the order the registry lists them.
    CStringArray subkeyNames() const;

    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};
