// Drawing names as a user types them: a name that does not end in .kdw names NAME.kdw, whatever
// dots it holds, at every command and script line that writes or reads a drawing by name. A file of
// exactly the name typed is still read where there is no NAME.kdw, DWG and DXF names stay refused
// for writing and readable as the installation's own drawings, and a name that reaches no file
// stops the script.
#include "HostFixture.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "win/Utf8.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

class DrawingNamesEndToEndTest : public HostFixture {
protected:
    // A name of the work folder as the script types it, in double quotes for the blanks it may hold.
    std::wstring typed(const std::string& name) const { return L"\"" + wide(path(name)) + L"\""; }

    // How many entities of the class the current drawing holds, in any block.
    int entitiesOf(const std::string& className)
    {
        const fs::path file = path("count.dump");
        EXPECT_TRUE(run(L".dump " + wide(file) + L"\n")) << toUtf8(error());
        return occurrences(contentOf(file), " " + className + " owner");
    }

    static std::wstring currentFile() { return acDocManager->curDocument()->fileName(); }

    static bool hasBlock(const std::wstring& name)
    {
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
        return table.openStatus() == Acad::eOk && table->has(name.c_str());
    }

    // A drawing of the entity saved as the file of exactly that name, as drawings written by older
    // versions of the host may be named.
    void saveDrawingAs(const std::string& file, const std::wstring& entity)
    {
        fs::create_directories(path(file).parent_path());
        start();
        ASSERT_TRUE(run(entity + L".save " + typed("made.kdw") + L"\n")) << toUtf8(error());
        stop();
        fs::rename(path("made.kdw"), path(file));
    }
};

namespace {

constexpr const wchar_t* kCircle = L"CIRCLE\n0,0\n5\n";
constexpr const wchar_t* kLine = L"LINE\n0,0\n10,0\n\n";

} // namespace

// Each command and line that writes a drawing under a typed name writes NAME.kdw, and the drawing
// reopens under the name typed; a DWG or DXF name is refused and nothing is written.
TEST_F(DrawingNamesEndToEndTest, ATypedNameWithADotWritesItsKdwFile)
{
    fs::create_directories(path("my plans"));
    std::ofstream(path("list.pdf"), std::ios::binary) << "%PDF-1.4 a list";
    struct Writing {
        const char* name;
        // The command up to the name, and what it asks after it.
        std::wstring command;
        std::string typed;
        std::wstring after{};
        // The file written; none where the name is refused.
        std::string file{};
    };
    const Writing writings[] = {
        {.name = "SAVEAS", .command = L"SAVEAS", .typed = "plan.v2", .file = "plan.v2.kdw"},
        {.name = "SAVEAS into a folder with a blank",
         .command = L"SAVEAS",
         .typed = "my plans/plan.v2",
         .file = "my plans/plan.v2.kdw"},
        {.name = "SAVEAS of a name ending in the extension",
         .command = L"SAVEAS",
         .typed = "Upper.KDW",
         .file = "Upper.KDW"},
        {.name = "SAVEAS of the name of another program's file",
         .command = L"SAVEAS",
         .typed = "list.pdf",
         .file = "list.pdf.kdw"},
        {.name = "QSAVE of a drawing never saved", .command = L"QSAVE", .typed = "quick.v2", .file = "quick.v2.kdw"},
        {.name = "CLOSE's save of a drawing never saved",
         .command = L"CLOSE\nanswer yes",
         .typed = "closed.v2",
         .file = "closed.v2.kdw"},
        {.name = "-WBLOCK", .command = L"-WBLOCK", .typed = "detail.v3", .after = L"*\n", .file = "detail.v3.kdw"},
        {.name = "-WBLOCK of the block named as the file",
         .command = L"-BLOCK\ndetail.v5\n0,0\nlast\n\nRetain\n-WBLOCK",
         .typed = "detail.v5",
         .after = L"=\n",
         .file = "detail.v5.kdw"},
        {.name = "WBLOCK", .command = L"WBLOCK", .typed = "detail.v4", .after = L"*\n", .file = "detail.v4.kdw"},
        {.name = ".save", .command = L".save", .typed = "saved.v2", .file = "saved.v2.kdw"},
        {.name = "SAVEAS of a DWG name", .command = L"SAVEAS", .typed = "plan.v2.dwg"},
        {.name = "-WBLOCK of a DXF name", .command = L"-WBLOCK", .typed = "detail.v3.DXF", .after = L"*\n"},
    };
    for (const Writing& writing : writings) {
        SCOPED_TRACE(writing.name);
        start();
        ASSERT_TRUE(run(kCircle)) << toUtf8(error());
        const std::string asTyped = contentOf(path(writing.typed));
        const std::wstring separator = writing.command.starts_with(L".") ? L" " : L"\n";
        const bool wrote = run(writing.command + separator + typed(writing.typed) + L"\n" + writing.after);
        stop();
        if (writing.file.empty()) {
            EXPECT_FALSE(wrote);
            EXPECT_EQ(error(),
                      L"test:1: " + writing.command + L" did not write its file: " + wide(path(writing.typed)) +
                          L" was not written: it names a DWG or DXF file, and drawings are kept as .kdw files.");
            EXPECT_FALSE(fs::exists(path(writing.typed)));
            EXPECT_FALSE(fs::exists(path(writing.typed + ".kdw")));
            continue;
        }
        EXPECT_TRUE(wrote) << toUtf8(error());
        EXPECT_TRUE(fs::is_regular_file(path(writing.file)));
        if (writing.file != writing.typed) {
            EXPECT_EQ(contentOf(path(writing.typed)), asTyped) << "the file of exactly the name typed was written";
        }

        start();
        ASSERT_TRUE(run(L"OPEN\n" + typed(writing.typed) + L"\n")) << toUtf8(error());
        EXPECT_EQ(currentFile(), wide(path(writing.file)));
        EXPECT_EQ(entitiesOf("AcDbCircle"), 1);
    }
}

