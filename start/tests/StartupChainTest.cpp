// The whole start-up chain as an installation goes: the installer runs the set-up program, the user
// starts Kobar, Kobar starts the host, the host loads the loader and the loader the application.
// The application lies in "C:\Program Files\Kobar's"; the host is the build's cadhost, found through
// the program link its installation folder holds.
#include "StartFixture.h"

#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <fstream>

namespace {

class StartupChainTest : public StartFixture {
protected:
    StartupChainTest() : StartFixture("Program Files/Kobar's", true)
    {
        folder.copyBuilt("system/RegKobar");
        folder.copyBuilt("Menu");
        for (const auto& entry : std::filesystem::directory_iterator(builtSystem())) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".arx" || extension == ".dbx")
                std::filesystem::copy_file(entry.path(), folder.file("system") / entry.path().filename());
        }
        // The host installations: A too old, the build's host (as it registers itself) supported.
        const ProfileRegistry registry(profile());
        const std::wstring hosts = L"Software\\Bricsys\\Bricscad\\V23x64\\";
        registry.setText(HKEY_LOCAL_MACHINE, hosts + L"A", L"FullVersion", L"23.1.05");
        registry.setText(HKEY_LOCAL_MACHINE, hosts + L"A", L"InstallDir", L"C:\\Hosts\\A");
        registry.setText(HKEY_LOCAL_MACHINE, hostRegistryRoot(), L"FullVersion", L"23.2.00");
        registry.setText(HKEY_LOCAL_MACHINE, hostRegistryRoot(), L"InstallDir", toWindowsPath(buildBin()));
        addProfile(L"P1");
        addProfile(L"P2", L"%USERPROFILE%\\plot", L"%USERPROFILE%\\styles");
        setCurrentProfile(L"P1");
        std::filesystem::create_directories(home() / "plot");
        std::filesystem::create_directories(home() / "styles");
    }

    static std::filesystem::path buildDir() { return std::getenv("KOBAR_BUILD_DIR"); }
    static std::filesystem::path buildBin() { return buildDir() / "bin"; }
    static std::filesystem::path builtSystem() { return buildDir() / "app" / "system"; }
    std::filesystem::path hostScript() const { return work.path / "host.scr"; }

    ProgramRun regKobar(const std::string& answers, const std::vector<std::string>& commandLine) const
    {
        const std::filesystem::path answerFile = work.path / "setup.txt";
        std::ofstream(answerFile) << answers;
        std::vector<std::string> arguments = {"--profile", profile().string(), "--answers", answerFile.string()};
        arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
        return runProgram(folder.file("system/RegKobar"), arguments);
    }
    // The start program, whose host runs a command of the application and ends.
    ProgramRun startKobar(const std::string& answers) const
    {
        std::ofstream(hostScript()) << "_POSMAIN\n*CANCEL*\n";
        return kobar(answers, {{"CADHOST_SCRIPT", hostScript().string()}});
    }
    static bool loadedTheApplication(const ProgramRun& run)
    {
        return run.out.find("**               KOBAR_Load2012AI sucessfully loaded                  ***") !=
               std::string::npos;
    }
};

TEST_F(StartupChainTest, SetUpThenStartLoadsTheApplicationIntoTheHost)
{
    const ProgramRun setup = regKobar("dialog 121\nok\n", {"r", "0", "12", "1", "Full"});
    ASSERT_EQ(setup.status, 0) << setup.out << setup.err;
    EXPECT_NE(setup.out.find("    1001 list \"Bricscad V23x64\"; chosen"), std::string::npos) << setup.out;
    EXPECT_EQ(setting("CadReg"), toUtf8(hostRegistryRoot()));
    EXPECT_EQ(setting("CadPath"), toUtf8(toWindowsPath(buildBin()) + L"\\bricscad.exe"));

    const ProgramRun start = startKobar("dialog 136\nchoose 1014 P2\ncheck 1016\nok\n");
    ASSERT_EQ(start.status, 0) << start.out << start.err;
    EXPECT_NE(start.out.find("    1014 list \"P1\", \"P2\"; chosen \"P1\""), std::string::npos) << start.out;
    EXPECT_EQ(setting("UseProfile"), "P2");
    EXPECT_EQ(setting("ShowProfiles"), "0");
    EXPECT_TRUE(std::filesystem::exists(home() / "plot/Kobar_XCH6_PDF.pc3"));
    EXPECT_TRUE(std::filesystem::exists(home() / "styles/QZTR_Kobar_2012.stb"));
    EXPECT_NE(start.out.find("    1004 \"Version 12.1\""), std::string::npos) << start.out;

    // The host: the application loaded, its menu loaded from the installation, its command run.
    EXPECT_TRUE(loadedTheApplication(start)) << start.out << start.err;
    EXPECT_NE(start.out.find("Command: _.CUILOAD\n"), std::string::npos) << start.out;
    EXPECT_NE(start.out.find("C:/Program Files/Kobar's/Menu/QZTR_Kobar_2012.cui"), std::string::npos) << start.out;
    EXPECT_NE(start.out.find("Customization Group: QZTR_Kobar_2012"), std::string::npos) << start.out;
    EXPECT_NE(start.out.find("Command: _POSMAIN"), std::string::npos) << start.out;
    EXPECT_EQ(start.err, "");
    {
        const ProfileRegistry registry(profile());
        EXPECT_FALSE(registry.exists(HKEY_CURRENT_USER, demandLoadKey()));
        EXPECT_EQ(registry.text(HKEY_CURRENT_USER, profilesKey(), nullptr), L"P2");
    }

    // The next start asks nothing; the host loads the application again.
    const ProgramRun again = startKobar("");
    EXPECT_EQ(again.out.find("dialog 136"), std::string::npos) << again.out;
    EXPECT_TRUE(loadedTheApplication(again)) << again.out << again.err;

    // The host started on its own loads nothing of Kobar.
    std::ofstream(hostScript()) << "; the host only starts\n";
    const ProgramRun host =
        runProgram(buildBin() / "cadhost", {"--profile", profile().string(), "--script", hostScript().string()});
    EXPECT_EQ(host.status, 0) << host.out << host.err;
    EXPECT_FALSE(loadedTheApplication(host)) << host.out;
    EXPECT_EQ(host.out.find("CUILOAD"), std::string::npos) << host.out;
}

} // namespace
