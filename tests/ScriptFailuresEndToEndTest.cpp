// What a script does with each kind of failure, on the example's drawing saved as plan.kdw with an
// older plan.bak beside it: a line whose command did not write its file, whose dialog could not
// take a step, or whose answer nothing took stops the run there, naming its line, before a later
// line writes over what the user has; a command that memory ended lets the run go on, but not end
// well; an answer No is the script's choice. Several scripts run as one run.
#include "FailingAllocations.h"
#include "FileSizeLimit.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "win/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLarge = 64 * 1024;
constexpr std::size_t kPage = 4096;
constexpr const char* kOlderPlan = "an older plan";

} // namespace

class ScriptFailuresEndToEndTest : public HostFixture {
protected:
    // The example's drawing as plan.kdw beside an older plan.bak and a copy, other.kdw, open in a
    // session with Kobar's modules.
    void openPlan()
    {
        for (const char* file : {"plan.kdw", "other.kdw"})
            fs::copy_file(path("out/demo.kdw"), path(file), fs::copy_options::overwrite_existing);
        std::ofstream(path("plan.bak"), std::ios::binary) << kOlderPlan;
        session_ = &start({}, {}, application());
        ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("plan.kdw")) + L"\n")) << toUtf8(error());
    }

    // The script run as plan.scr, with the first allocation of at least the size failing (none for
    // 0), as cadhost runs it: its exit status.
    int runPlanScript(const std::wstring& script, std::size_t failingAllocationSize)
    {
        EXPECT_TRUE(session_->queueScriptText(script, L"plan.scr")) << toUtf8(error());
        if (failingAllocationSize > 0)
            FailingAllocations::failFrom(1, failingAllocationSize);
        const bool ran = session_->run();
        FailingAllocations::stop();
        return ran ? 0 : 1;
    }

    // The bytes of each file of the work folder, nothing for one that is not there.
    std::map<std::string, std::optional<std::string>> snapshot(const std::vector<std::string>& names) const
    {
        std::map<std::string, std::optional<std::string>> files;
        for (const std::string& name : names)
            files[name] = fs::exists(path(name)) ? std::optional<std::string>(contentOf(path(name))) : std::nullopt;
        return files;
    }

private:
    HostSession* session_ = nullptr;
};

