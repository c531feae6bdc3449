#pragma once
// The content of the registry: two hives of keys with typed values. Key and value names compare
// without case and keep the case they were created with. Subkeys list in name order, values in
// the order they were first set, as the system registry lists them.
#include "win/Registry.h"

#include <cstdint>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct RegistryValue {
    std::wstring name; // empty: the key's default value
    DWORD type = 0;
    std::vector<BYTE> data;
};

class RegistryKey {
public:
    RegistryKey(std::wstring name, std::uint64_t serial) : name_(std::move(name)), serial_(serial) {}

    const std::wstring& name() const { return name_; }
    // Unique over the life of the process: a handle to a deleted key does not reach a new key
    // created later under the same name.
    std::uint64_t serial() const { return serial_; }

    RegistryKey* subkey(std::wstring_view name) const;
    const std::map<std::wstring, std::unique_ptr<RegistryKey>>& subkeys() const { return subkeys_; }
    RegistryKey& addSubkey(std::wstring name, std::uint64_t serial);
    void removeSubkey(std::wstring_view name);

    // Drops every subkey and value; takes no memory.
    void clear()
    {
        subkeys_.clear();
        values_.clear();
    }

    const RegistryValue* value(std::wstring_view name) const;
    const std::vector<RegistryValue>& values() const { return values_; }
    void setValue(RegistryValue value);
    bool removeValue(std::wstring_view name);

private:
    std::wstring name_;
    std::uint64_t serial_;
    std::map<std::wstring, std::unique_ptr<RegistryKey>> subkeys_; // by folded name
    std::vector<RegistryValue> values_;
};

// Text values are kept as host characters with exactly one terminator, however the caller
// counted its bytes.
std::vector<BYTE> registryTextData(std::wstring_view text);
// The text of a REG_SZ or REG_EXPAND_SZ value up to its terminator.
std::wstring registryText(const RegistryValue& value);
// A DWORD value's number, little-endian as the system stores it.
DWORD registryNumber(const RegistryValue& value);
std::vector<BYTE> registryNumberData(DWORD number);

// The name under which a key or value is found: upper case, the way the system registry sorts.
std::wstring registryFold(std::wstring_view name);

// A key path split at backslashes; empty parts (doubled, leading or trailing backslashes) are dropped.
std::vector<std::wstring> splitRegistryPath(std::wstring_view path);

class RegistryTree {
public:
    enum class Hive { CurrentUser, LocalMachine };
    static constexpr Hive kHives[] = {Hive::CurrentUser, Hive::LocalMachine};
    static const wchar_t* hiveName(Hive hive);

    RegistryTree();

    RegistryKey& hive(Hive hive) { return hive == Hive::CurrentUser ? currentUser_ : localMachine_; }
    const RegistryKey& hive(Hive hive) const { return hive == Hive::CurrentUser ? currentUser_ : localMachine_; }

    // The key at the path below start, or null.
    RegistryKey* find(RegistryKey& start, const std::vector<std::wstring>& path) const;
    // Creates the missing keys on the way; created tells whether the last one is new.
    RegistryKey& create(RegistryKey& start, const std::vector<std::wstring>& path, bool& created);
    std::uint64_t nextSerial() { return ++lastSerial_; }
    // Empties both hives. Takes no memory, since a session ends however short of it the host is.
    void clear()
    {
        currentUser_.clear();
        localMachine_.clear();
    }

private:
    std::uint64_t lastSerial_ = 0;
    RegistryKey currentUser_;
    RegistryKey localMachine_;
};
