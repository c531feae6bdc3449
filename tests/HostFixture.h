#pragma once
// End-to-end tests run the host as a user would: a session with the test application folder
// (build/tests/app, holding the KOBAR_HostTest module), a profile folder of its own and scripted
// input, or the cadhost program itself.
//
//   TEST_F(HostFixture, Example)
//   {
//       start({L"KOBAR_HostTest"});            // a new drawing, the module loaded
//       ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\n")) << error();
//       EXPECT_NE(transcript().find(L"..."), std::wstring::npos);
//       stop();                                 // closes the session (also done after each test)
//   }
#include "host/HostSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HostFixture : public ::testing::Test {
public:
    static std::filesystem::path buildDir();
    static std::filesystem::path sourceDir();
    static std::filesystem::path testAppFolder() { return buildDir() / "tests" / "app"; }

protected:
    void SetUp() override;
    void TearDown() override;

    // A session: modules loaded by name, the drawing opened (a new one when empty; error() says
    // why a drawing did not open), in the test application folder or the one given. The profile
    // folder stays from one session of a test to the next, as a user's profile does.
    HostSession& start(const std::vector<std::wstring>& modules = {}, const std::filesystem::path& drawing = {},
                       const std::filesystem::path& appFolder = {});
    // Ends the session (HostSession::end); `atItsEnd` runs right before, once its transcript is
    // kept. False when memory ran short in its end, which error() then says.
    bool stop(const std::function<void()>& atItsEnd = {});
    // Queues the script text and runs it; false on a script error (error() says which).
    bool run(const std::wstring& script);
    // The session's error (of the last one, after stop()).
    std::wstring error() const;
    // The command line of the session (of the last one, after stop()).
    std::wstring transcript() const;
    // How often a text occurs in the command line.
    int count(const std::wstring& text) const;

    // A file or folder in this test's own work folder (emptied when the test starts).
    std::filesystem::path path(const std::string& name) const { return work_ / name; }
    const std::filesystem::path& profile() const { return profile_; }

    // How often the bytes occur in a text (overlapping ones each).
    static int occurrences(const std::string& text, const std::string& what);
    // The bytes of a file (empty when it cannot be read), and a path as script text.
    static std::string contentOf(const std::filesystem::path& file);
    static std::wstring wide(const std::filesystem::path& path);

    // Runs build/bin/cadhost with the arguments; its exit status, with standard output and then
    // standard error in out.
    static int cadhost(const std::vector<std::string>& args, std::string& out);
    // The most memory any host this test process started took, in kilobytes.
    static long peakKilobytesOfHosts();
    // Runs cadhost in this test's work folder (or a folder of it) with the application folder and
    // the profile made by prepareApplication; the script's own paths are then relative to that
    // folder.
    int cadhostInWorkFolder(std::vector<std::string> args, std::string& out, const std::string& subfolder = "");

    // An application folder of this test's own with the built modules (the system's commands write
    // settings into its databases), and the host profile the example script prepares for it.
    // False, with the reason in problem, when the profile could not be prepared.
    bool prepareApplication(std::string& problem);
    std::filesystem::path application() const { return work_ / "app"; }
    // The example script run there, as a user runs it: its drawing and files in the work folder's
    // "out". With a language (0 German, 1 English), Kobar is first registered in it with the host,
    // as docs/install.md does. False, with the programs' output, when the application, the
    // registration or the run failed.
    bool runDemo(std::string& output, std::optional<int> registeredLanguage = std::nullopt);

private:
    // RegKobar run from the application folder's own system folder, so that it writes that
    // folder's settings and not the build's.
    bool registerApplication(int language, std::string& output);

    std::filesystem::path work_;
    std::filesystem::path profile_;
    std::unique_ptr<HostSession> session_;
    // The session stop() ended, kept for its error: copying that could run short where a test's
    // end fails allocations.
    std::unique_ptr<HostSession> ended_;
    std::wstring lastTranscript_;
};

// Compares text with tests/golden/NAME. With KOBAR_UPDATE_GOLDEN=1 in the environment the golden
// file is written instead; a mismatch shows the lines that differ.
void expectMatchesGolden(const std::string& name, const std::string& actual);
