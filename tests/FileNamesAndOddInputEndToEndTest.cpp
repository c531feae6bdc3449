#include "HostFixture.h"
#include "KobarDrawing.h"

#include "ap/AcApDocManager.h"
#include "ed/acedApplication.h"
#include "win/Utf8.h"

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool has(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What a link leads to; empty for what is no link.
std::string linkTarget(const fs::path& link)
{
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return error ? std::string() : target.string();
}

} // namespace

class FileNamesAndOddInputEndToEndTest : public HostFixture {
protected:
    // The example's drawing, as the example script makes it, copied to plan.kdw.
    void copyTheExampleToPlan()
    {
        std::string output;
        ASSERT_TRUE(runDemo(output)) << output;
        fs::copy_file(path("out/demo.kdw"), path("plan.kdw"));
    }
};

// German file and folder names are common: every road a file name takes into the host works.
TEST_F(FileNamesAndOddInputEndToEndTest, DrawingsAndScriptsWithGermanNamesSaveAndOpen)
{
    const fs::path folder = path("Straße");
    fs::create_directories(folder);
    const fs::path plan = folder / "Plan_ä.kdw";
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\n.save " + wide(plan) + L"\nSAVEAS\n" + wide(folder / "Übersicht") + L"\n"))
        << toUtf8(error());
    EXPECT_TRUE(fs::exists(folder / "Übersicht.kdw"));
    ASSERT_TRUE(run(L"CLOSE\nCLOSE\n.open " + wide(plan) + L"\nOPEN\n" + wide(folder / "Übersicht.kdw") + L"\n"))
        << toUtf8(error());
    stop();

    // From the command line: the drawing, and a script that starts with a byte order mark.
    const fs::path script = folder / "Skript_ö.scr";
    std::ofstream(script, std::ios::binary) << "\xEF\xBB\xBF" << "LINE\n0,0\n10,0\n\n.save\n";
    std::string output;
    ASSERT_EQ(cadhost({"--app", testAppFolder().string(), "--profile", profile().string(), "--script",
                       script.string(), plan.string()},
                      output),
              0)
        << output;
    EXPECT_TRUE(has(output, "Saved " + plan.string() + ".")) << output;
    ASSERT_EQ(cadhost({"dump", plan.string()}, output), 0) << output;
    EXPECT_TRUE(has(output, " AcDbCircle ") && has(output, " AcDbLine ")) << output;
}

// A FIFO would hold the reader until some writer came; a folder reads as nothing at all.
TEST_F(FileNamesAndOddInputEndToEndTest, OnlyRegularFilesAreReadAsDrawingsAndScripts)
{
    const fs::path fifo = path("pipe.kdw");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string output;
    EXPECT_EQ(cadhost({"dump", fifo.string()}, output), 1);
    EXPECT_TRUE(has(output, fifo.string() + " is not a regular file")) << output;
    EXPECT_EQ(cadhost({"--app", testAppFolder().string(), "--script", fifo.string()}, output), 1);
    EXPECT_TRUE(has(output, "cannot read the script: " + fifo.string() + " is not a regular file")) << output;
    EXPECT_EQ(cadhost({"--app", testAppFolder().string(), "--script", path("").string()}, output), 1);
    EXPECT_TRUE(has(output, "is a folder, not a file")) << output;

    start({}, fifo);
    EXPECT_TRUE(has(error(), wide(fifo) + L" is not a regular file")) << toUtf8(error());
}