// Each command and line that reads a drawing under a typed name reads NAME.kdw, beside the drawing
// too, else a file of exactly the name typed; the block INSERT makes is named after the drawing.
TEST_F(DrawingNamesEndToEndTest, ATypedNameWithADotReadsItsKdwFile)
{
    for (const char* file : {"parts/detail.v2.kdw", "my parts/detail.v2.kdw", "site/detail.v2.kdw", "old/oldplan",
                             "twin/part.v2.kdw", "lib/symbol.dwg"})
        ASSERT_NO_FATAL_FAILURE(saveDrawingAs(file, kCircle));
    ASSERT_NO_FATAL_FAILURE(saveDrawingAs("twin/part.v2", kLine));
    ASSERT_NO_FATAL_FAILURE(saveDrawingAs("site/plan.kdw", L""));
    const std::wstring placed = L"\n0,0\n\n\n\n";
    struct Reading {
        const char* name;
        std::wstring script{};
        // The drawing the session starts with, as named on cadhost's command line.
        std::string startWith{};
        // The current drawing's file after the script (OPEN), or the block it makes (INSERT).
        std::string opened{};
        std::wstring block{};
    };
    const Reading readings[] = {
        {.name = "-INSERT of a folder's drawing",
         .script = L"-INSERT\n" + typed("parts/detail.v2") + placed,
         .block = L"detail.v2"},
        {.name = "-INSERT from a folder with a blank",
         .script = L"-INSERT\n" + typed("my parts/detail.v2") + placed,
         .block = L"detail.v2"},
        {.name = "-INSERT of a drawing beside the drawing",
         .script = L".open " + typed("site/plan.kdw") + L"\n-INSERT\ndetail.v2" + placed,
         .block = L"detail.v2"},
        {.name = "INSERT", .script = L"INSERT\n" + typed("parts/detail.v2") + placed, .block = L"detail.v2"},
        {.name = "OPEN", .script = L"OPEN\n" + typed("parts/detail.v2") + L"\n", .opened = "parts/detail.v2.kdw"},
        {.name = ".open", .script = L".open " + typed("parts/detail.v2") + L"\n", .opened = "parts/detail.v2.kdw"},
        {.name = "the drawing on cadhost's command line",
         .startWith = "parts/detail.v2",
         .opened = "parts/detail.v2.kdw"},
        {.name = "-INSERT where a file of exactly the name is there too",
         .script = L"-INSERT\n" + typed("twin/part.v2") + placed,
         .block = L"part.v2"},
        {.name = "OPEN where a file of exactly the name is there too",
         .script = L"OPEN\n" + typed("twin/part.v2") + L"\n",
         .opened = "twin/part.v2.kdw"},
        {.name = "-INSERT of a file of exactly the name typed",
         .script = L"-INSERT\n" + typed("old/oldplan") + placed,
         .block = L"oldplan"},
        {.name = "OPEN of a file of exactly the name typed",
         .script = L"OPEN\n" + typed("old/oldplan") + L"\n",
         .opened = "old/oldplan"},
        {.name = ".open of a file of exactly the name typed",
         .script = L".open " + typed("old/oldplan") + L"\n",
         .opened = "old/oldplan"},
        {.name = "-INSERT of an installation's DWG-named drawing",
         .script = L"-INSERT\n" + typed("lib/symbol.dwg") + placed,
         .block = L"symbol.dwg"},
        {.name = "OPEN of an installation's DWG-named drawing",
         .script = L"OPEN\n" + typed("lib/symbol.dwg") + L"\n",
         .opened = "lib/symbol.dwg"},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.name);
        start({}, reading.startWith.empty() ? fs::path() : path(reading.startWith));
        EXPECT_TRUE(error().empty()) << toUtf8(error());
        EXPECT_TRUE(run(reading.script)) << toUtf8(error());
        if (!reading.opened.empty()) {
            EXPECT_EQ(currentFile(), wide(path(reading.opened)));
        }
        if (!reading.block.empty()) {
            EXPECT_TRUE(hasBlock(reading.block)) << toUtf8(transcript());
        }
        EXPECT_EQ(entitiesOf("AcDbCircle"), 1);
        EXPECT_EQ(entitiesOf("AcDbLine"), 0) << "the file of exactly the name typed was read";
        stop();
    }
}

