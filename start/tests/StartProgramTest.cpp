// The start program as the user starts it: the profile it starts the host with, the files it copies
// into that profile, its splash screen, the host's one-shot entry and the host's start. The host
// here is a program that lists its environment.
#include "StartFixture.h"

#include "win/WindowsPath.h"

namespace {

// Covers a start of the program from stored settings to the host's launch. The constructor
// prepares a state in which a start succeeds, and a test then changes only what it is about,
// before calling kobar. Results are read back from the settings, the host's registry, the folders
// below home() and the run's output, which holds the dialogs as text and whatever the host prints.
// gtest builds a new object, and with it a new temporary folder, for each test, so no state passes
// between them.
class StartProgramTest : public StartFixture {
protected:
    StartProgramTest()
    {
        // env prints the environment it was started with, and hostStarted searches the output for
        // that.
        store("CadPath", "\\usr\\bin\\env");
        store("MainVersion", "12");
        store("SubVersion", "1");
        addProfile(L"P1");
        // P1 has no plot folders, so files arriving below home() show that P2 was prepared. The
        // names keep %USERPROFILE% unexpanded; the start program has to resolve it.
        addProfile(L"P2", L"%USERPROFILE%\\plot", L"%USERPROFILE%\\styles");
        setCurrentProfile(L"P1");
        std::filesystem::create_directories(home() / "plot");
        std::filesystem::create_directories(home() / "styles");
    }

