// What a script does with each kind of failure, on the example's drawing saved as plan.kdw with an
// older plan.bak beside it: a line whose command did not write its file, read its file or open its
// drawing, whatever kept it, whose dialog could not take a step, or whose answer nothing took stops
// the run there, naming its line, before a later line writes over what the user has; a command that
// memory ended lets the run go on, but not end well; an answer No or Cancel is the script's choice.
// Several scripts run as one run.
#include "FailingAllocations.h"
#include "FileSizeLimit.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/Utf8.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

    // The script run as plan.scr, with the allocation counted `failing` of those of at least
    // `smallest` bytes failing (none for 0), as cadhost runs it: its exit status.
    int runPlanScript(const std::wstring& script, long failing = 0, std::size_t smallest = 0)
    {
        EXPECT_TRUE(session_->queueScriptText(script, L"plan.scr")) << toUtf8(error());
        if (failing > 0)
            FailingAllocations::failFrom(failing, smallest);
        const bool ran = session_->run();
        FailingAllocations::stop();
        return ran ? 0 : 1;
    }

    // The allocations the script makes as plan.scr.
    long allocationsOf(const std::wstring& script)
    {
        EXPECT_TRUE(session_->queueScriptText(script, L"plan.scr")) << toUtf8(error());
        FailingAllocations::count();
        EXPECT_TRUE(session_->run()) << toUtf8(error());
        FailingAllocations::stop();
        return FailingAllocations::counted();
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
        // A file of a few words made first, where a folder is to go or a drawing to be read.
        std::string textFile{};
        // Links made first: each name and what it leads to.
        std::vector<std::pair<std::string, std::string>> links{};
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
        {.name = "Workbook export onto a loop of links",
         .links = {{"plan_Koordliste_1.xlsx", "loop.xlsx"}, {"loop.xlsx", "plan_Koordliste_1.xlsx"}},
         .script = L"_COORDEXPORT\npick 500,605\n",
         .message = L"plan.scr:1: COORDEXPORT did not write its file: " + wide(path("plan_Koordliste_1.xlsx")) +
                    L" leads through a loop of links"},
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
        {.name = "CLOSE of a changed drawing without an answer",
         .script = L"ERASE\nall\n\nCLOSE\n",
         .message = L"plan.scr:4: CLOSE ended without writing its file",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "A dialog block the BVBS export did not take",
         .script = L"_ABSBENDINGLIST\ndialog 111\nset 222 Stale block\nok\n_BENDINGEXPORT\ndialog 111\nok\n",
         .message = L"plan.scr:1: ABSBENDINGLIST ended without writing its file",
         .filesAsBefore = {"plan_Biegeliste.pdf"}},
        {.name = "A BVBS export whose dialog the script did not answer",
         .script = L"_ABSBENDINGLIST\n",
         .message = L"plan.scr:1: ABSBENDINGLIST ended without writing its file"},
        {.name = "A BVBS export of a drawing never saved",
         .script = L".select all\nCOPYCLIP\n.new\nPASTEORIG\n_ABSBENDINGLIST\ndialog 114\nok\n",
         .message = L"plan.scr:5: ABSBENDINGLIST did not write its file: Die Zeichnung ist noch nicht gespeichert. Die "
                    L"Liste wird neben der Zeichnung abgelegt: bitte speichern Sie die Zeichnung zuerst. (007/012)"},
        {.name = "A PDF export of a drawing without positions",
         .script = L".new\n_BENDINGEXPORT\n",
         .message = L"plan.scr:2: BENDINGEXPORT ended without writing its file"},
        {.name = "A batch plot whose plot folder cannot be made",
         .textFile = "plan_Plotdateien",
         .script = L"LAYOUT\nSet\nPlan\n_BATCHPLOTLAYOUT\ndialog 107\nok\n",
         .message = L"plan.scr:4: BATCHPLOTLAYOUT did not write its file: Der Unterordner für die Plotdateien kann "
                    L"nicht angelegt werden. (008/011)",
         .filesAsBefore = {"plan_Plotdateien"}},
        {.name = "A batch plot with no layout chosen",
         .script = L"LAYOUT\nSet\nPlan\n_BATCHPLOTLAYOUT\ndialog 107\nclick 342\nok\n",
         .message = L"plan.scr:4: BATCHPLOTLAYOUT did not write its file: Es ist kein Layout zum Plotten gewählt. "
                    L"(008/029)",
         .filesAsBefore = {"plan_Plotdateien"}},
        {.name = "OPEN of a misspelt name",
         .script = L".open " + other + L"\nOPEN\n" + wide(path("othr.kdw")) + L"\nERASE\nall\n\nQSAVE\n",
         .message = L"plan.scr:2: OPEN did not open its drawing: ",
         .filesAsBefore = {"other.kdw", "plan.kdw"}},
        {.name = "OPEN of a file that is no drawing",
         .textFile = "notes.kdw",
         .script = L".open " + other + L"\nOPEN\n" + wide(path("notes.kdw")) + L"\nERASE\nall\n\nQSAVE\n",
         .message = L"plan.scr:2: OPEN did not open its drawing: ",
         .filesAsBefore = {"other.kdw", "notes.kdw"}},
        {.name = "CUILOAD of a missing file",
         .script = L"ERASE\nall\n\nCUILOAD\n" + wide(path("nosuch.cui")) + L"\nQSAVE\n",
         .message = L"plan.scr:4: CUILOAD did not read its file: Unable to load customization file " +
                    wide(path("nosuch.cui")) + L": no such file",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "-INSERT of a missing drawing",
         .script = L"ERASE\nall\n\n-INSERT\nnopart\n0,0\n\n\n\nQSAVE\n",
         .message = L"plan.scr:4: -INSERT did not read its file: Cannot find a block or drawing named \"nopart\".",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "INSERT of a missing drawing, no point after it",
         .script = L"ERASE\nall\n\nINSERT\nnopart\nQSAVE\n",
         .message = L"plan.scr:4: INSERT did not read its file: Cannot find a block or drawing named \"nopart\".",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "-INSERT of a missing name with a dot, whose stem is a block",
         .script = L"CIRCLE\n0,0\n1\n-BLOCK\nA\n0,0\nlast\n\n\n-INSERT\nA.B\n0,0\n\n\n\nQSAVE\n",
         .message = L"plan.scr:10: -INSERT did not read its file: Cannot find a block or drawing named \"A.B\".",
         .filesAsBefore = {"plan.kdw", "plan.bak"}},
        {.name = "-INSERT of a file that is no drawing",
         .textFile = "notes.kdw",
         .script = L"ERASE\nall\n\n-INSERT\n" + wide(path("notes.kdw")) + L"\n0,0\n\n\n\nQSAVE\n",
         .message = L"plan.scr:4: -INSERT did not read its file: Cannot read \"" + wide(path("notes.kdw")) + L"\": ",
         .filesAsBefore = {"plan.kdw", "plan.bak", "notes.kdw"}},
        {.name = "A BVBS export cancelled",
         .script = L"_ABSBENDINGLIST\ndialog 114\ncancel\n",
         .goesOn = true,
         .exitStatus = 0},
        {.name = "A workbook export not let replace its file",
         .prepare = L"_COORDEXPORT\npick 500,605\nanswer ok\n",
         .script = L"_COORDEXPORT\npick 500,605\nanswer no\n",
         .goesOn = true,
         .exitStatus = 0,
         .filesAsBefore = {"plan_Koordliste_1.xlsx"}},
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
        if (!c.textFile.empty())
            std::ofstream(path(c.textFile), std::ios::binary) << "a few words";
        for (const auto& [link, leadsTo] : c.links)
            fs::create_symlink(leadsTo, path(link));
        const auto before = snapshot(c.filesAsBefore);
        EXPECT_EQ(runPlanScript(c.script + line, c.failingAllocation > 0 ? 1 : 0, c.failingAllocation), c.exitStatus)
            << toUtf8(error());
        EXPECT_EQ(error().substr(0, c.message.size()), c.message);
        EXPECT_EQ(c.message.empty(), error().empty()) << toUtf8(error());
        EXPECT_EQ(count(L"Command: LINE") > 0, c.goesOn) << toUtf8(transcript());
        EXPECT_TRUE(snapshot(c.filesAsBefore) == before) << "a file was written over";
        stop();
        for (const char* written : {"plan_Biegeliste.abs", "plan_Biegeliste.pdf", "plan_Koordliste_1.xlsx", "nodir",
                                    "plan_Plotdateien", "notes.kdw", "loop.xlsx"})
            fs::remove_all(path(written));
    }
}