TEST_F(ScriptFailuresEndToEndTest, AFailedLineStopsTheRunBeforeALaterLineWritesOverTheDrawing)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const std::wstring plan = wide(path("plan.kdw"));
    const std::wstring other = wide(path("other.kdw"));
    const std::wstring nodir = wide(path("nodir"));
    const std::wstring line = L"LINE\n0,0\n10,10\n\n";
    struct FailingLine {
        const char* name;
        // Run first, with memory enough.
        std::wstring prepare{};
        // A folder made first where a file is to go.
        std::string inTheWay{};
        // Then a LINE, which runs only when the run goes on.
        std::wstring script;
        // The first allocation of at least this size fails; none for 0.
        std::size_t failingAllocation = 0;
        bool goesOn = false;
        int exitStatus = 1;
        // How the error begins (the rest may name a system error); empty for none.
        std::wstring message{};
        std::vector<std::string> filesAsBefore{};
    };
    const FailingLine cases[] = {
        {.name = "SAVEAS into a missing folder",
         .script = L"ERASE\nall\n\nSAVEAS\n" + nodir + L"/plan\n" + line + L"QSAVE\nCIRCLE\n0,0\n5\nQSAVE\n",
         .message = L"plan.scr:4: SAVEAS did not write its file: cannot write in " + nodir,
         .filesAsBefore = {"plan.kdw", "plan.bak", "nodir"}},
        {.name = "QSAVE short of memory",
         .script = L"QSAVE\n",
         .failingAllocation = kLarge,
         .message = L"plan.scr:1: out of memory: QSAVE was ended before it wrote its file",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "ERASE short of memory",
         .script = L"ERASE\nall\n\n",
         .failingAllocation = kPage,
         .goesOn = true,
         .message = L"plan.scr:1: out of memory: ERASE was ended before it was done",
         .filesAsBefore = {"plan.kdw"}},
        {.name = "WBLOCK into a missing folder",
         .script = L"-WBLOCK\n" + nodir + L"/part\n*\n",
         .message = L"plan.scr:1: -WBLOCK did not write its file: cannot write in " + nodir,
         .filesAsBefore = {"nodir"}},
        {.name = "PLOT of the model",
         .script = L"PLOT\n",
         .message = L"plan.scr:1: PLOT did not write its file: the model has no page set-up to plot by; make a "
                    L"layout current."},
        {.name = "BVBS export onto a folder",
         .inTheWay = "plan_Biegeliste.abs",
         .script = L"_ABSBENDINGLIST\ndialog 114\nok\n",
         .message = L"plan.scr:1: ABSBENDINGLIST did not write its file: " + wide(path("plan_Biegeliste.abs")) +
                    L" is a folder, not a file"},
        {.name = "PDF export onto a folder",
         .inTheWay = "plan_Biegeliste.pdf",
         .script = L"_BENDINGEXPORT\ndialog 111\nok\n",
         .message = L"plan.scr:1: BENDINGEXPORT did not write its file: cannot write "},
        {.name = "Workbook export onto a folder",
         .inTheWay = "plan_Koordliste_1.xlsx",
         .script = L"_COORDEXPORT\npick 500,605\nanswer yes\n",
         .message = L"plan.scr:1: COORDEXPORT did not write its file: " + wide(path("plan_Koordliste_1.xlsx")) +
                    L" is a folder, not a file"},
        {.name = "A dialog step the dialog cannot take, after an export",
         .prepare = L"_ABSBENDINGLIST\ndialog 114\nset 220 Kobar demo\nok\n",
         .script = L"_ABSBENDINGLIST\ndialog 114\nset 299 Kobar demo\nok\n",
         .message =
             L"plan.scr:3: dialog 114 could not take the step (dialog 114 has no control 299), and was cancelled",
         .filesAsBefore = {"plan_Biegeliste.abs"}},
        {.name = "A message-box answer an unchanged CLOSE did not take",
         .script =
             L".open " + other + L"\nQSAVE\nCLOSE\nanswer yes\n.open " + plan + L"\nERASE\nall\n\nCLOSE\nanswer no\n",
         .message = L"plan.scr:4: \"CLOSE\" ended without taking the message-box answer \"yes\"",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "A dialog block the BVBS export did not take",
         .script = L"_ABSBENDINGLIST\ndialog 111\nset 222 Stale block\nok\n_BENDINGEXPORT\ndialog 111\nok\n",
         .message = L"plan.scr:2: \"_ABSBENDINGLIST\" ended without taking the answer for dialog 111",
         .filesAsBefore = {"plan_Biegeliste.pdf"}},
        {.name = "CLOSE answered No",
         .script = L"ERASE\nall\n\nCLOSE\nanswer no\n.open " + other + L"\n",
         .goesOn = true,
         .exitStatus = 0,
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "SAVEAS over a file answered No",
         .script = L"SAVEAS\n" + other + L"\nNo\n",
         .goesOn = true,
         .exitStatus = 0,
         .filesAsBefore = {"plan.kdw", "other.kdw"}},
    };
    for (const FailingLine& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openPlan());
        if (!c.prepare.empty()) {
            ASSERT_TRUE(run(c.prepare)) << toUtf8(error());
        }
        if (!c.inTheWay.empty())
            fs::create_directory(path(c.inTheWay));
        const auto before = snapshot(c.filesAsBefore);
        EXPECT_EQ(runPlanScript(c.script + line, c.failingAllocation), c.exitStatus) << toUtf8(error());
        EXPECT_EQ(error().substr(0, c.message.size()), c.message);
        EXPECT_EQ(c.message.empty(), error().empty()) << toUtf8(error());
        EXPECT_EQ(count(L"Command: LINE") > 0, c.goesOn) << toUtf8(transcript());
        EXPECT_TRUE(snapshot(c.filesAsBefore) == before) << "a file was written over";
        stop();
        for (const char* written : {"plan_Biegeliste.abs", "plan_Biegeliste.pdf", "plan_Koordliste_1.xlsx", "nodir"})
            fs::remove_all(path(written));
    }
}