    std::wstring currentProfile() const
    {
        // A null value name reads the key's default value; a missing one becomes an empty string,
        // which fails a comparison instead of throwing.
        return ProfileRegistry(profile()).text(HKEY_CURRENT_USER, profilesKey(), nullptr).value_or(L"");
    }
    bool hostStarted(const ProgramRun& run) const
    {
        return run.out.find("CADHOST_PROFILE=" + profile().string()) != std::string::npos;
    }
};

TEST_F(StartProgramTest, TheFirstStartAsksForTheProfileAndPreparesIt)
{
    // This alone does not suppress the dialog, as the test stores no UseProfile; the next test
    // stores both and sees none.
    store("ShowProfiles", "0");
    const ProgramRun run = kobar("dialog 136\nchoose 1014 P2\ncheck 1016\nok\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // The dialog is listed as it opened, before the answers act: P1 is chosen and 1016 clear,
    // though P2 is then picked.
    EXPECT_NE(run.out.find("dialog 136 \"Kobar CAD Profil\": ok\n"
                           "    1015 \"Kobar starten mit\"\n"
                           "    1014 list \"P1\", \"P2\"; chosen \"P1\"\n"
                           "    1016 [ ] \"Dieses Dialogfeld nicht mehr anzeigen\"\n"
                           "    1 \"OK\"\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(setting("UseProfile"), "P2");
    EXPECT_EQ(setting("ShowProfiles"), "0");
    EXPECT_EQ(currentProfile(), L"P2");
    for (const char* file : {"plot/Kobar_XCHG_PDF.pc3", "plot/Kobar_XCH6_PDF.pc3", "styles/QZTR_Kobar_2012.ctb",
                             "styles/QZTR_Kobar_2012.stb"})
        EXPECT_TRUE(std::filesystem::exists(home() / file)) << file;

    // env loads nothing, so the entry is still there to read. After a run of cadhost, the start-up
    // chain test expects it gone.
    const ProfileRegistry registry(profile());
    EXPECT_EQ(registry.text(HKEY_CURRENT_USER, demandLoadKey(), L"Name"), L"Kobar 2012");
    EXPECT_EQ(registry.number(HKEY_CURRENT_USER, demandLoadKey(), L"LOADCTRLS"), 2u);
    EXPECT_EQ(registry.text(HKEY_CURRENT_USER, demandLoadKey(), L"LOADER"),
              toWindowsPath(folder.file("system/KOBAR_Load2012AI.arx")));

    // The splash screen closes itself on its fourth tick; the host starts after it.
    EXPECT_NE(run.out.find("dialog 101 \"\": ok (not answered: no answer queued)\n"
                           "    1001 picture 138\n"
                           "    1002 \"Bricscad V23x64 wird gestartet ...\"\n"
                           "    1003 \"Kobar 2012: reinforcement detailing\"\n"
                           "    1004 \"Version 12.1\"\n"),
              std::string::npos)
        << run.out;
    // find gives npos, the largest size_t, for missing text, so this would hold without a host
    // too; the next check rules that out.
    EXPECT_GT(run.out.find("CADHOST_PROFILE="), run.out.find("dialog 101"));
    EXPECT_TRUE(hostStarted(run)) << run.out;
}

TEST_F(StartProgramTest, TheRememberedProfileStartsWithoutTheDialog)
{
    store("UseProfile", "P2");
    store("ShowProfiles", "0");
    const ProgramRun run = kobar("");
    EXPECT_EQ(run.out.find("dialog 136"), std::string::npos) << run.out;
    EXPECT_EQ(currentProfile(), L"P2");
    EXPECT_TRUE(std::filesystem::exists(home() / "plot/Kobar_XCHG_PDF.pc3"));
    EXPECT_TRUE(hostStarted(run)) << run.out;
}

TEST_F(StartProgramTest, EscapeAndOkWithoutAProfileStoreNothingAndKeepTheCurrentProfile)
{
    // Escape: the remembered profile stays the choice.
    store("UseProfile", "P2");
    store("ShowProfiles", "1");
    ProgramRun run = kobar("dialog 136\nchoose 1014 P1\ncancel\n");
    EXPECT_EQ(setting("UseProfile"), "P2");
    EXPECT_EQ(setting("ShowProfiles"), "1");
    // P1 was current before the run, so the start still switched to the remembered P2 after the
    // cancel.
    EXPECT_EQ(currentProfile(), L"P2");
    EXPECT_TRUE(hostStarted(run)) << run.out;

    // A host without profiles: OK chooses none.
    {
        const ProfileRegistry registry(profile());
        // RegDeleteKeyW refuses a key that has subkeys, so each Config goes before its parent.
        for (const wchar_t* name : {L"P1\\Config", L"P1", L"P2\\Config", L"P2"})
            RegDeleteKeyW(HKEY_CURRENT_USER, (profilesKey() + L"\\" + name).c_str());
    }
    setCurrentProfile(L"Gone");
    // With nothing to choose, OK discards the ticked box as well: ShowProfiles stays 1.
    run = kobar("dialog 136\ncheck 1016\nok\n");
    EXPECT_NE(run.out.find("1014 list (empty)"), std::string::npos) << run.out;
    EXPECT_EQ(setting("UseProfile"), "P2");
    EXPECT_EQ(setting("ShowProfiles"), "1");
    EXPECT_EQ(currentProfile(), L"Gone");
    EXPECT_TRUE(hostStarted(run)) << run.out;
}

TEST_F(StartProgramTest, AProfileNameWithAnApostropheIsStoredAndUsedAsTyped)
{
    addProfile(L"O'Brien", L"%USERPROFILE%\\plot", L"%USERPROFILE%\\styles");
    store("UseProfile", "O'Brien");
    store("ShowProfiles", "1");
    // No choose line: OK must take the remembered name as preselected, although P1 is current.
    const ProgramRun run = kobar("dialog 136\nok\n");
    EXPECT_EQ(setting("UseProfile"), "O'Brien");
    EXPECT_EQ(currentProfile(), L"O'Brien");
    EXPECT_TRUE(std::filesystem::exists(home() / "styles/QZTR_Kobar_2012.ctb"));
    EXPECT_TRUE(hostStarted(run)) << run.out;
}

TEST_F(StartProgramTest, WithoutARegisteredHostNothingStarts)
{
    // CadPath still names env, so it is the empty CadReg that stops the start.
    store("CadReg", "");
    const ProgramRun run = kobar("");
    EXPECT_NE(run.out.find("message box [error, ok] \"Kobar 2012\": \"Kobar ist noch bei keinem CAD-Programm "
                           "angemeldet. Bitte führen Sie zuerst das Einrichtungsprogramm aus. (001/004)\""),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("dialog"), std::string::npos) << run.out;
    EXPECT_FALSE(hostStarted(run));
    EXPECT_FALSE(ProfileRegistry(profile()).exists(HKEY_CURRENT_USER, demandLoadKey()));
}

TEST_F(StartProgramTest, AHostThatCannotStartIsToldAfterTheSplashAndTheEntryStays)
{
    store("CadPath", "C:\\No Host\\bricscad.exe");
    store("UseProfile", "P2");
    store("ShowProfiles", "0");
    const ProgramRun run = kobar("");
    const size_t splash = run.out.find("dialog 101");
    const size_t message = run.out.find("\"Das CAD-Programm konnte nicht gestartet werden.");
    // A missing message would be npos and satisfy the order check below; a missing splash fails
    // it.
    ASSERT_NE(message, std::string::npos) << run.out;
    EXPECT_LT(splash, message);
    EXPECT_TRUE(ProfileRegistry(profile()).exists(HKEY_CURRENT_USER, demandLoadKey()));
}

TEST_F(StartProgramTest, AFileThatCannotBeCopiedIsNamedAndTheOthersAreCopied)
{
    // The styles folder is never created while plot exists, so copying fails for one kind of file
    // only.
    addProfile(L"P3", L"%USERPROFILE%\\plot", L"%USERPROFILE%\\missing");
    store("UseProfile", "P3");
    store("ShowProfiles", "0");
    const ProgramRun run = kobar("");
    EXPECT_TRUE(std::filesystem::exists(home() / "plot/Kobar_XCH6_PDF.pc3"));
    EXPECT_NE(run.err.find("Kobar: QZTR_Kobar_2012.stb could not be copied from "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("missing\\QZTR_Kobar_2012.stb."), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("pc3 could not be copied"), std::string::npos) << run.err;
    // A failed copy is reported on the error output but does not hold back the host.
    EXPECT_TRUE(hostStarted(run)) << run.out;
}

} // namespace