// One allocation failing at points spread over a line whose work is a file or a drawing, each of the
// first where it sets out, then through the rest: wherever it fails, the line either did its work
// or stops the run there, before the next line builds on what it did not do.
TEST_F(ScriptFailuresEndToEndTest, ALineThatMemoryKeptFromItsWorkStopsTheRun)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const std::wstring line = L"LINE\n0,0\n10,10\n\n";
    const fs::path exported = path("plan_Biegeliste.abs");
    const fs::path other = path("other.kdw");
    struct Work {
        const char* name;
        std::wstring script;
        std::function<bool()> done;
    };
    const Work works[] = {
        {"a BVBS export", L"_ABSBENDINGLIST\ndialog 114\nok\n", [&] { return fs::exists(exported); }},
        {"OPEN", L"OPEN\n" + wide(other) + L"\n",
         [&] { return fs::path(acDocManager->curDocument()->fileName()) == other; }},
    };
    constexpr long kEveryOneOfTheFirst = 16;
    constexpr long kSpreadOverTheRest = 32;
    for (const Work& work : works) {
        SCOPED_TRACE(work.name);
        ASSERT_NO_FATAL_FAILURE(openPlan());
        const long total = allocationsOf(work.script);
        ASSERT_TRUE(work.done());
        stop();
        fs::remove(exported);
        for (long at : FailingAllocations::pointsToFail(total, kEveryOneOfTheFirst, kSpreadOverTheRest)) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            ASSERT_NO_FATAL_FAILURE(openPlan());
            const int exitStatus = runPlanScript(work.script + line, at);
            if (!work.done()) {
                EXPECT_EQ(exitStatus, 1);
                EXPECT_EQ(count(L"Command: LINE"), 0) << toUtf8(error());
            }
            stop();
            fs::remove(exported);
        }
    }
}