// As a CAD host does, a save neither replaces a read-only drawing nor hides why it failed.
TEST_F(FileNamesAndOddInputEndToEndTest, ASaveRefusesReadOnlyDrawingsAndNamesWhatIsInTheWay)
{
    const fs::path plan = path("plan.kdw");
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\n.save " + wide(plan) + L"\n")) << toUtf8(error());
    const std::string saved = contentOf(plan);
    fs::permissions(plan, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A save that cannot write stops the script.
    EXPECT_FALSE(run(L"CIRCLE\n0,0\n8\nQSAVE\n"));
    EXPECT_EQ(error(), L"test:4: QSAVE did not write its file: " + wide(plan) + L" is read-only");
    EXPECT_TRUE(has(transcript(), L"the drawing was not saved; " + wide(plan) + L" is read-only")) << toUtf8(transcript());
    EXPECT_FALSE(run(L".save\n"));
    EXPECT_TRUE(has(error(), wide(plan) + L" is read-only")) << toUtf8(error());
    EXPECT_EQ(contentOf(plan), saved);
    EXPECT_FALSE(fs::exists(path("plan.bak")));
    stop();

    fs::create_directories(path("folder.kdw"));
    fs::create_directories(path("kept.bak"));
    start();
    EXPECT_FALSE(run(L"SAVEAS\n" + wide(path("folder.kdw")) + L"\n"));
    EXPECT_EQ(error(),
              L"test:1: SAVEAS did not write its file: " + wide(path("folder.kdw")) + L" is a folder, not a file");
    ASSERT_TRUE(run(L"SAVEAS\n" + wide(path("kept.kdw")) + L"\n")) << toUtf8(error());
    EXPECT_FALSE(run(L"QSAVE\n"));
    EXPECT_EQ(error(), L"test:1: QSAVE did not write its file: cannot keep the previous file as " +
                           wide(path("kept.bak")) + L": a folder of that name is in the way");
}

// Drawings are kept in this host's own format: a DWG or DXF name, which another CAD program would
// open as its own, is refused and the user told why; a name without an extension gets ours.
TEST_F(FileNamesAndOddInputEndToEndTest, NoDrawingIsWrittenUnderADwgOrDxfName)
{
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\n")) << toUtf8(error());
    const std::pair<const wchar_t*, const char*> refused[] = {
        {L"SAVEAS", "x.dxf"}, {L"SAVEAS", "y.DWG"}, {L"-WBLOCK", "z.dwg"}};
    for (const auto& [command, foreign] : refused) {
        const std::wstring refusal =
            wide(path(foreign)) + L" was not written: it names a DWG or DXF file, and drawings are kept as .kdw files.";
        EXPECT_FALSE(run(std::wstring(command) + L"\n" + wide(path(foreign)) + L"\n"));
        EXPECT_EQ(error(), L"test:1: " + std::wstring(command) + L" did not write its file: " + refusal);
        EXPECT_FALSE(fs::exists(path(foreign))) << foreign;
        EXPECT_TRUE(has(transcript(), refusal)) << foreign << "\n" << toUtf8(transcript());
    }
    EXPECT_FALSE(has(transcript(), L"Saved")) << toUtf8(transcript());

    ASSERT_TRUE(run(L"SAVEAS\n" + wide(path("x")) + L"\n")) << toUtf8(error());
    EXPECT_TRUE(has(transcript(), L"Saved " + wide(path("x.kdw")) + L".")) << toUtf8(transcript());
    stop();

    // A file of another program keeps being refused as no drawing of ours.
    std::ofstream(path("other.dxf"), std::ios::binary) << "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n";
    start({}, path("other.dxf"));
    EXPECT_TRUE(has(error(), L"not a drawing")) << toUtf8(error());
}

// SAVEAS asks before it replaces a file that no open drawing holds, in WBLOCK's words and with No
// as the default: Enter, No and Escape keep the file whole and the drawing its own name; Yes
// replaces it and keeps the old one as a backup. A drawing open in another window is never replaced,
// and a drawing saved under its own name is saved without a question.
TEST_F(FileNamesAndOddInputEndToEndTest, SaveAsAsksBeforeItReplacesAFile)
{
    const fs::path other = path("other.kdw");
    // A list kept under a drawing's file name, which the typed name "a" reaches.
    const fs::path listing = path("a.kdw");
    std::ofstream(listing, std::ios::binary) << "%PDF-1.4 a list";
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\nSAVEAS\n" + wide(other) + L"\n")) << toUtf8(error());
    stop();
    const std::string circle = contentOf(other);

    start();
    const std::wstring question = L"A drawing named \"" + wide(other) + L"\" already exists. Replace it? [Yes/No] <No>: ";
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nSAVEAS\n" + wide(other) + L"\n\nSAVEAS\n" + wide(other) + L"\nNo\nSAVEAS\n" +
                    wide(other) + L"\n*CANCEL*\nSAVEAS\n" + wide(path("a")) + L"\n\n"))
        << toUtf8(error());
    EXPECT_EQ(count(question), 3) << toUtf8(transcript());
    EXPECT_EQ(count(L"Nothing was saved."), 4) << toUtf8(transcript());
    EXPECT_EQ(contentOf(other), circle);
    EXPECT_EQ(contentOf(listing), "%PDF-1.4 a list");
    EXPECT_FALSE(fs::exists(path("other.bak")));
    EXPECT_FALSE(fs::exists(path("a.bak")));
    ASSERT_TRUE(run(L"SAVEAS\n*CANCEL*\n")) << toUtf8(error());
    EXPECT_TRUE(has(transcript(), L"Enter file name <Drawing1.kdw>: *CANCEL*")) << toUtf8(transcript());

    ASSERT_TRUE(run(L"SAVEAS\n" + wide(other) + L"\nYes\n")) << toUtf8(error());
    EXPECT_EQ(count(question), 4) << toUtf8(transcript());
    EXPECT_EQ(contentOf(path("other.bak")), circle);
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n8\nQSAVE\n")) << toUtf8(error());
    EXPECT_EQ(count(question), 4) << toUtf8(transcript());
    EXPECT_EQ(count(L"Saved " + wide(other) + L"."), 2) << toUtf8(transcript());
    stop();
    std::string dump;
    ASSERT_EQ(cadhost({"dump", other.string()}, dump), 0) << dump;
    EXPECT_TRUE(has(dump, " AcDbLine ")) << dump;

    // Open in another window, the drawing is neither saved over nor written over.
    start({}, other);
    const std::string saved = contentOf(other);
    const std::wstring refusal = wide(other) + L" is open in another window; it was not replaced.";
    EXPECT_FALSE(run(L"NEW\nSAVEAS\n" + wide(other) + L"\n"));
    EXPECT_EQ(error(), L"test:2: SAVEAS did not write its file: " + refusal);
    EXPECT_FALSE(run(L"-WBLOCK\n" + wide(other) + L"\n"));
    EXPECT_EQ(error(), L"test:1: -WBLOCK did not write its file: " + refusal);
    // Each command says it, and each script error repeats it.
    EXPECT_EQ(count(refusal), 4) << toUtf8(transcript());
    EXPECT_EQ(count(question), 0) << toUtf8(transcript());
    EXPECT_EQ(contentOf(other), saved);
}

