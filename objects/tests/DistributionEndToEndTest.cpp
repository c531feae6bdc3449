// Distributions as a user meets them: each kind moved, turned, mirrored and stretched by the
// host's commands, copied and erased with its position and brought back by U, saved and opened
// again, and relinked by the repair pass.
#include "ObjectsSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kKinds[] = {L"Line", L"Edge", L"ArcEdge", L"Grid", L"Section", L"ArcSection", L"Single"};

class DistributionEndToEndTest : public ObjectsSessionTest {
protected:
    struct Made {
        std::wstring shape;
        std::wstring distribution;
    };

    // A distribution of the kind from the point, on a bar shape of its own.
    Made make(const std::wstring& kind, const std::wstring& at)
    {
        EXPECT_TRUE(run(L"TESTDISTRIBUTION\n" + kind + L"\n" + at + L"\n")) << session->error();
        return {after(L"Shape ").substr(0, after(L"Shape ").find(L' ')),
                after(L"Distribution ").substr(0, after(L"Distribution ").find(L' '))};
    }

    // What the test command tells of the distribution, after its class and handle.
    std::wstring show(const std::wstring& distribution)
    {
        EXPECT_TRUE(run(L"TESTSHOWDISTRIBUTION\n" + distribution + L"\n")) << session->error();
        return after(L" " + distribution + L": ");
    }

    // The id a handle names in the working drawing; null when it names none.
    static AcDbObjectId idOf(const std::wstring& handle)
    {
        AcDbHandle value;
        AcDbObjectId id;
        if (AcDbHandle::fromText(handle.c_str(), value))
            acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(id, false, value);
        return id;
    }

    std::wstring listed(const std::wstring& shape)
    {
        EXPECT_TRUE(run(L"TESTLISTEDDISTRIBUTIONS\nhandle " + shape + L"\n")) << session->error();
        return after(L"Distributions of " + shape + L":");
    }

    // The grip points of a shown line, each rounded to 0.01, sorted: a mirrored arc swaps its ends.
    static std::vector<std::pair<long, long>> grips(const std::wstring& shown, const AcGeMatrix3d& by = {})
    {
        const size_t from = shown.find(L"grips ") + 6;
        std::wistringstream in(shown.substr(from, shown.find(L", drawn", from) - from));
        std::vector<std::pair<long, long>> points;
        std::wstring point;
        while (in >> point) {
            const size_t comma = point.find(L',');
            if (comma == std::wstring::npos)
                break;
            AcGePoint3d p(std::stod(point.substr(0, comma)), std::stod(point.substr(comma + 1)), 0.0);
            p.transformBy(by);
            points.emplace_back(std::lround(p.x * 100.0), std::lround(p.y * 100.0));
        }
        std::sort(points.begin(), points.end());
        return points;
    }

    // The shown line without its grip points.
    static std::wstring withoutGrips(const std::wstring& shown)
    {
        const size_t from = shown.find(L", grips ");
        return shown.substr(0, from) + shown.substr(shown.find(L", drawn"));
    }
};

// The host's MOVE, ROTATE and MIRROR carry every kind's points along; the count, the link and the
// drawing stay. A mirrored line or section keeps its bars on the mirrored side.
TEST_F(DistributionEndToEndTest, EveryKindFollowsMoveRotateAndMirror)
{
    startWithAllModules();
    struct Edit {
        std::wstring script;
        AcGeMatrix3d matrix;
    };
    const Edit edits[] = {
        {L"MOVE\nhandles {}\n\n0,0\n100,50\n", AcGeMatrix3d::translation(AcGeVector3d(100, 50, 0))},
        {L"ROTATE\nhandles {}\n\n0,0\n90\n", AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis)},
        {L"MIRROR\nhandles {}\n\n0,0\n0,100\nYes\n", AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(), AcGeVector3d::kYAxis))},
    };
    for (const wchar_t* kind : kKinds) {
        SCOPED_TRACE(kind);
        const Made made = make(kind, L"0,0");
        std::wstring before = show(made.distribution);
        for (const Edit& edit : edits) {
            std::wstring script = edit.script;
            script.replace(script.find(L"{}"), 2, made.distribution);
            ASSERT_TRUE(run(script)) << session->error();
            const std::wstring now = show(made.distribution);
            EXPECT_EQ(grips(now), grips(before, edit.matrix)) << now << "\nwas " << before;
            EXPECT_EQ(withoutGrips(now), withoutGrips(before));
            before = now;
        }
    }
}

// STRETCH with a window round the end: a straight edge or section counts its bars anew over the
// longer path (1500 / 150: 11 bars), a line distribution keeps its stored count and its bar; a
// window round the whole distribution moves it.
TEST_F(DistributionEndToEndTest, StretchingTheEndLengthensTheStraightKinds)
{
    startWithAllModules();
    struct Case {
        const wchar_t* kind;
        const wchar_t* stretched;
    };
    for (const Case& stretch : {Case{L"Line", L"pieces 7, grips 500,50 0,0 1500,0"},
                                Case{L"Edge", L"pieces 11, grips 0,0 1500,0"},
                                Case{L"Grid", L"pieces 11, grips 0,0 1500,0 750,0"},
                                Case{L"Section", L"pieces 11, grips 0,0 1500,0 0,5 150,5"}}) {
        SCOPED_TRACE(stretch.kind);
        const Made made = make(stretch.kind, L"0,0");
        ASSERT_TRUE(run(L"STRETCH\ncrossing 990,-10 1010,10\n\n0,0\n500,0\n")) << session->error();
        EXPECT_NE(show(made.distribution).find(stretch.stretched), std::wstring::npos) << show(made.distribution);
        const std::wstring stretched = show(made.distribution);
        ASSERT_TRUE(run(L"STRETCH\ncrossing -100,-100 1600,100\n\n0,0\n0,300\n")) << session->error();
        EXPECT_EQ(grips(show(made.distribution)), grips(stretched, AcGeMatrix3d::translation(AcGeVector3d(0, 300, 0))));
        ASSERT_TRUE(run(L"ERASE\nhandles " + made.distribution + L"\n\n")) << session->error();
    }
}

