#include "ProfileRegistry.h"

#include "win/RegistryValues.h"

#include <gtest/gtest.h>

namespace {

// An open key, closed when it goes; null when the key cannot be opened.
struct OpenKey {
    OpenKey(HKEY root, const std::wstring& path)
    {
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            key = nullptr;
    }
    ~OpenKey()
    {
        if (key != nullptr)
            RegCloseKey(key);
    }
    HKEY key = nullptr;
};

} // namespace

ProfileRegistry::ProfileRegistry(const std::filesystem::path& profileFolder)
{
    std::filesystem::create_directories(profileFolder);
    setRegistryFile(profileFolder / "registry.txt");
}

ProfileRegistry::~ProfileRegistry()
{
    resetRegistry();
}

void ProfileRegistry::createKey(HKEY root, const std::wstring& key) const
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(created);
}

void ProfileRegistry::setText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text) const
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_TRUE(writeRegistryText(created, name, text));
    RegCloseKey(created);
}

void ProfileRegistry::setNumber(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number) const
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(created, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number)),
              ERROR_SUCCESS);
    RegCloseKey(created);
}

std::optional<std::wstring> ProfileRegistry::text(HKEY root, const std::wstring& key, const wchar_t* name) const
{
    const OpenKey open(root, key);
    return open.key != nullptr ? readRegistryText(open.key, name) : std::nullopt;
}

std::optional<DWORD> ProfileRegistry::number(HKEY root, const std::wstring& key, const wchar_t* name) const
{
    const OpenKey open(root, key);
    return open.key != nullptr ? readRegistryNumber(open.key, name) : std::nullopt;
}

bool ProfileRegistry::exists(HKEY root, const std::wstring& key) const
{
    return OpenKey(root, key).key != nullptr;
}
