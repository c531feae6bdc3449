// The loader as the host loads it, at start-up through the one-shot registry entry or by hand: the
// modules of its folder in order, the entry removed, the banner, the application menu, and where it
// stops.
#include "ModuleSessionTest.h"
#include "ProfileRegistry.h"
#include "ShownMessageBoxes.h"

#include "InstallationFolder.h"

#include "ed/acedApplication.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/HostProfile.h"
#include "win/WindowsPath.h"

#include <fstream>

namespace {

const std::wstring kApplications = std::wstring(hostRegistryRoot()) + kApplicationsKey;
const std::wstring kDemandLoadEntry = kApplications + L"\\" + kDemandLoadKeyName;

class LoaderEndToEndTest : public ModuleSessionTest {
protected:
    explicit LoaderEndToEndTest(const std::string& rootName = "Kobar") : ModuleSessionTest(rootName) {}

    void SetUp() override
    {
        install({KOBAR_LOADER_MODULE, KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_CREATE_MODULE});
        folder.copyBuilt("Menu");
        // Registered with the host as the set-up program leaves it.
        folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = 'Software\\Bricsys\\Bricscad\\V23x64\\"
                                        "cadhost' WHERE sysName = 'CadReg'");
    }

    // A session whose host finds the one-shot entry the start program writes, and loads the loader.
    void startAsTheStartProgramLeavesIt()
    {
        writeDemandLoadEntry(folder.file("system") / "KOBAR_Load2012AI.arx");
        start({});
    }

    void writeDemandLoadEntry(const std::filesystem::path& loader) const
    {
        const ProfileRegistry registry(folder.root() / "profile");
        registry.setText(HKEY_CURRENT_USER, kDemandLoadEntry, L"LOADER", toWindowsPath(loader));
        registry.setNumber(HKEY_CURRENT_USER, kDemandLoadEntry, L"LOADCTRLS", 2);
    }

    // Asked while the session holds the profile's registry.
    static bool keyExists(const std::wstring& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // The menu file as the loader hands it to CUILOAD.
    std::wstring menuArgument() const
    {
        std::wstring path = toWindowsPath(folder.root()) + L"\\Menu\\QZTR_Kobar_2012.cui";
        std::replace(path.begin(), path.end(), L'\\', L'/');
        return path;
    }
};

std::wstring bannerText()
{
    const std::wstring stars(73, L'*');
    return L"\n\n" + stars + L"\n**               KOBAR_Load2012AI sucessfully loaded                  ***\n";
}

TEST_F(LoaderEndToEndTest, AtStartUpLoadsTheObjectEnablersThenTheCommandModulesAndRemovesItsEntry)
{
    startAsTheStartProgramLeavesIt();
    ASSERT_TRUE(run(L"")) << session->error();
    EXPECT_EQ(acrxDynamicLinker->loadedModules(),
              (std::vector<std::wstring>{L"KOBAR_Load2012AI.arx", L"KOBAR_DataDB.dbx", L"KOBAR_ObjectsDB.dbx",
                                         L"KOBAR_CreateUI.arx"}));
    EXPECT_FALSE(keyExists(kDemandLoadEntry));
    EXPECT_TRUE(keyExists(kApplications));
    EXPECT_TRUE(shownMessageBoxes().empty()) << text();

    // The banner: seven prints; its lines below the first row of stars have 73 characters too.
    const std::wstring all = text();
    const size_t banner = all.find(bannerText());
    ASSERT_NE(banner, std::wstring::npos) << all;
    for (size_t line = all.find(L'\n', banner + 2), n = 0; n < 4; line = all.find(L'\n', line + 1), ++n)
        EXPECT_EQ(all.find(L'\n', line + 1) - line - 1, 73u) << all.substr(line, 80);

    // The menu, loaded by the queued CUILOAD with the whole path in forward slashes.
    EXPECT_TRUE(shows(L"Command: _.CUILOAD")) << all;
    EXPECT_TRUE(shows(menuArgument())) << all;
    EXPECT_TRUE(shows(L"Customization file loaded successfully. Customization Group: QZTR_Kobar_2012")) << all;
    EXPECT_TRUE(acedIsMenuGroupLoaded(kMenuGroupName));
}

TEST_F(LoaderEndToEndTest, ByHandWithoutAnEntryLoadsEverythingWithoutAMessageAndKeepsTheCurrentFolder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    start({});
    ASSERT_TRUE(run(L".load " + toWindowsPath(folder.file("system/KOBAR_Load2012AI.arx")) + L"\n")) << session->error();
    EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 4u);
    EXPECT_TRUE(shownMessageBoxes().empty()) << text();
    EXPECT_TRUE(shows(bannerText())) << text();
    EXPECT_EQ(std::filesystem::current_path(), before);