namespace {

// Names, in the test's folder, that reach the drawing sub/other.kdw by another road than its own
// spelling: the name's case changed, a backslash between folder and file, a folder linked to sub, a
// second hard link. `shown` is the name a message gives the file: found as the host finds it, a
// link left as typed.
struct OtherSpelling {
    const wchar_t* typed;
    const char* shown;
};
const OtherSpelling kOtherSpellings[] = {
    {L"sub/OTHER", "sub/other.kdw"},
    {L"sub\\other", "sub/other.kdw"},
    {L"linked/other", "linked/other.kdw"},
    {L"twin", "twin.kdw"},
};

// The commands that write a drawing under a name they ask for, up to that name: SAVEAS, and QSAVE
// and CLOSE's save of a drawing never saved, which ask for one too.
const wchar_t* const kWritingCommands[] = {L"SAVEAS\n", L"QSAVE\n", L"CLOSE\nanswer yes\n", L"-WBLOCK\n"};

} // namespace

class OtherSpellingsEndToEndTest : public FileNamesAndOddInputEndToEndTest {
protected:
    // Drawing B, a circle, saved as sub/other.kdw, with sub reachable through the link "linked" and
    // the file through the hard link twin.kdw.
    void SetUp() override
    {
        FileNamesAndOddInputEndToEndTest::SetUp();
        fs::create_directories(path("sub"));
        fs::create_directory_symlink("sub", path("linked"));
        start();
        ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\nSAVEAS\n" + wide(other()) + L"\n")) << toUtf8(error());
        stop();
        fs::create_hard_link(other(), path("twin.kdw"));
        circle_ = contentOf(other());
    }

    fs::path other() const { return path("sub/other.kdw"); }
    std::wstring spelled(const OtherSpelling& spelling) const { return wide(path("")) + spelling.typed; }
    // The command writing under the spelling, with the answer to a question about replacing it.
    std::wstring script(const wchar_t* command, const OtherSpelling& spelling, const std::wstring& answer) const
    {
        return command + spelled(spelling) + L"\n" + answer;
    }
    const std::string& circle() const { return circle_; }

private:
    std::string circle_;
};

