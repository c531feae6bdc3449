/*
 * Implements the Win32 registry calls on an in-memory tree that is written to a text file after
 * each change. A call locks the one shared Registry, turns its handle into a key with resolve,
 * checks the access rights stored at opening, and then reads or changes the tree. Handles store a
 * path and a serial rather than a pointer, so deleting a key cannot leave one dangling.
 * setRegistryFile loads the tree and must run before changes are to reach a file; until then they
 * stay in memory.
 */
#include "win/Registry.h"

#include "win/AtomicFile.h"
#include "win/PlatformMessages.h"
#include "win/RegistryFile.h"
#include "win/Utf8.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

// An open key: where it is, which key it was when opened, and what the opener may do with it.
struct OpenKey {
    RegistryTree::Hive hive;
    std::vector<std::wstring> path;
    // Tells the opened key from a later one created at the same path after a deletion.
    std::uint64_t serial;
    // Taken as requested at opening; each call tests the bit it needs.
    REGSAM access;
};

// The members do not lock for themselves: each caller holds mutex for its whole operation,
// including the save.
struct Registry {
    std::mutex mutex;
    RegistryTree tree;
    // Empty means that nothing is written to disk.
    std::filesystem::path file;
    std::map<ULONG_PTR, OpenKey> handles;
    ULONG_PTR lastHandle = 0x1000;

    // The key a handle stands for, or the error to answer.
    LONG resolve(HKEY handle, RegistryKey*& key, OpenKey& open)
    {
        // The predefined roots are not in the handle map and carry full access, so they need no
        // opening.
        for (RegistryTree::Hive hive : RegistryTree::kHives) {
            if (handle == rootHandle(hive)) {
                open = OpenKey{hive, {}, tree.hive(hive).serial(), KEY_ALL_ACCESS};
                key = &tree.hive(hive);
                return ERROR_SUCCESS;
            }
        }
        const auto it = handles.find(reinterpret_cast<ULONG_PTR>(handle));
        if (it == handles.end())
            return ERROR_INVALID_HANDLE;
        open = it->second;
        // The path is looked up anew on each call. A missing key or a different serial both mean
        // that the opened key is gone, even if one of the same name exists now.
        key = tree.find(tree.hive(open.hive), open.path);
        return key && key->serial() == open.serial ? ERROR_SUCCESS : ERROR_KEY_DELETED;
    }

    HKEY addHandle(OpenKey open)
    {
        lastHandle += 4;
        handles.emplace(lastHandle, std::move(open));
        return reinterpret_cast<HKEY>(lastHandle);
    }

    // A failed write does not fail the registry call. The whole tree is written each time, so the
    // next successful save also contains the earlier changes.
    void save()
    {
        if (file.empty())
            return;
        const std::string text = registryToText(tree);
        std::wstring problem;
        // The message goes out while the registry mutex is held, so a message sink must not call
        // registry functions.
        if (writeHostFileAtomically(file, bytesContent(text), problem) != Acad::eOk)
            platformMessage(L"The registry could not be saved (" + problem +
                            L"); the change is kept in memory and written with the next one.");
    }

