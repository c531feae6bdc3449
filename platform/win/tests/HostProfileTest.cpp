/*
 * Checks that a host profile is created when there is none, survives a reload of the registry, and
 * is left alone when it already exists. The fixture points the registry at a file in a temporary
 * folder before each test and resets it afterwards, so no keys pass between tests. The tests call
 * ensureHostProfile and then read the result back through the profile name and plot folder
 * functions.
 */
#include "TempFolder.h"
#include "win/HostProfile.h"
#include "win/Registry.h"
#include "win/WindowsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class HostProfileTest : public ::testing::Test {
protected:
    void SetUp() override { setRegistryFile(folder.path() / "registry.txt"); }
    void TearDown() override { resetRegistry(); }

    static void setText(const std::wstring& path, const wchar_t* name, const std::wstring& text)
    {
        HKEY key = nullptr;
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr));
        // The byte count includes the terminating null, so "P2" is stored as three characters.
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }

    static std::wstring profiles() { return std::wstring(hostRegistryRoot()) + L"\\Profiles"; }

    TempFolder folder;
};

TEST_F(HostProfileTest, AFirstStartMakesTheDefaultProfileWithItsPlotFoldersAndKeepsItAfterARestart)
{
    EXPECT_EQ(L"", currentProfileName());
    EXPECT_TRUE(plotConfigFolder().empty());

    const std::filesystem::path profile = folder.path() / "profile";
    ensureHostProfile(profile);
    EXPECT_EQ(L"Default", currentProfileName());
    EXPECT_EQ(profile / "Plotters", plotConfigFolder());
    EXPECT_EQ(profile / "Plot Styles", plotStyleFolder());
    EXPECT_TRUE(std::filesystem::is_directory(profile / "Plotters"));
    EXPECT_TRUE(std::filesystem::is_directory(profile / "Plot Styles"));

    // Setting the same file again reloads it, which stands for a restart of the host.
    setRegistryFile(folder.path() / "registry.txt");
    EXPECT_EQ(L"Default", currentProfileName());
    EXPECT_EQ(profile / "Plotters", plotConfigFolder());
}

TEST_F(HostProfileTest, AProfileMadeWithARelativeFolderServesAHostStartedFromAnyFolder)
{
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::create_directory(folder.path() / "work");
    // The relative folder must be resolved while "work" is current. Changing back before the
    // checks shows that the stored paths no longer depend on the current folder.
    std::filesystem::current_path(folder.path() / "work");
    ensureHostProfile("profile");
    std::filesystem::current_path(started);

    // The current folder is reported with symbolic links resolved, so the expected path is made
    // canonical too.
    const std::filesystem::path profile = std::filesystem::canonical(folder.path()) / "work" / "profile";
    EXPECT_EQ(profile / "Plotters", plotConfigFolder());
    EXPECT_EQ(profile / "Plot Styles", plotStyleFolder());
}

TEST_F(HostProfileTest, ProfilesThatExistStayAndTheirFoldersExpandTheEnvironment)
{
    ::setenv("KOBAR_PROFILE_TEST", folder.path().c_str(), 1);
    // A null name writes the key's unnamed value, which selects the current profile.
    setText(profiles(), nullptr, L"P2");
    setText(profiles() + L"\\P2\\Config", L"PlotCfgPath", L"%KOBAR_PROFILE_TEST%\\plot");
    setText(profiles() + L"\\P2\\Config", L"PlotStylePath", L"%KOBAR_PROFILE_TEST%\\styles");

    ensureHostProfile(folder.path() / "profile");
    EXPECT_EQ(L"P2", currentProfileName());
    EXPECT_EQ(folder.path() / "plot", plotConfigFolder());
    EXPECT_EQ(folder.path() / "styles", plotStyleFolder());
    // With a profile present, the folder passed in is not even created.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "profile"));
    ::unsetenv("KOBAR_PROFILE_TEST");
}

} // namespace