// A save that would grow the drawing's file past the host's file-size limit fails as on a full disk:
// the line stops the run with the writer's message, the drawing on disk stays whole and no
// temporary file is left. The limit is the size of the drawing saved before, which a line more
// outgrows.
TEST_F(ScriptFailuresEndToEndTest, ASavePastTheFileSizeLimitStopsTheRunAsAFullDiskDoes)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    fs::copy_file(path("out/demo.kdw"), path("plan.kdw"));
    const std::string saved = contentOf(path("plan.kdw"));
    std::ofstream(path("plan.scr"), std::ios::binary) << kKobarModules << "LINE\n0,0\n10,10\n\nQSAVE\nCIRCLE\n0,0\n5\n";
    int status = 0;
    {
        const FileSizeLimit limit(saved.size());
        status = cadhostInWorkFolder({"--script", "plan.scr", "plan.kdw"}, output);
    }
    EXPECT_EQ(status, 1) << output;
    EXPECT_TRUE(output.find("plan.scr:15: QSAVE did not write its file: cannot write " + path("plan.kdw.tmp").string() +
                            ": File too large") != std::string::npos)
        << output;
    EXPECT_EQ(output.find("CIRCLE"), std::string::npos) << output;
    EXPECT_TRUE(contentOf(path("plan.kdw")) == saved) << "plan.kdw was written over";
    EXPECT_FALSE(fs::exists(path("plan.kdw.tmp")));
}

// Several --script options run one after the other as one run: a script error in any stops them
// all, and a script that cannot be read keeps every one from running.
TEST_F(ScriptFailuresEndToEndTest, SeveralScriptsRunInOrderAndTheFirstErrorStopsThemAll)
{
    const auto script = [&](const char* name, const std::wstring& text) {
        std::ofstream(path(name), std::ios::binary) << toUtf8(text);
        return path(name).string();
    };
    const std::string first = script("first.scr", L"CIRCLE\n0,0\n5\n.save " + wide(path("first.kdw")) + L"\n");
    const std::string failing = script("failing.scr", L"SAVEAS\n" + wide(path("nodir/second")) + L"\n.save " +
                                                          wide(path("second.kdw")) + L"\n");
    const std::string last = script("last.scr", L".save " + wide(path("last.kdw")) + L"\n");
    struct Run {
        const char* name;
        std::vector<std::string> scripts;
        int exitStatus = 1;
        std::string message{};
        std::vector<std::string> written{};
    };
    const Run runs[] = {
        {.name = "both run", .scripts = {first, last}, .exitStatus = 0, .written = {"first.kdw", "last.kdw"}},
        {.name = "the second fails",
         .scripts = {first, failing, last},
         .message = "cadhost: " + failing + ":1: SAVEAS did not write its file",
         .written = {"first.kdw"}},
        {.name = "the second is missing",
         .scripts = {first, path("missing.scr").string(), last},
         .message = "cadhost: cannot read the script"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args{"--app", testAppFolder().string(), "--profile", profile().string()};
        for (const std::string& file : r.scripts)
            args.insert(args.end(), {"--script", file});
        std::string output;
        EXPECT_EQ(cadhost(args, output), r.exitStatus) << output;
        EXPECT_NE(output.find(r.message), std::string::npos) << output;
        for (const std::string drawing : {"first.kdw", "second.kdw", "last.kdw"}) {
            EXPECT_EQ(fs::exists(path(drawing)),
                      std::find(r.written.begin(), r.written.end(), drawing) != r.written.end())
                << drawing;
            fs::remove(path(drawing));
        }
    }
}