// A line that memory ends once its work is done (its file written and put in place, its module
// loaded and set up for the drawing) is not said to be undone, and the work stays: a host line, at
// its confirmation or as the drawing takes the saved file's name, stops the run saying that its work
// was done; a command says so at the run's end. The line's allocations fail one at a time from its
// last back to the first that keeps it from its work, which stops the run as before.
TEST_F(ScriptFailuresEndToEndTest, ALineThatRanShortAfterItsWorkSaysThatItWasDone)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    // The line after: it changes nothing, and runs only when the run goes on.
    const std::wstring after = L".clock 2024-03-05 14:30:00";
    const fs::path saved = path("saved.kdw");
    const std::wstring module = L"KOBAR_InfoUI";
    std::string savedWhole;
    struct Work {
        const char* name;
        std::wstring line;
        // Whether the work is there, and works, as with memory enough.
        std::function<bool()> done;
        // Puts the session back as it was before the line, with memory enough.
        std::wstring undo;
        // What the run says when memory runs short after the work, and in the line's last allocation
        // before it.
        std::wstring shortAfter;
        std::wstring shortBefore;
        // A command that memory ended lets the run go on.
        bool goesOn = false;
        // The drawing takes the saved file's name.
        bool names = false;
    };
    const auto savedAsAfore = [&] { return fs::exists(saved) && contentOf(saved) == savedWhole; };
    const std::wstring saveBack = L".save " + wide(path("plan.kdw")) + L"\n";
    const Work works[] = {
        {.name = ".save FILE",
         .line = L".save " + wide(saved),
         .done = savedAsAfore,
         .undo = saveBack,
         .shortAfter = L"out of memory: \".save " + wide(saved) + L"\" was ended after its work was done",
         .shortBefore = L"out of memory: \".save " + wide(saved) + L"\" was not run",
         .names = true},
        {.name = "SAVEAS",
         .line = L"SAVEAS\n" + wide(saved),
         .done = savedAsAfore,
         .undo = saveBack,
         .shortAfter = L"out of memory: SAVEAS was ended after its work was done",
         .shortBefore = L"out of memory: SAVEAS was ended before it wrote its file",
         .goesOn = true,
         .names = true},
        {.name = ".load MODULE",
         .line = L".load " + module,
         .done =
             [&] {
                 const std::vector<std::wstring> loaded = acrxDynamicLinker->loadedModules();
                 return std::find(loaded.begin(), loaded.end(), module + L".arx") != loaded.end() &&
                        run(L"_BONDLENGTH\ndialog 114\nok\n");
             },
         .undo = L".unload " + module + L"\n",
         .shortAfter = L"out of memory: \".load " + module + L"\" was ended after its work was done",
         .shortBefore = L"out of memory: \".load " + module + L"\" was not run"},
    };
    ASSERT_NO_FATAL_FAILURE(openPlan());
    ASSERT_TRUE(run(after + L"\n")) << toUtf8(error());
    for (const Work& work : works) {
        SCOPED_TRACE(work.name);
        const auto putBack = [&] {
            EXPECT_TRUE(run(work.undo)) << toUtf8(error());
            fs::remove(saved);
        };
        // Once before, so that the run counted is no first one (a module mapped for the first time).
        ASSERT_TRUE(run(work.line + L"\n")) << toUtf8(error());
        putBack();
        const long total = allocationsOf(work.line + L"\n");
        savedWhole = contentOf(saved);
        ASSERT_TRUE(work.done());
        putBack();
        int endedAfterTheWork = 0;
        // Where a save ran short after its file was in place: before or after the drawing took its name.
        bool unnamed = false;
        bool named = false;
        for (long at = total; at > 0; --at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            const int wentOn = count(L"Command: " + after);
            const int exitStatus = runPlanScript(work.line + L"\n" + after + L"\n", at);
            const std::wstring said = error();
            const bool ranAfter = count(L"Command: " + after) > wentOn;
            const bool tookTheName = fs::path(acDocManager->curDocument()->fileName()) == saved;
            if (!work.done()) {
                EXPECT_EQ(exitStatus, 1);
                EXPECT_EQ(said, L"plan.scr:1: " + work.shortBefore);
                EXPECT_FALSE(ranAfter);
                break;
            }
            if (exitStatus == 1) {
                ++endedAfterTheWork;
                (tookTheName ? named : unnamed) = true;
                EXPECT_EQ(said, L"plan.scr:1: " + work.shortAfter);
                EXPECT_EQ(ranAfter, work.goesOn);
            }
            putBack();
        }
        EXPECT_GT(endedAfterTheWork, 0);
        if (work.names) {
            EXPECT_TRUE(named) << "no shortage at the confirmation";
            EXPECT_TRUE(unnamed) << "no shortage as the drawing took the saved file's name";
        }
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

// A workbook that would grow past the file-size limit fails as on a full disk, with the system's
// own reason, whichever file the spreadsheet library was writing when it met the limit.
TEST_F(ScriptFailuresEndToEndTest, AWorkbookPastTheFileSizeLimitSaysTheSystemsReason)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    ASSERT_NO_FATAL_FAILURE(openPlan());
    constexpr std::size_t kSmallerThanAWorkbook = 1024;
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    int status = 0;
    {
        const FileSizeLimit limit(kSmallerThanAWorkbook);
        status = runPlanScript(L"_COORDEXPORT\npick 500,605\n");
    }
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error(), L"plan.scr:1: COORDEXPORT did not write its file: cannot write the workbook: File too large");
    EXPECT_FALSE(fs::exists(path("plan_Koordliste_1.xlsx")));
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