    static HKEY rootHandle(RegistryTree::Hive hive)
    {
        return hive == RegistryTree::Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    }
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// A null or empty subKey adds no parts and yields the base key's own path, which lets a caller
// open a second handle to the same key.
std::vector<std::wstring> joined(const std::vector<std::wstring>& base, LPCWSTR subKey)
{
    std::vector<std::wstring> path = base;
    for (std::wstring& part : splitRegistryPath(subKey ? subKey : L""))
        path.push_back(std::move(part));
    return path;
}

bool hasControlCharacter(const std::vector<std::wstring>& path)
{
    return std::any_of(path.begin(), path.end(), [](const std::wstring& part) {
        return std::any_of(part.begin(), part.end(), [](wchar_t c) { return c < 0x20; });
    });
}

// Copies a name into a caller's buffer of length characters (terminator included), as the
// enumeration calls do; on return length holds the name's length without the terminator.
LONG copyName(const std::wstring& name, LPWSTR buffer, LPDWORD length)
{
    if (!buffer || !length)
        return ERROR_INVALID_PARAMETER;
    // The incoming length counts the terminator: a name of 3 characters needs a length of 4, and 3
    // is refused. On refusal neither buffer nor length is changed.
    if (*length <= name.size())
        return ERROR_MORE_DATA;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = L'\0';
    *length = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Copies value data into a caller's buffer; a null buffer asks for the size only.
LONG copyData(const RegistryValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    // The type is set before any size check, so a caller asking only for the size, or passing too
    // small a buffer, still learns it.
    if (type)
        *type = value.type;
    // Without a size there is no telling how much data may hold, so a data buffer is refused;
    // asking for the type alone is fine.
    if (!dataSize)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const auto needed = static_cast<DWORD>(value.data.size());
    if (data && *dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    if (data)
        std::memcpy(data, value.data.data(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

} // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* parent = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, parent, open); status != ERROR_SUCCESS)
        return status;
    // The new handle stores the full path from the hive, so it does not depend on the parent
    // handle staying open.
    const std::vector<std::wstring> path = joined(open.path, subKey);
    RegistryKey* target = r.tree.find(r.tree.hive(open.hive), path);
    if (!target)
        return ERROR_FILE_NOT_FOUND;
    *result = r.addHandle(OpenKey{open.hive, path, target->serial(), access});
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES,
                     PHKEY result, LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* parent = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, parent, open); status != ERROR_SUCCESS)
        return status;
    const std::vector<std::wstring> path = joined(open.path, subKey);
    // Checked before the lookup, so such a path is refused whether or not the key exists.
    if (hasControlCharacter(path))
        return ERROR_INVALID_PARAMETER;
    RegistryKey* target = r.tree.find(r.tree.hive(open.hive), path);
    const bool created = target == nullptr;
    if (created) {
        // The right is needed on the parent handle, and only when a key is really created; opening
        // an existing one passes without it.
        if (!(open.access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        bool newKey = false;
        target = &r.tree.create(r.tree.hive(open.hive), path, newKey);
        // Saved only after a creation, as opening changes nothing in the tree.
        r.save();
    }
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = r.addHandle(OpenKey{open.hive, path, target->serial(), access});
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The roots are not in the map, so closing one succeeds without effect and it stays usable.
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    return r.handles.erase(reinterpret_cast<ULONG_PTR>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* target = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, target, open); status != ERROR_SUCCESS)
        return status;
    if (!(open.access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    // A null name stands for the value with the empty name, here as in the set and delete calls.
    const RegistryValue* value = target->value(valueName ? valueName : L"");
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    return copyData(*value, type, data, dataSize);
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    // Null data is accepted with size 0 and stores an empty value.
    if (!data && dataSize > 0)
        return ERROR_INVALID_PARAMETER;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* target = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, target, open); status != ERROR_SUCCESS)
        return status;
    if (!(open.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    RegistryValue value{valueName ? valueName : L"", type, {}};
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        // Whole characters only: with a 4-byte wchar_t, 10 bytes give 2 characters and the last 2
        // bytes are dropped. Copying into a wstring also spares the caller's bytes any alignment
        // requirement.
        std::wstring text(dataSize / sizeof(wchar_t), L'\0');
        if (!text.empty())
            std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
        value.data = registryTextData(text);
    } else {
        value.data.assign(data, data + dataSize);
    }
    target->setValue(std::move(value));
    r.save();
    return ERROR_SUCCESS;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD, LPWSTR keyClass,
                   LPDWORD classLength, PFILETIME lastWriteTime)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* target = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, target, open); status != ERROR_SUCCESS)
        return status;
    if (!(open.access & KEY_ENUMERATE_SUB_KEYS))
        return ERROR_ACCESS_DENIED;
    // The index counts the subkeys as they are now. Deleting one during an enumeration shifts
    // those behind it, so a loop that deletes should not advance its index past them.
    if (index >= target->subkeys().size())
        return ERROR_NO_MORE_ITEMS;
    const RegistryKey& subkey = *std::next(target->subkeys().begin(), index)->second;
    if (keyClass && classLength && *classLength > 0)
        keyClass[0] = L'\0';
    // Keys have no class here, so the class is reported as empty.
    if (classLength)
        *classLength = 0;
    if (lastWriteTime) // no clock in what the platform reports
        *lastWriteTime = FILETIME{0, 0};
    return copyName(subkey.name(), name, nameLength);
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD dataSize)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* target = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, target, open); status != ERROR_SUCCESS)
        return status;
    if (!(open.access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (index >= target->values().size())
        return ERROR_NO_MORE_ITEMS;
    const RegistryValue& value = target->values()[index];
    // The name is copied first; if it does not fit, type and data stay untouched. If only the data
    // is too small, the name and its length have already been written.
    if (const LONG status = copyName(value.name, name, nameLength); status != ERROR_SUCCESS)
        return status;
    return copyData(value, type, data, dataSize);
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* target = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, target, open); status != ERROR_SUCCESS)
        return status;
    if (!(open.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    if (!target->removeValue(valueName ? valueName : L""))
        return ERROR_FILE_NOT_FOUND;
    r.save();
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    RegistryKey* parent = nullptr;
    OpenKey open;
    if (const LONG status = r.resolve(key, parent, open); status != ERROR_SUCCESS)
        return status;
    const std::vector<std::wstring> path = joined(open.path, subKey);
    // No added parts would mean deleting the opened key itself, which this call refuses. It also
    // ensures that path is not empty, so path.end() - 1 and path.back() below are valid.
    if (path.size() == open.path.size())
        return ERROR_INVALID_PARAMETER;
    RegistryKey* target = r.tree.find(r.tree.hive(open.hive), path);
    if (!target)
        return ERROR_FILE_NOT_FOUND;
    // Only a key without subkeys can be deleted; a branch has to be removed from its leaves
    // upward.
    if (!target->subkeys().empty())
        return ERROR_ACCESS_DENIED;
    const std::vector<std::wstring> parentPath(path.begin(), path.end() - 1);
    // The target was just found under this path, so its parent exists and the result needs no null
    // check. Handles still open on the deleted key answer ERROR_KEY_DELETED from now on.
    r.tree.find(r.tree.hive(open.hive), parentPath)->removeSubkey(path.back());
    r.save();
    return ERROR_SUCCESS;
}

void setRegistryFile(const std::filesystem::path& file)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.tree = RegistryTree();
    // lastHandle is not reset, so a handle from before the switch matches no new one and answers
    // ERROR_INVALID_HANDLE.
    r.handles.clear();
    r.file = file;
    std::error_code missing;
    // A missing file is normal for a new profile: the registry starts empty, and the first save
    // writes the file.
    if (!std::filesystem::exists(file, missing))
        return;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::string error;
    if (in && registryFromText(content.str(), r.tree, error))
        return;
    if (error.empty())
        error = "the file cannot be read";

    std::filesystem::path keptAside = file;
    keptAside += ".broken";
    // Looks for a free name so that earlier damaged copies survive: registry.txt.broken, then
    // registry.txt.broken-2, then -3.
    for (int n = 2; std::filesystem::exists(keptAside, missing); ++n) {
        keptAside = file;
        keptAside += ".broken-" + std::to_string(n);
    }
    std::error_code renameError;
    std::filesystem::rename(file, keptAside, renameError);
    if (renameError) {
        // Without a safe copy the broken file must not be overwritten: stay in memory.
        platformMessage(L"The registry file " + fromUtf8(file.string()) + L" is damaged (" + fromUtf8(error) +
                        L") and cannot be moved aside (" + fromUtf8(renameError.message()) +
                        L"); the registry starts empty and is not saved.");
        // Parsing may have filled part of the tree before it failed, so it is emptied here and in
        // the branch below.
        r.tree = RegistryTree();
        // With the path cleared, save returns at once and the damaged file stays as it is.
        r.file.clear();
        return;
    }
    platformMessage(L"The registry file " + fromUtf8(file.string()) + L" is damaged (" + fromUtf8(error) +
                    L"); it is kept as " + fromUtf8(keptAside.string()) + L" and the registry starts empty.");
    r.tree = RegistryTree();
    r.save();
}

// Drops content, handles and the file path without saving, so the file on disk keeps its last
// state and later changes stay in memory until setRegistryFile is called again.
void resetRegistry()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.tree.clear();
    r.handles.clear();
    r.file.clear();
}
