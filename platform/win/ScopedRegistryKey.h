#pragma once
// A key of the registry held open for the platform's own readers and writers, closed when it goes.
#include "win/Registry.h"

#include <optional>
#include <string>
#include <vector>

class ScopedRegistryKey {
public:
    ScopedRegistryKey() = default;
    ~ScopedRegistryKey();
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;

    bool open(HKEY parent, const std::wstring& path);
    // Opens the key, creating it and the keys above it when missing.
    bool create(HKEY parent, const std::wstring& path);

    // A REG_SZ or REG_EXPAND_SZ value (nullptr: the default value); nothing when it is missing or
    // of another type.
    std::optional<std::wstring> text(const wchar_t* name) const;
    // A REG_DWORD value; nothing when it is missing or of another type.
    std::optional<DWORD> number(const wchar_t* name) const;
    bool setText(const wchar_t* name, const std::wstring& text);
    // The names of the subkeys, in the registry's order.
    std::vector<std::wstring> subkeyNames() const;

private:
    HKEY key_ = nullptr;
};
