// The set-up program as the installer and the user run it: what it writes into the installation
// settings and the drawing defaults, and the host installations it offers.
#include "ProfileRegistry.h"
#include "ProgramRun.h"
#include "TestAppFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The one version key the program searches, so hosts registered below it are found.
const std::wstring kHosts = L"Software\\Bricsys\\Bricscad\\V23x64";

// Read in binary mode, so line ends arrive as they are in the file.
std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest builds a new fixture for each test, and with it a new TestAppFolder that receives the
// built program and its menu files. Settings, registry profile and answers all belong to that
// folder, so a test arranges its state with registerHost and store, runs the program with regKobar
// and then reads back the databases.
class SetupProgramTest : public ::testing::Test {
protected:
    SetupProgramTest()
    {
        folder.copyBuilt("system/RegKobar");
        folder.copyBuilt("Menu");
    }

    // A null version or folder leaves that registry value out, which lets a test register an
    // incomplete host.
    void registerHost(const std::wstring& subkey, const wchar_t* fullVersion, const wchar_t* installDir) const
    {
        const ProfileRegistry registry(profile());
        if (fullVersion != nullptr)
            registry.setText(HKEY_LOCAL_MACHINE, kHosts + L"\\" + subkey, L"FullVersion", fullVersion);
        if (installDir != nullptr)
            registry.setText(HKEY_LOCAL_MACHINE, kHosts + L"\\" + subkey, L"InstallDir", installDir);
    }

    // Runs the program with the command line, answering its dialogs from the lines.
    ProgramRun regKobar(const std::vector<std::string>& commandLine, const std::string& answers = "") const
    {
        const std::filesystem::path answerFile = folder.file("answers.txt");
        // The stream is a temporary that closes at the end of this statement, so the answers are
        // on disk before the program starts.
        std::ofstream(answerFile) << answers;
        // The test's own options come first, the command line as the installer or the user would
        // give it after them.
        std::vector<std::string> arguments = {"--profile", profile().string(), "--answers", answerFile.string()};
        arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
        return runProgram(folder.file("system/RegKobar"), arguments);
    }

    // The name goes into the SQL text as it is, so it must not contain an apostrophe; the same
    // holds for drawingDefault and for both arguments of store.
    std::string setting(const std::string& name) const
    {
        return folder.cell("system/kobar.db3", "SELECT sysValue FROM tbl_System WHERE sysName = '" + name + "'");
    }
    std::string drawingDefault(const std::string& name) const
    {
        return folder.cell("databases/Appldata.db3",
                           "SELECT dataValue FROM tbl_Dwg_Common WHERE dataName = '" + name + "'");
    }
    // UPDATE changes existing rows only: a name that the settings table does not have stays
    // absent.
    void store(const std::string& name, const std::string& value) const
    {
        folder.exec("system/kobar.db3",
                    "UPDATE tbl_System SET sysValue = '" + value + "' WHERE sysName = '" + name + "'");
    }

    std::filesystem::path profile() const { return folder.file("profile"); }

    TestAppFolder folder;
};