// A drawing open in one window is never replaced from another, whichever spelling leads a save or
// WBLOCK to its file, and nobody is asked whether to replace it.
TEST_F(OtherSpellingsEndToEndTest, ADrawingOpenInAnotherWindowIsNotReplacedUnderAnySpelling)
{
    for (const wchar_t* command : kWritingCommands)
        for (const OtherSpelling& spelling : kOtherSpellings) {
            const std::string trace = toUtf8(script(command, spelling, L""));
            SCOPED_TRACE(trace);
            start({}, other());
            ASSERT_TRUE(run(L".new\nLINE\n0,0\n10,0\n\n")) << toUtf8(error());
            AcApDocument* drawing = acDocManager->curDocument();
            const std::wstring name = drawing->fileName();
            const std::wstring refusal =
                wide(path(spelling.shown)) + L" is open in another window; it was not replaced.";
            EXPECT_FALSE(run(script(command, spelling, L"")));
            EXPECT_NE(error().find(L"did not write its file: " + refusal), std::wstring::npos) << toUtf8(error());
            EXPECT_EQ(count(L"\n" + refusal), 1) << toUtf8(transcript());
            EXPECT_EQ(count(L"already exists. Replace it?"), 0) << toUtf8(transcript());
            EXPECT_TRUE(contentOf(other()) == circle()) << "sub/other.kdw was written over";
            EXPECT_FALSE(fs::exists(path("sub/other.bak")));
            EXPECT_EQ(acDocManager->documentCount(), 2);
            EXPECT_EQ(acDocManager->curDocument(), drawing);
            EXPECT_EQ(drawing->fileName(), name);
        }
}

// Nor does WBLOCK write a drawing over its own file, whichever spelling leads it there.
TEST_F(OtherSpellingsEndToEndTest, WblockDoesNotWriteOverItsOwnFileUnderAnySpelling)
{
    for (const OtherSpelling& spelling : kOtherSpellings) {
        const std::string trace = toUtf8(script(L"-WBLOCK\n", spelling, L""));
        SCOPED_TRACE(trace);
        start({}, other());
        EXPECT_FALSE(run(script(L"-WBLOCK\n", spelling, L"")));
        EXPECT_EQ(error(), L"test:1: -WBLOCK did not write its file: The drawing cannot be written over its own file.");
        EXPECT_EQ(count(L"\nThe drawing cannot be written over its own file."), 1) << toUtf8(transcript());
        EXPECT_EQ(count(L"already exists. Replace it?"), 0) << toUtf8(transcript());
        EXPECT_TRUE(contentOf(other()) == circle()) << "sub/other.kdw was written over";
    }
}

// The same spellings of a file that no window holds lead to that file: the user is asked before it
// is replaced, and No keeps it.
TEST_F(OtherSpellingsEndToEndTest, AnotherSpellingOfAFileAsksBeforeItIsReplaced)
{
    for (const wchar_t* command : kWritingCommands)
        for (const OtherSpelling& spelling : kOtherSpellings) {
            const std::string trace = toUtf8(script(command, spelling, L"No\n"));
            SCOPED_TRACE(trace);
            start();
            const std::wstring name = acDocManager->curDocument()->fileName();
            ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\n")) << toUtf8(error());
            EXPECT_TRUE(run(script(command, spelling, L"No\n"))) << toUtf8(error());
            EXPECT_EQ(count(L"A drawing named \"" + wide(path(spelling.shown)) +
                            L"\" already exists. Replace it? [Yes/No] <No>: No"),
                      1)
                << toUtf8(transcript());
            EXPECT_TRUE(contentOf(other()) == circle()) << "sub/other.kdw was written over";
            EXPECT_FALSE(fs::exists(path("sub/other.bak")));
            EXPECT_EQ(acDocManager->documentCount(), 1);
            EXPECT_EQ(acDocManager->curDocument()->fileName(), name);
        }
}

// As a CAD host does, opening a drawing that is open already makes its window current and reads
// nothing, whichever spelling names its file: two windows never hold one file.
TEST_F(OtherSpellingsEndToEndTest, OpeningAnOpenDrawingUnderAnotherSpellingMakesItCurrent)
{
    for (const wchar_t* opening : {L".open ", L"OPEN\n"})
        for (const OtherSpelling& spelling : kOtherSpellings) {
            const std::wstring typed = opening + spelled(spelling) + L".kdw\n";
            SCOPED_TRACE(toUtf8(typed));
            start({}, other());
            AcApDocument* drawing = acDocManager->curDocument();
            ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\n.new\n" + typed)) << toUtf8(error());
            EXPECT_EQ(acDocManager->documentCount(), 2);
            EXPECT_EQ(acDocManager->curDocument(), drawing);
            EXPECT_TRUE(drawing->isModified()) << "the line drawn is still there, nothing was read";
        }
}

