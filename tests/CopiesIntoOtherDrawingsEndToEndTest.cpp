// Objects copied into another drawing as a user copies them: COPYCLIP and a paste, WBLOCK of a
// selection kept in the drawing or of the whole drawing, INSERT of the drawing. The drawing copied
// from stays as it was, down to the record that ties a dimension to its drawing space, and the
// host reports no change of it while the copy runs; the copied dimension names no drawing space of
// the drawing it came from.
#include "DumpDifference.h"
#include "HostFixture.h"
#include "KobarDrawing.h"

#include "db/ObjectAssertions.h"
#include "win/Utf8.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A program dimension style made current, a drawing space of 1:50 over (0,0)-(20000,10000) made
// active, and a dimension drawn in it.
constexpr const wchar_t* kDimensionInADrawingSpace =
    L"_DIMSET\ndialog 111\ndialog 112\nset 240 KB\nok\nclick 252\nclick 250\nok\ndialog 110\nok\n"
    L"PLINE\n0,0\n20000,0\n20000,10000\n0,10000\n\n"
    L"_DRAWSPACE\n10000,0\n\n\ndialog 110\nchoose 207 1 : 50\nclick 209\nok\n_SETDRAWSPACE\n10000,0\n"
    L"DIMLINEAR\n2000,2000\n6000,2000\n4000,1500\n";

// The handle of the drawing space that each dimension's record names, in dump order: the first
// text of the record after its version.
std::vector<std::string> spacesOfDimensions(const std::string& dump)
{
    std::vector<std::string> spaces;
    std::istringstream lines(dump);
    bool inRecord = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "  String \"Version 2.0\"") {
            inRecord = true;
        } else if (inRecord && line.rfind("  String \"", 0) == 0) {
            spaces.push_back(line.substr(10, line.size() - 11));
            inRecord = false;
        }
    }
    return spaces;
}

// The handle of the first object of the class in the dump.
std::string handleInDumpOfFirst(const std::string& dump, const std::string& className)
{
    const size_t at = dump.find(" " + className + " owner ");
    if (at == std::string::npos)
        return {};
    const size_t start = dump.rfind("OBJECT ", at) + 7;
    return dump.substr(start, at - start);
}

class CopiesIntoOtherDrawingsEndToEndTest : public HostFixture {
protected:
    // Opens the source, runs the copying there and closes it, then brings up the copy. The source
    // is as it was, no change of it was reported and CLOSE asked nothing; the source's dump is in
    // before.dump and the copy's in copy.dump.
    void expectSourceAsItWas(const std::wstring& source, const std::wstring& copying, const std::wstring& copied)
    {
        std::filesystem::remove(path("copy.kdw"));
        start({}, {}, application());
        const int reported = objectAssertionCount();
        ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + source + L"\n.dump " + wide(path("before.dump")) + L"\n" +
                        copying + L".dump " + wide(path("after.dump")) + L"\nCLOSE\n" + copied + L".dump " +
                        wide(path("copy.dump")) + L"\n"))
            << toUtf8(error());
        EXPECT_EQ(objectAssertionCount(), reported);
        EXPECT_EQ(count(L"Save changes to"), 0) << toUtf8(transcript());
        EXPECT_EQ(firstDifference(contentOf(path("before.dump")), contentOf(path("after.dump"))), "");
    }
};

TEST_F(CopiesIntoOtherDrawingsEndToEndTest, ADimensionCopiedOutOfItsDrawingSpaceLeavesItsDrawingAsItWas)
{
    std::string problem;
    ASSERT_TRUE(prepareApplication(problem)) << problem;
    // The template of the program dimension styles.
    std::filesystem::copy(buildDir() / "app" / "Dimstyle", application() / "Dimstyle");
    const std::wstring source = wide(path("source.kdw"));
    const std::wstring copy = wide(path("copy"));
    start({}, {}, application());
    ASSERT_TRUE(run(fromUtf8(kKobarModules) + kDimensionInADrawingSpace + L".save " + source + L"\n"))
        << toUtf8(error());

    const struct {
        const char* name;
        // Run in the drawing copied from, which is closed then.
        std::wstring copying;
        // Brings up the copy.
        std::wstring copied;
        // The drawing space that the copy's dimension names by its record: none ("0"), or no record
        // at all where the drawing that takes the copy has a plain style of the dimension's style's name.
        std::vector<std::string> copiedSpaces;
    } cases[] = {
        {"COPYCLIP and a paste", L".select all\nCOPYCLIP\n", L".new\nPASTECLIP\n0,0\n", {"0"}},
        {"WBLOCK of a selection, retained",
         L"-WBLOCK\n" + copy + L"\n\n0,0\ncrossing -100,-100 21000,11000\n\nRetain\n",
         L".open " + copy + L".kdw\n",
         {"0"}},
        {"WBLOCK of the whole drawing", L"-WBLOCK\n" + copy + L"\n*\n", L".open " + copy + L".kdw\n", {"0"}},
        {"INSERT of the drawing", L"", L".new\n-INSERT\n" + source + L"\n0,0\n\n\n\n", {"0"}},
        {"INSERT of the drawing where its style is a plain one",
         L"",
         L".new\n-DIMSTYLE\nSave\nKB\n-INSERT\n" + source + L"\n0,0\n\n\n\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSourceAsItWas(source, c.copying, c.copied);
        if (HasFatalFailure())
            return;
        const std::string before = contentOf(path("before.dump"));
        const std::string space = handleInDumpOfFirst(before, "QZTRDrawSpace");
        ASSERT_FALSE(space.empty());
        EXPECT_EQ(spacesOfDimensions(before), std::vector<std::string>{space});
        EXPECT_EQ(spacesOfDimensions(contentOf(path("copy.dump"))), c.copiedSpaces);
    }
}

// Every kind of Kobar's objects, each copied by every way there is into another drawing: no
// module's notice of the copy writes the drawing copied from.
TEST_F(CopiesIntoOtherDrawingsEndToEndTest, EveryKindCopiedLeavesItsDrawingAsItWas)
{
    std::string output;
    ASSERT_TRUE(runDemo(output)) << output;
    const std::wstring source = wide(path("every.kdw"));
    const std::wstring copy = wide(path("copy"));
    start({}, {}, application());
    ASSERT_TRUE(run(fromUtf8(kKobarModules) + L".open " + wide(path("out/demo.kdw")) + L"\n" +
                    fromUtf8(kMoreKobarKinds) + L"SAVEAS\n" + source + L"\n"))
        << toUtf8(error());

    const struct {
        const char* name;
        std::wstring copying;
        std::wstring copied;
    } cases[] = {
        {"COPYCLIP and a paste", L".select all\nCOPYCLIP\n", L".new\nPASTECLIP\n0,0\n"},
        {"WBLOCK of everything, retained", L"-WBLOCK\n" + copy + L"\n\n0,0\nall\n\nRetain\n",
         L".open " + copy + L".kdw\n"},
        {"WBLOCK of the whole drawing", L"-WBLOCK\n" + copy + L"\n*\n", L".open " + copy + L".kdw\n"},
        {"INSERT of the drawing", L"", L".new\n-INSERT\n" + source + L"\n0,0\n\n\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectSourceAsItWas(source, c.copying, c.copied);
    }
}

} // namespace