// COPY of a distribution alone: the copy is listed by the same position and has no marker of its
// own; U takes it back out of the list.
TEST_F(DistributionEndToEndTest, ACopyIsListedByItsPositionAndUTakesItBack)
{
    startWithAllModules();
    for (const wchar_t* kind : kKinds) {
        SCOPED_TRACE(kind);
        const Made made = make(kind, L"0,0");
        ASSERT_TRUE(run(L"COPY\nhandles " + made.distribution + L"\n\n0,0\n0,5000\n\n")) << session->error();
        const std::wstring both = listed(made.shape);
        ASSERT_EQ(both.rfind(L" " + made.distribution + L" ", 0), 0u) << both;
        const std::wstring copy = both.substr(made.distribution.size() + 2);
        const std::wstring copied = show(copy);
        EXPECT_EQ(grips(copied), grips(show(made.distribution), AcGeMatrix3d::translation(AcGeVector3d(0, 5000, 0))));
        EXPECT_NE(copied.find(L", mark none, "), std::wstring::npos) << copied;
        // Back over the three looks and the copy.
        ASSERT_TRUE(run(L"U\nU\nU\nU\n")) << session->error();
        EXPECT_EQ(show(copy).rfind(L"erased, ", 0), 0u) << "REDO could bring it back: " << show(copy);
        EXPECT_EQ(listed(made.shape), L" " + made.distribution);
        // Once another command ended, the copy is let go: its handle names an erased object.
        EXPECT_TRUE(idOf(copy).isErased());
        ASSERT_TRUE(run(L"ERASE\nhandles " + made.shape + L"\n\n")) << session->error();
    }
}

// Erasing a position erases its distributions; U brings them back, linked as before.
TEST_F(DistributionEndToEndTest, ErasingThePositionErasesItsDistributionAndUBringsItBack)
{
    startWithAllModules();
    for (const wchar_t* kind : kKinds) {
        SCOPED_TRACE(kind);
        const Made made = make(kind, L"0,0");
        const std::wstring standing = show(made.distribution);
        ASSERT_EQ(standing.rfind(L"standing, ", 0), 0u) << standing;
        ASSERT_TRUE(run(L"ERASE\nhandles " + made.shape + L"\n\n")) << session->error();
        EXPECT_EQ(show(made.distribution).rfind(L"erased, ", 0), 0u) << show(made.distribution);
        ASSERT_TRUE(run(L"U\nU\n")) << session->error();
        EXPECT_EQ(show(made.distribution), standing);
        EXPECT_EQ(listed(made.shape), L" " + made.distribution);
        ASSERT_TRUE(run(L"ERASE\nhandles " + made.shape + L"\n\n")) << session->error();
    }
}

// Every kind, among them the straight section of 8 bars over 1000 and a free grid over the same
// line, reads back from the saved drawing as it was written, consistently linked.
TEST_F(DistributionEndToEndTest, EveryKindSurvivesSaveAndOpen)
{
    startWithAllModules();
    std::vector<std::pair<std::wstring, std::wstring>> shown;
    int at = 0;
    for (const wchar_t* kind : kKinds) {
        const Made made = make(kind, std::to_wstring(at) + L",0");
        shown.emplace_back(made.distribution, show(made.distribution));
        at += 5000;
    }
    EXPECT_NE(shown[4].second.find(L"pieces 8, grips 20000,0 21000,0 20000,5 20142.9,5"), std::wstring::npos)
        << shown[4].second;
    EXPECT_NE(shown[3].second.find(L"pieces 8, grips 15000,0 16000,0 15500,0"), std::wstring::npos) << shown[3].second;
    ASSERT_TRUE(run(L".save " + drawingFile("distributions.kdw") + L"\nCLOSE\n.open " +
                    drawingFile("distributions.kdw") + L"\n"))
        << session->error();
    for (const auto& [distribution, before] : shown)
        EXPECT_EQ(show(distribution), before);
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
}

// A distribution listed under another position is listed under its own again, and only there;
// the second pass finds nothing left to do.
TEST_F(DistributionEndToEndTest, TheRepairPassRelistsADistributionUnderItsOwnPosition)
{
    startWithAllModules();
    const Made section = make(L"Section", L"0,0");
    const Made other = make(L"Edge", L"5000,0");
    ASSERT_TRUE(run(L"TESTMISLIST\nhandle " + section.distribution + L"\nhandle " + other.shape + L"\n"))
        << session->error();
    EXPECT_EQ(listed(section.shape), L"");
    EXPECT_EQ(listed(other.shape), L" " + other.distribution + L" " + section.distribution);
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"2");
    EXPECT_EQ(listed(section.shape), L" " + section.distribution);
    EXPECT_EQ(listed(other.shape), L" " + other.distribution);
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
}

} // namespace