// A Windows name leads SAVEAS where it leads WBLOCK: a drive letter is a folder below the drive
// root, and an existing folder is found without regard to case.
TEST_F(FileNamesAndOddInputEndToEndTest, SaveAsAndWblockTakeAWindowsNameAlike)
{
    const fs::path plans = profile() / "drives" / "c" / "Plans";
    fs::create_directories(plans);
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\nSAVEAS\nC:\\plans\\saved\n-WBLOCK\nc:\\PLANS\\written\n*\n")) << toUtf8(error());
    EXPECT_TRUE(has(transcript(), L"Saved " + wide(plans / "saved.kdw") + L".")) << toUtf8(transcript());
    EXPECT_TRUE(has(transcript(), L"Wrote " + wide(plans / "written.kdw") + L".")) << toUtf8(transcript());
    EXPECT_TRUE(fs::is_regular_file(plans / "saved.kdw"));
    EXPECT_TRUE(fs::is_regular_file(plans / "written.kdw"));
}

// What an interrupted save leaves is cleared by the next one, and a link left in its place is not
// written through.
TEST_F(FileNamesAndOddInputEndToEndTest, ASaveClearsWhatAnInterruptedSaveLeft)
{
    const fs::path plan = path("plan.kdw");
    const fs::path elsewhere = path("elsewhere.txt");
    std::ofstream(elsewhere) << "not a drawing";
    fs::create_symlink(elsewhere, path("plan.kdw.tmp"));
    std::ofstream(path("plan.bak.new")) << "half a backup";
    start();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\n.save " + wide(plan) + L"\n.save\n")) << toUtf8(error());
    EXPECT_EQ(contentOf(elsewhere), "not a drawing");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("plan.kdw.tmp"))));
    EXPECT_FALSE(fs::exists(path("plan.bak.new")));
    EXPECT_EQ(contentOf(path("plan.bak")), contentOf(plan));
}

// An offset can carry a point past the largest number; such a point is refused as typed, and a
// drawing that spans more than the largest number still gives a picture of finite sizes.
TEST_F(FileNamesAndOddInputEndToEndTest, PointsStayFiniteAndFarDrawingsDraw)
{
    start();
    ASSERT_TRUE(run(L"LINE\n1e308,0\n@1e308,0\n-1.5e308,0\n1.5e308,0\n\n.save " + wide(path("far.kdw")) + L"\n.svg " +
                    wide(path("far.svg")) + L"\n"))
        << toUtf8(error());
    EXPECT_EQ(count(L"Point or option keyword required."), 1);
    std::string dump;
    ASSERT_EQ(cadhost({"dump", path("far.kdw").string()}, dump), 0) << dump;
    EXPECT_FALSE(has(dump, "inf")) << dump;
    const std::string svg = contentOf(path("far.svg"));
    EXPECT_TRUE(has(svg, "<polyline")) << svg;
    EXPECT_FALSE(has(svg, "nan") || has(svg, "inf")) << svg;
}