// One supported host stands among four that each miss a single condition, so a check that is
// dropped shows up as an additional line in the dialog's list.
TEST_F(SetupProgramTest, TheInstallersRunStoresItsValuesAndTheSupportedHostChosen)
{
    registerHost(L"A", L"23.1.05", L"C:\\Hosts\\A");
    registerHost(L"B", L"23.2.00", L"C:\\Hosts\\B");
    registerHost(L"C", L"24.0.00", L"C:\\Hosts\\C");
    registerHost(L"D", L"23.1.06", nullptr);
    registerHost(L"E", nullptr, L"C:\\Hosts\\E");
    // Starts at 0 so that the 1 expected below can only come from the run.
    store("ShowProfiles", "0");
    // The small letter is deliberate input: the program raises it to "R" before it compares the
    // mode.
    const ProgramRun run = regKobar({"r", "0", "12", "1", "Full"}, "dialog 121\nok\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(setting("ApplLang"), "0");
    EXPECT_EQ(setting("MainVersion"), "12");
    EXPECT_EQ(setting("SubVersion"), "1");
    EXPECT_EQ(setting("ApplType"), "Full");
    EXPECT_EQ(setting("ShowProfiles"), "1");
    EXPECT_EQ(drawingDefault("textLanguage"), "0");
    EXPECT_EQ(drawingDefault("tableLanguage"), "0");
    // Only B: A is older than 23.1.06, C of another major version, D without a folder, E without
    // a version.
    EXPECT_NE(run.out.find("dialog 121 \"Einrichtung: Kobar 2012\": ok\n"
                           "    65535 picture 131\n"
                           "    1002 \"Applikation ausführen mit\"\n"
                           "    1001 list \"Bricscad V23x64\"; chosen \"Bricscad V23x64\"\n"),
              std::string::npos)
        << run.out;
    // These three come from the same index of the parallel lists, so they also show that the
    // entries belong together.
    EXPECT_EQ(setting("CadName"), "Bricscad V23x64");
    EXPECT_EQ(setting("CadPath"), "C:\\Hosts\\B\\bricscad.exe");
    EXPECT_EQ(setting("CadReg"), "Software\\Bricsys\\Bricscad\\V23x64\\B");
}

// The apostrophes pass through the command line and the registry into the settings, where an SQL
// text put together without escaping would break on them.
TEST_F(SetupProgramTest, ValuesWithAnApostropheAreStoredAsTyped)
{
    registerHost(L"O'Neil's host", L"23.1.06", L"C:\\Program Files\\Bricsys's CAD");
    // The last two arguments are one application type: all that follows the fourth blank belongs
    // to it.
    const ProgramRun run = regKobar({"R", "0", "12", "1", "Full", "Edition's"}, "dialog 121\nok\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(setting("ApplType"), "Full Edition's");
    EXPECT_EQ(setting("CadPath"), "C:\\Program Files\\Bricsys's CAD\\bricscad.exe");
    EXPECT_EQ(setting("CadReg"), "Software\\Bricsys\\Bricscad\\V23x64\\O'Neil's host");
}

// The installer's values are saved before hosts are searched, so language and version change even
// though the run ends without a host. The host entries and the remembered profile are written by
// saveCadChoice alone, which neither case reaches.
TEST_F(SetupProgramTest, ACancelOrNoHostKeepsTheHostRegisteredBefore)
{
    store("CadName", "Bricscad V23x64");
    store("CadPath", "C:\\Hosts\\Old\\bricscad.exe");
    store("CadReg", "Software\\Bricsys\\Bricscad\\V23x64\\Old");
    store("UseProfile", "P1");
    // The case without a host has to come first: the host registered for the second round stays in
    // the profile.
    for (const bool hostFound : {false, true}) {
        SCOPED_TRACE(hostFound ? "cancelled" : "no host");
        if (hostFound)
            registerHost(L"B", L"23.2.00", L"C:\\Hosts\\B");
        // Without a host the program shows a message box and no dialog, so there is no dialog to
        // answer.
        const ProgramRun run = regKobar({"R", "1", "12", "2", "Full"}, hostFound ? "dialog 121\ncancel\n" : "");
        EXPECT_EQ(setting("ApplLang"), "1");
        EXPECT_EQ(setting("SubVersion"), "2");
        EXPECT_EQ(setting("CadReg"), "Software\\Bricsys\\Bricscad\\V23x64\\Old");
        EXPECT_EQ(setting("CadPath"), "C:\\Hosts\\Old\\bricscad.exe");
        EXPECT_EQ(setting("UseProfile"), "P1");
        // Language 1 is English in both lists: its menu and work language.
        EXPECT_EQ(drawingDefault("textLanguage"), "1");
        EXPECT_EQ(drawingDefault("tableLanguage"), "1");
        // This heading is in the English menu, so finding it shows that the language's file was
        // copied over the active one.
        EXPECT_NE(contentOf(folder.file("Menu/QZTR_Kobar_2012.cui")).find("[Kobar Positions]"), std::string::npos);
        if (!hostFound) {
            EXPECT_NE(run.out.find("message box [error, ok] \"Kobar 2012\": \"No supported BricsCAD installation"),
                      std::string::npos)
                << run.out;
        }
    }
}

TEST_F(SetupProgramTest, AnApplicationLanguageWithoutAWorkLanguageLeavesTheDrawingLanguages)
{
    // Adds language 2 to the application languages only, so setDrawingLanguages finds no work
    // language of that name.
    folder.exec("databases/Translation.db3", "INSERT INTO tbl_AppLanguage VALUES (2, 'french', 'Francais');");
    // The two defaults now differ, 1 and 0, so a run that wrote one number into both would be
    // noticed.
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Dwg_Common SET dataValue = '1' WHERE dataName = 'textLanguage';");
    registerHost(L"B", L"23.2.00", L"C:\\Hosts\\B");
    const ProgramRun run = regKobar({"R", "2", "12", "1", "Full"}, "dialog 121\nok\n");
    // The menu files of this language cannot be copied either, but the installer's run ignores
    // that result and still succeeds.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(setting("ApplLang"), "2");
    EXPECT_EQ(drawingDefault("textLanguage"), "1");
    EXPECT_EQ(drawingDefault("tableLanguage"), "0");
    // No menu files of that language: the menu stays.
    EXPECT_NE(contentOf(folder.file("Menu/QZTR_Kobar_2012.cui")).find("[Kobar Positionen]"), std::string::npos);
}

// "x" is neither of the two registering modes, so the run ends after ShowProfiles is stored and
// the languages are read. The registered host is there to show that it is not offered: nothing is
// printed and CadReg stays empty.
TEST_F(SetupProgramTest, OtherLettersOnlyAskForTheProfileDialogAgain)
{
    registerHost(L"B", L"23.2.00", L"C:\\Hosts\\B");
    store("ShowProfiles", "0");
    const ProgramRun run = regKobar({"x"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(setting("ShowProfiles"), "1");
    EXPECT_EQ(setting("CadReg"), "");
}

// An empty command line leaves the mode at 'N'. No installer values are saved then, and
// saveCadChoice clears UseProfile only in mode 'R', so the profile stays.
TEST_F(SetupProgramTest, TheUsersRunPreselectsTheStoredHostAndKeepsTheProfile)
{
    registerHost(L"B", L"23.2.00", L"C:\\Hosts\\B");
    store("CadName", "Bricscad V23x64");
    store("UseProfile", "P1");
    const ProgramRun run = regKobar({}, "dialog 121\nok\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("1001 list \"Bricscad V23x64\"; chosen \"Bricscad V23x64\""), std::string::npos) << run.out;
    // Was not stored beforehand, so the dialog's choice is written in this mode as well.
    EXPECT_EQ(setting("CadReg"), "Software\\Bricsys\\Bricscad\\V23x64\\B");
    EXPECT_EQ(setting("UseProfile"), "P1");
    // The language is written back as it was loaded, since the dialog did not change it.
    EXPECT_EQ(setting("ApplLang"), "0");
}

} // namespace
