/*
 * Lends one per-user registry key to a plot run and gives it back. saveXchgProfile records the
 * key's values in the caller's backup and removes them, setXchgProfile writes the run's own
 * options, and restoreXchgProfile clears the key and writes the recorded values again. The backup
 * is the only state carried between these calls, so it has to be taken before the first
 * setXchgProfile. Each function opens the key anew through OpenKey and holds it only until it
 * returns.
 */
#include "XchgProfile.h"

#include "win/Registry.h"

#include <string>

namespace {

constexpr const wchar_t* kXchg5ProfilesKey =
    L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles";
constexpr const wchar_t* kApplicationProfile = L"Kobar_XCHG_PDF";
// The printer's answer when the file exists: overwrite it.
constexpr DWORD kOverwriteExisting = 1;

std::wstring saveKeyPath()
{
    return std::wstring(kXchg5ProfilesKey) + L"\\" + kApplicationProfile + L"\\Save";
}

// Closes the key on every path.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey()
    {
        if (key_ != nullptr)
            RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    bool open(REGSAM access) { return RegOpenKeyExW(HKEY_CURRENT_USER, saveKeyPath().c_str(), 0, access, &key_) == ERROR_SUCCESS; }
    bool create()
    {
        return RegCreateKeyExW(HKEY_CURRENT_USER, saveKeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_ALL_ACCESS, nullptr, &key_, nullptr) == ERROR_SUCCESS;
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// The names are gathered before callers delete anything, because deleting during an enumeration
// shifts the indexes and would skip values.
std::vector<CString> valueNames(HKEY key)
{
    std::vector<CString> names;
    for (DWORD index = 0;; ++index) {
        // A value name has at most 16383 characters, plus the terminator. The length is set anew
        // each round because the call overwrites it with the length found.
        std::wstring name(16384, L'\0');
        DWORD length = static_cast<DWORD>(name.size());
        if (RegEnumValueW(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        name.resize(length);
        names.emplace_back(name);
    }
    return names;
}

// Asks for the size first, then reads the data into a buffer of that size; value.name is filled in
// only after the first call succeeds.
bool readValue(HKEY key, const CString& name, PrinterProfileBackup::Value& value)
{
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
        return false;
    value.name = name;
    value.data.resize(size);
    return RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size) == ERROR_SUCCESS &&
           (value.data.resize(size), true);
}

bool writeText(HKEY key, const wchar_t* name, const CString& text)
{
    // The size counts the terminator: "abc" is stored as four characters.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<LPCTSTR>(text)),
                          static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool writeNumber(HKEY key, const wchar_t* name, DWORD number)
{
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number) ==
           ERROR_SUCCESS;
}

} // namespace

bool saveXchgProfile(PrinterProfileBackup& backup)
{
    backup = {};
    OpenKey save;
    if (!save.open(KEY_ALL_ACCESS)) {
        // A second try with the least access tells a key that exists but is denied from one that
        // is missing.
        OpenKey seen;
        backup.keyExisted = seen.open(KEY_QUERY_VALUE);
        return false;
    }
    backup.keyExisted = true;
    for (const CString& name : valueNames(save.get())) {
        PrinterProfileBackup::Value value;
        if (readValue(save.get(), name, value))
            backup.values.push_back(std::move(value));
    }
    // Only values that were recorded are removed, so one that could not be read stays in the key.
    for (const PrinterProfileBackup::Value& value : backup.values)
        RegDeleteValueW(save.get(), value.name);
    return true;
}

CString xchgProfileFileName(const CString& fileName)
{
    CString file = fileName;
    file.Replace(L".", L"_");
    return file;
}

bool setXchgProfile(const CString& folder, const CString& fileName)
{
    OpenKey save;
    if (!save.open(KEY_WRITE) && !save.create())
        return false;
    return writeText(save.get(), L"File", xchgProfileFileName(fileName)) && writeText(save.get(), L"Path", folder) &&
           writeNumber(save.get(), L"RunApp", 0) && writeNumber(save.get(), L"ShowSaveDialog", 0) &&
           writeNumber(save.get(), L"WhenExists", kOverwriteExisting);
}

bool restoreXchgProfile(const PrinterProfileBackup& backup)
{
    OpenKey save;
    if (!save.open(KEY_ALL_ACCESS) && !save.create())
        return false;
    // What the run wrote goes, and the user's values come back in their order.
    for (const CString& name : valueNames(save.get()))
        RegDeleteValueW(save.get(), name);
    bool restored = true;
    // The write stands before the && so that an earlier failure does not keep the later values
    // from being written.
    for (const PrinterProfileBackup::Value& value : backup.values)
        restored = RegSetValueExW(save.get(), value.name, 0, value.type, value.data.data(),
                                  static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS &&
                   restored;
    return restored;
}
