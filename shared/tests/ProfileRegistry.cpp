/*
 * Points the registry of the whole process at a text file in the profile folder while the object
 * lives, and puts it back on destruction. Because that setting is shared, two such objects must
 * not overlap: the end of one would reset the registry for the other. Failed writes are reported
 * as test failures, failed reads as an empty result.
 */
#include "ProfileRegistry.h"

#include "win/ScopedRegistryKey.h"

#include <gtest/gtest.h>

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
    ScopedRegistryKey created;
    // A fatal failure leaves only this function; the calling test goes on unless it checks for it.
    ASSERT_TRUE(created.create(root, key));
}

void ProfileRegistry::setText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& text) const
{
    ScopedRegistryKey created;
    ASSERT_TRUE(created.create(root, key));
    EXPECT_TRUE(created.setText(name, text));
}

void ProfileRegistry::setNumber(HKEY root, const std::wstring& key, const wchar_t* name, DWORD number) const
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &created,
                              nullptr),
              ERROR_SUCCESS);
    // EXPECT lets a failed write still reach the call that closes the key.
    EXPECT_EQ(RegSetValueExW(created, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number)),
              ERROR_SUCCESS);
    RegCloseKey(created);
}

std::optional<std::wstring> ProfileRegistry::text(HKEY root, const std::wstring& key, const wchar_t* name) const
{
    ScopedRegistryKey open;
    // A missing key and a missing value give the same empty result; exists tells them apart.
    return open.open(root, key) ? open.text(name) : std::nullopt;
}

std::optional<DWORD> ProfileRegistry::number(HKEY root, const std::wstring& key, const wchar_t* name) const
{
    ScopedRegistryKey open;
    return open.open(root, key) ? open.number(name) : std::nullopt;
}

bool ProfileRegistry::exists(HKEY root, const std::wstring& key) const
{
    ScopedRegistryKey open;
    return open.open(root, key);
}