// A name that is a link, or a link to a link, leads each writer to the regular file at the end of
// its links, t/NAME: that file gets the new content, a drawing's backup lies beside it, and the
// links stay. A link that leads nowhere or to a folder stops the line, naming the link, and nothing
// is written.
TEST_F(FileNamesAndOddInputEndToEndTest, WritersWriteThroughLinksToARegularFileOnly)
{
    ASSERT_NO_FATAL_FAILURE(copyTheExampleToPlan());
    struct Writer {
        const char* name;
        std::string file;
        std::wstring script;
        // Run first, while the name is a link straight to t/NAME.
        std::wstring opening{};
        bool keepsBackup = false;
    };
    const Writer writers[] = {
        {.name = ".dump", .file = "link.dump", .script = L".dump " + wide(path("link.dump")) + L"\n"},
        {.name = ".svg", .file = "link.svg", .script = L".svg " + wide(path("link.svg")) + L"\n"},
        {.name = ".save",
         .file = "link.kdw",
         .script = L".save " + wide(path("link.kdw")) + L"\n",
         .keepsBackup = true},
        {.name = "SAVEAS answered yes",
         .file = "link.kdw",
         .script = L"SAVEAS\n" + wide(path("link.kdw")) + L"\nYes\n",
         .keepsBackup = true},
        {.name = "QSAVE of a drawing opened through the link",
         .file = "link.kdw",
         .script = L"LINE\n0,0\n10,10\n\nQSAVE\n",
         .opening = L".open " + wide(path("link.kdw")) + L"\n",
         .keepsBackup = true},
        {.name = "BVBS export", .file = "plan_Biegeliste.abs", .script = L"_ABSBENDINGLIST\ndialog 114\nok\n"},
    };
    using Links = std::vector<std::pair<std::string, std::string>>;
    struct NameKind {
        const char* name;
        // Each link, from the work folder, and what it leads to, for the writer's file name.
        Links (*links)(const std::string& file);
        bool refused = false;
    };
    const NameKind kinds[] = {
        {"a link",
         [](const std::string& file) {
             return Links{{file, "t/" + file}};
         }},
        {"a link to a link",
         [](const std::string& file) {
             return Links{{file, "u/" + file}, {"u/" + file, "../t/" + file}};
         }},
        {"a link that leads nowhere",
         [](const std::string& file) {
             return Links{{file, "t/missing"}};
         },
         true},
        {"a link to a folder",
         [](const std::string& file) {
             return Links{{file, "t"}};
         },
         true},
    };
    for (const Writer& writer : writers)
        for (const NameKind& kind : kinds) {
            SCOPED_TRACE(std::string(writer.name) + ", " + kind.name);
            const fs::path real = path("t/" + writer.file);
            const std::string backup = fs::path(writer.file).replace_extension(".bak").string();
            fs::create_directories(path("u"));
            fs::create_directories(path("t"));
            // A drawing where the writer opens it first, text elsewhere, which no write repeats.
            if (writer.opening.empty())
                std::ofstream(real, std::ios::binary) << "an older file";
            else
                fs::copy_file(path("plan.kdw"), real);
            const std::string old = contentOf(real);
            start({}, {}, application());
            ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("plan.kdw")) + L"\n")) << toUtf8(error());
            if (!writer.opening.empty()) {
                fs::create_symlink("t/" + writer.file, path(writer.file));
                ASSERT_TRUE(run(writer.opening)) << toUtf8(error());
                fs::remove(path(writer.file));
            }
            const auto links = kind.links(writer.file);
            for (const auto& [link, leadsTo] : links)
                fs::create_symlink(leadsTo, path(link));

            EXPECT_EQ(run(writer.script), !kind.refused) << toUtf8(error());
            for (const auto& [link, leadsTo] : links)
                EXPECT_EQ(linkTarget(path(link)), leadsTo) << link;
            if (kind.refused) {
                EXPECT_TRUE(has(error(), wide(path(writer.file)) + L" leads to ")) << toUtf8(error());
                EXPECT_TRUE(contentOf(real) == old) << "t/" << writer.file << " was written over";
            } else {
                EXPECT_FALSE(contentOf(real).empty() || contentOf(real) == old)
                    << "t/" << writer.file << " was not written";
            }
            const bool backedUp = writer.keepsBackup && !kind.refused;
            EXPECT_EQ(fs::exists(path("t/" + backup)), backedUp);
            if (backedUp) {
                EXPECT_TRUE(contentOf(path("t/" + backup)) == old) << "t/" << backup << " is not the previous file";
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(path(backup))));
            EXPECT_FALSE(fs::exists(path("t/missing")));
            for (const char* folder : {"", "t", "u"})
                for (const fs::directory_entry& entry : fs::directory_iterator(path(folder)))
                    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
            stop();
            for (const std::string& made : {writer.file, backup, std::string("t"), std::string("u")})
                fs::remove_all(path(made));
        }
}