    // The menu group loaded already: no second CUILOAD.
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_Load2012AI", false));
    ASSERT_TRUE(run(L".load KOBAR_Load2012AI\n")) << session->error();
    EXPECT_EQ(count(L"Command: _.CUILOAD"), 1) << text();
}

TEST_F(LoaderEndToEndTest, AFileThatIsNoModuleIsPassedOverAndTheModulesAfterItLoad)
{
    // Listed first (the folder lists names in order, without regard to case).
    std::ofstream(folder.file("system/broken.arx")) << "not a module";
    startAsTheStartProgramLeavesIt();
    ASSERT_TRUE(run(L"")) << session->error();
    EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 4u);
    EXPECT_FALSE(keyExists(kDemandLoadEntry));
    EXPECT_TRUE(shownMessageBoxes().empty());
    EXPECT_FALSE(shows(L"broken.arx")) << text();
}

TEST_F(LoaderEndToEndTest, AnEntryThatCannotBeRemovedIsToldAndTheBannerAndMenuFollow)
{
    writeDemandLoadEntry(folder.file("system") / "KOBAR_Load2012AI.arx");
    // A key with a subkey is not deleted.
    ProfileRegistry(folder.root() / "profile").createKey(HKEY_CURRENT_USER, kDemandLoadEntry + L"\\Below");
    start({});
    ASSERT_TRUE(run(L"")) << session->error();
    ASSERT_EQ(shownMessageBoxes().size(), 1u) << text();
    EXPECT_EQ(shownMessageBoxes()[0].text,
              L"Der einmalige Ladeeintrag von Kobar konnte nicht aus der Registrierung entfernt werden. (001/009)");
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(shows(bannerText())) << text();
    EXPECT_TRUE(acedIsMenuGroupLoaded(kMenuGroupName));
}

TEST_F(LoaderEndToEndTest, WithoutItsTextsItStopsBeforeLoadingAnythingAndSaysSo)
{
    folder.remove("databases/Translation.db3");
    startAsTheStartProgramLeavesIt();
    ASSERT_TRUE(run(L"")) << session->error();
    EXPECT_EQ(acrxDynamicLinker->loadedModules(), std::vector<std::wstring>{L"KOBAR_Load2012AI.arx"});
    EXPECT_TRUE(keyExists(kDemandLoadEntry));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, L"Error opening Translation.db3.");
    EXPECT_TRUE(shows(L"Kobar 2012 was not loaded: its texts (")) << text();
    EXPECT_FALSE(shows(L"sucessfully loaded")) << text();
    EXPECT_FALSE(shows(L"CUILOAD")) << text();
}

// An installation folder with blanks and an apostrophe, as "C:\Program Files\Kobar's", and a
// path longer than the 260 characters of a Windows path buffer.
class LoaderInALongFolderWithBlanksTest : public LoaderEndToEndTest {
protected:
    LoaderInALongFolderWithBlanksTest()
        : LoaderEndToEndTest("Program Files/" + std::string(120, 'a') + "/Kobar " + std::string(120, 'b') + "/Kobar's")
    {
    }
};

TEST_F(LoaderInALongFolderWithBlanksTest, HandsCuiloadTheWholeMenuPath)
{
    ASSERT_GT(menuArgument().size(), 300u);
    startAsTheStartProgramLeavesIt();
    ASSERT_TRUE(run(L"")) << session->error();
    EXPECT_EQ(acrxDynamicLinker->loadedModules().size(), 4u);
    EXPECT_TRUE(shows(menuArgument())) << text();
    EXPECT_TRUE(acedIsMenuGroupLoaded(kMenuGroupName)) << text();
}

} // namespace