// A name that reaches neither NAME.kdw nor a file of exactly that name stops the script at its line,
// and the message names the file looked for.
TEST_F(DrawingNamesEndToEndTest, ATypedNameThatReachesNoDrawingStopsTheScript)
{
    ASSERT_NO_FATAL_FAILURE(saveDrawingAs("parts/detail.v2.kdw", kCircle));
    const std::wstring missing = wide(path("parts/missing.v2"));
    struct Missing {
        const char* name;
        std::wstring script;
        std::wstring message;
    };
    const Missing cases[] = {
        {"-INSERT", L"-INSERT\n" + typed("parts/missing.v2") + L"\n0,0\n\n\n\n",
         L"test:1: -INSERT did not read its file: Cannot find a block or drawing named \"" + missing + L"\"."},
        {"INSERT", L"INSERT\n" + typed("parts/missing.v2") + L"\n0,0\n\n\n\n",
         L"test:1: INSERT did not read its file: Cannot find a block or drawing named \"" + missing + L"\"."},
        {"OPEN", L"OPEN\n" + typed("parts/missing.v2") + L"\n",
         L"test:1: OPEN did not open its drawing: no such file: " + missing + L".kdw"},
        {".open", L".open " + typed("parts/missing.v2") + L"\n", L"test:1: no such file: " + missing + L".kdw"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        EXPECT_FALSE(run(c.script + kLine));
        EXPECT_EQ(error(), c.message);
        EXPECT_EQ(count(L"Command: LINE"), 0) << toUtf8(transcript());
        stop();
    }

    start({}, path("parts/missing.v2"));
    EXPECT_EQ(error(), L"no such file: " + missing + L".kdw");
}