// Each writer that replaces a file keeps who may read it: the permission bits the user gave the
// file and, as root may give any, its owner and group.
TEST_F(FileNamesAndOddInputEndToEndTest, WritersKeepThePermissionsOfTheFileTheyReplace)
{
    ASSERT_NO_FATAL_FAILURE(copyTheExampleToPlan());
    struct Writer {
        const char* name;
        std::string file;
        std::wstring script;
        // The writer's file is the drawing, opened first.
        bool opened = false;
    };
    const Writer writers[] = {
        {.name = ".dump", .file = "kept.dump", .script = L".dump " + wide(path("kept.dump")) + L"\n"},
        {.name = ".svg", .file = "kept.svg", .script = L".svg " + wide(path("kept.svg")) + L"\n"},
        {.name = ".save", .file = "kept.kdw", .script = L".save " + wide(path("kept.kdw")) + L"\n"},
        {.name = "SAVEAS answered yes",
         .file = "kept.kdw",
         .script = L"SAVEAS\n" + wide(path("kept.kdw")) + L"\nYes\n"},
        {.name = "QSAVE", .file = "kept.kdw", .script = L"LINE\n0,0\n10,10\n\nQSAVE\n", .opened = true},
        {.name = "BVBS export", .file = "plan_Biegeliste.abs", .script = L"_ABSBENDINGLIST\ndialog 114\nok\n"},
        {.name = "PDF export", .file = "plan_Biegeliste.pdf", .script = L"_BENDINGEXPORT\ndialog 111\nok\n"},
    };
    const bool root = ::geteuid() == 0;
    const uid_t otherUser = root ? 4343 : ::geteuid();
    const gid_t otherGroup = root ? 4242 : ::getegid();
    for (const Writer& writer : writers)
        for (const mode_t mode : {mode_t{0600}, mode_t{0640}}) {
            SCOPED_TRACE(std::string(writer.name) + ", mode " + std::to_string(mode));
            const fs::path file = path(writer.file);
            if (writer.opened)
                fs::copy_file(path("plan.kdw"), file);
            else
                std::ofstream(file, std::ios::binary) << "an older file";
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            ASSERT_EQ(::chown(file.c_str(), otherUser, otherGroup), 0);
            start({}, {}, application());
            const std::wstring drawing = wide(writer.opened ? file : path("plan.kdw"));
            ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + drawing + L"\n" + writer.script)) << toUtf8(error());
            struct stat status {};
            ASSERT_EQ(::stat(file.c_str(), &status), 0);
            EXPECT_NE(contentOf(file), "an older file");
            EXPECT_EQ(status.st_mode & 07777, mode);
            EXPECT_EQ(status.st_uid, otherUser);
            EXPECT_EQ(status.st_gid, otherGroup);
            stop();
            for (const fs::path& written : {file, fs::path(file).replace_extension(".bak")})
                fs::remove(written);
        }
}

// A name in double quotes keeps its blanks together, at every prompt and host line that takes a
// file name: the quotes are no part of it.
TEST_F(FileNamesAndOddInputEndToEndTest, AFileNameInDoubleQuotesIsTakenWithoutThem)
{
    const fs::path folder = path("Plans with blanks");
    fs::create_directories(folder);
    const auto quoted = [&](const std::string& name) { return L"\"" + wide(folder / name) + L"\""; };
    const auto exists = [&](const std::string& name) { return fs::is_regular_file(folder / name); };
    const auto isCurrent = [&](const std::string& name) {
        return fs::path(acDocManager->curDocument()->fileName()) == folder / name;
    };
    std::ofstream(folder / "my menu.cui") << "MenuGroup=QUOTED\n[Kobar]\nA line=_LINE\n";
    const std::wstring saved = L".save " + wide(folder / "saved plan.kdw") + L"\n.new\n";
    struct Prompt {
        const char* name;
        std::wstring script;
        std::function<bool()> done;
    };
    const Prompt prompts[] = {
        {".save", L".save " + quoted("new plan.kdw") + L"\n", [&] { return exists("new plan.kdw"); }},
        {"SAVEAS", L"SAVEAS\n" + quoted("new plan") + L"\n", [&] { return exists("new plan.kdw"); }},
        {".dump", L".dump " + quoted("new plan.dump") + L"\n", [&] { return exists("new plan.dump"); }},
        {".svg", L".svg " + quoted("new plan.svg") + L"\n", [&] { return exists("new plan.svg"); }},
        {".svg with a layout", L".svg " + quoted("new sheet.svg") + L" Layout1\n",
         [&] { return exists("new sheet.svg"); }},
        {"-WBLOCK", L"-WBLOCK\n" + quoted("new part") + L"\n*\n", [&] { return exists("new part.kdw"); }},
        {"OPEN", saved + L"OPEN\n" + quoted("saved plan.kdw") + L"\n", [&] { return isCurrent("saved plan.kdw"); }},
        {".open", saved + L".open " + quoted("saved plan.kdw") + L"\n", [&] { return isCurrent("saved plan.kdw"); }},
        {"-INSERT", saved + L"-INSERT\n" + quoted("saved plan") + L"\n0,0\n\n\n\n",
         [&] { return count(L"Cannot find a block") == 0 && count(L"Cannot read") == 0; }},
        {"CUILOAD", L"CUILOAD\n" + quoted("my menu.cui") + L"\n", [&] { return acedIsMenuGroupLoaded(L"QUOTED"); }},
        {".load", L".load \"KOBAR_HostTest\"\n", [&] { return count(L"KOBAR_HostTest.arx loaded.") == 1; }},
    };
    for (const Prompt& prompt : prompts) {
        SCOPED_TRACE(prompt.name);
        start();
        ASSERT_TRUE(run(L"CIRCLE\n0,0\n5\n" + prompt.script)) << toUtf8(error());
        EXPECT_TRUE(prompt.done()) << toUtf8(transcript());
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find('"'), std::string::npos) << entry.path();
        stop();
        for (const char* made : {"new plan.kdw", "new plan.dump", "new plan.svg", "new sheet.svg", "new part.kdw",
                                 "saved plan.kdw", "new plan.bak", "saved plan.bak"})
            fs::remove(folder / made);
    }
}

