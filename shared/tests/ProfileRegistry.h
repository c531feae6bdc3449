#pragma once
// The registry of a host profile folder, read and written as a host's installer, its user and the
// programs around it leave it. While the object lives, the process's registry is that file's.
#include "win/Registry.h"

#include <filesystem>
#include <optional>
#include <string>

class ProfileRegistry {
public:
    explicit ProfileRegistry(const std::filesystem::path& profileFolder);
    ~ProfileRegistry();
    ProfileRegistry(const ProfileRegistry&) = delete;
    ProfileRegistry& operator=(const ProfileRegistry&) = delete;

    // Creates the key (and those on its way) and sets a text value (null name: the default value).
    void setText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text) const;
    void setNumber(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number) const;
    void createKey(HKEY root, const std::wstring& key) const;
    // Nothing when the key or the value is missing.
    std::optional<std::wstring> text(HKEY root, const std::wstring& key, const wchar_t* name) const;
    std::optional<DWORD> number(HKEY root, const std::wstring& key, const wchar_t* name) const;
    bool exists(HKEY root, const std::wstring& key) const;
};
