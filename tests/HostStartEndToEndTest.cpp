// The host as an installed program: the modules its registry asks it to load at every start, the
// installation it registers, the options it takes from the program that starts it, and the menu
// files its CUILOAD loads.
#include "HostFixture.h"

#include "ProfileRegistry.h"
#include "ProgramRun.h"

#include "ed/acedApplication.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/HostProfile.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <fstream>

namespace {

class HostStartEndToEndTest : public HostFixture {
protected:
    // The entry goes into the profile folder on disk that the host reads as it starts, so call
    // this before start().
    void addApplication(const std::wstring& name, DWORD loadControls, const std::filesystem::path& module) const
    {
        const ProfileRegistry registry(profile());
        const std::wstring key = std::wstring(hostRegistryRoot()) + L"\\Applications\\" + name;
        registry.setNumber(HKEY_CURRENT_USER, key, L"LOADCTRLS", loadControls);
        registry.setText(HKEY_CURRENT_USER, key, L"LOADER", toWindowsPath(module));
    }
};

TEST_F(HostStartEndToEndTest, ModulesRegisteredForStartUpLoadWhenTheHostStarts)
{
    addApplication(L"AtStart", 2, testAppFolder() / "system" / "KOBAR_HostTest.arx");
    // Value 4, unlike 2, does not ask for a load at start, so this module must be absent from the
    // list below.
    addApplication(L"OnDemand", 4, testAppFolder() / "system" / "KOBAR_Other.arx");
    // A module that cannot be found costs one message and does not stop the start.
    addApplication(L"Gone", 2, path("KOBAR_Gone.arx"));
    start();
    EXPECT_EQ(acrxDynamicLinker->loadedModules(), std::vector<std::wstring>{L"KOBAR_HostTest.arx"});
    EXPECT_EQ(count(L"Unable to load " + toWindowsPath(path("KOBAR_Gone.arx")) + L": no such module."), 1)
        << toUtf8(transcript());
}

TEST_F(HostStartEndToEndTest, TheHostRegistersItsInstallationAndTakesItsOptionsFromTheEnvironment)
{
    // The empty line answers SETVAR's prompt for a new value, which keeps CMDECHO as it is. The
    // temporary stream closes the file at the end of the statement, before the program reads it.
    std::ofstream(path("start.scr")) << "SETVAR\nCMDECHO\n\n";
    // Without arguments, the profile, application folder and script can reach the program only
    // through these variables.
    const ProgramRun run = runProgram(buildDir() / "bin" / "cadhost", {},
                                      {{"CADHOST_PROFILE", profile().string()},
                                       {"CADHOST_APP", testAppFolder().string()},
                                       {"CADHOST_SCRIPT", path("start.scr").string()}});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Command: SETVAR"), std::string::npos) << run.out;
    // Opened after the program has ended, on the same profile folder, so it sees what that process
    // wrote.
    const ProfileRegistry registry(profile());
    EXPECT_EQ(registry.text(HKEY_LOCAL_MACHINE, hostRegistryRoot(), L"FullVersion"), L"23.2.00");
    EXPECT_EQ(registry.text(HKEY_LOCAL_MACHINE, hostRegistryRoot(), L"InstallDir"),
              toWindowsPath(std::filesystem::canonical(buildDir() / "bin")));
}

TEST_F(HostStartEndToEndTest, CuiloadLoadsTheGroupItsFileNames)
{
    // The spaces check that CUILOAD takes its whole answer line as the path.
    const std::filesystem::path menu = path("Kobar menus/The menu.cui");
    std::filesystem::create_directories(menu.parent_path());
    std::ofstream(menu) << "; a menu\nMenuGroup=TESTGROUP\n\n[Test]\nA line=_LINE\n";
    std::ofstream(path("broken.cui")) << "MenuGroup=BROKEN\nA line=_LINE\n";
    start();
    // Loading the same group again only gives a message; the script still succeeds.
    ASSERT_TRUE(run(L"CUILOAD\n" + wide(menu) + L"\nCUILOAD\n" + wide(menu) + L"\n")) << toUtf8(error());
    EXPECT_EQ(count(L"Customization file loaded successfully. Customization Group: TESTGROUP"), 1);
    EXPECT_EQ(count(L"Customization group TESTGROUP is already loaded."), 1);
    // Group names match whatever their case: the file has TESTGROUP.
    EXPECT_TRUE(acedIsMenuGroupLoaded(L"testgroup"));
    // A file that could not be read stops the script, as the menu it was to bring may be used after it.
    EXPECT_FALSE(run(L"CUILOAD\n" + wide(path("broken.cui")) + L"\n"));
    EXPECT_EQ(error(), L"test:1: CUILOAD did not read its file: Unable to load customization file " +
                           wide(path("broken.cui")) + L": line 2: an item before the first [TITLE]");
    EXPECT_FALSE(acedIsMenuGroupLoaded(L"BROKEN"));
    EXPECT_FALSE(run(L"CUILOAD\n" + wide(path("missing.cui")) + L"\n"));
    // If the reason is another one, find gives npos, the whole message is compared and the check
    // fails.
    EXPECT_EQ(error().substr(0, error().find(L": no such file")),
              L"test:1: CUILOAD did not read its file: Unable to load customization file " + wide(path("missing.cui")));
}

} // namespace