// A name that opens a quote and never closes it stops its line, at every prompt and host line that
// takes a file name, and nothing is written under a name with the quote in it.
TEST_F(FileNamesAndOddInputEndToEndTest, AFileNameWhoseClosingQuoteIsMissingStopsItsLine)
{
    const fs::path folder = path("Plans with blanks");
    fs::create_directories(folder);
    std::ofstream(folder / "my menu.cui") << "MenuGroup=QUOTED\n[Kobar]\nA line=_LINE\n";
    const std::wstring unclosed = L"\"" + wide(folder / "new plan");
    struct Line {
        const char* name;
        std::wstring script;
        // The name as the message gives it.
        std::wstring typed;
    };
    const Line lines[] = {
        {".save", L".save " + unclosed + L".kdw\n", unclosed + L".kdw"},
        {"SAVEAS", L"SAVEAS\n" + unclosed + L"\n", unclosed},
        {".dump", L".dump " + unclosed + L".dump\n", unclosed + L".dump"},
        {".svg with a layout", L".svg " + unclosed + L".svg Layout1\n", unclosed + L".svg Layout1"},
        {"-WBLOCK", L"-WBLOCK\n" + unclosed + L"\n*\n", unclosed},
        {"OPEN", L"OPEN\n" + unclosed + L".kdw\n", unclosed + L".kdw"},
        {".open", L".open " + unclosed + L".kdw\n", unclosed + L".kdw"},
        {"-INSERT", L"-INSERT\n" + unclosed + L"\n0,0\n\n\n\n", unclosed},
        {"CUILOAD", L"CUILOAD\n\"" + wide(folder / "my menu.cui") + L"\n", L"\"" + wide(folder / "my menu.cui")},
        {".load", L".load \"KOBAR_HostTest\n", L"\"KOBAR_HostTest"},
        {".unload", L".load KOBAR_HostTest\n.unload \"KOBAR_HostTest\n", L"\"KOBAR_HostTest"},
        {"answer file", L"answer file " + unclosed + L".kdw\n", unclosed + L".kdw"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        start();
        EXPECT_FALSE(run(L"CIRCLE\n0,0\n5\n" + line.script));
        const std::wstring problem = L"the closing double quote of the file name " + line.typed + L" is missing";
        EXPECT_EQ(error().substr(error().find(L": ") + 2), problem) << toUtf8(transcript());
        EXPECT_FALSE(acedIsMenuGroupLoaded(L"QUOTED"));
        stop();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename(), "my menu.cui");
        for (const fs::directory_entry& entry : fs::directory_iterator(path("")))
            EXPECT_EQ(entry.path().filename().string().find('"'), std::string::npos) << entry.path();
    }
}
