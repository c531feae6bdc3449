// The geometry commands on plain host geometry: the area of regions, lines joined into polylines,
// curves split where others cross them, the height profile along a polyline.
#include "FormworkSessionTest.h"

#include "db/AcDbBlockTableRecord.h"
#include "rx/AcRxClass.h"
#include "db/AcDbCurve.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "win/Utf8.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

class GeometryCommandsEndToEndTest : public FormworkSessionTest {
protected:
    // The curves of model space other than lines, by class, start, end and length, sorted.
    std::vector<std::string> pieces() const
    {
        std::vector<std::string> found;
        for (const AcDbObjectId& id : entitiesOfBlock(drawing()->rootObjectId(AcDbDatabase::kModelSpace))) {
            AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
            if (curve.openStatus() != Acad::eOk || std::string(toUtf8(curve->isA()->name())) == "AcDbLine")
                continue;
            AcGePoint3d start;
            AcGePoint3d end;
            double last = 0.0;
            double length = 0.0;
            curve->getStartPoint(start);
            curve->getEndPoint(end);
            curve->getEndParam(last);
            curve->getDistAtParam(last, length);
            std::ostringstream text;
            text << start.x << "," << start.y << "," << start.z << " to " << end.x << "," << end.y << "," << end.z
                 << " length " << std::round(length * 1e6) / 1e6;
            found.push_back(text.str());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(GeometryCommandsEndToEndTest, TheAreasOfTheSelectedRegionsAreSummed)
{
    startFormwork();
    ASSERT_TRUE(run(L"PLINE\n0,0\n2,0\n2,1\n0,1\nClose\nPLINE\n10,0\n13.5,0\n13.5,1\n10,1\nClose\n"
                    L"REGION\nall\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"2 Region(s) created.")) << text();
    ASSERT_TRUE(run(L"LINE\n0,5\n5,5\n\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"FLAECHEREGION\nall\n\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Gesamtfläche von 2 Regionen: 5.50")) << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"FLAECHEREGION\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
}

TEST_F(GeometryCommandsEndToEndTest, TheFourLinesOfASquareMakeOneClosedPolyline)
{
    startFormwork();
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nLINE\n10,0\n10,10\n\nLINE\n10,10\n0,10\n\nLINE\n0,10\n0,0\n\n"))
        << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"MAKEPOLYLINE\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"MAKEPOLYLINE\nall\n\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Toleranz beim Verbinden: 0.10")) << text();
    EXPECT_TRUE(objects("AcDbLine").empty());
    const std::vector<FiledObject> polylines = objects("AcDbPolyline");
    ASSERT_EQ(polylines.size(), 1U);
    ASSERT_TRUE(saveAndReopen("square")) << session->error();
    const std::vector<FiledObject> read = objects("AcDbPolyline");
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].values, polylines[0].values);
    std::string filed;
    for (const std::string& value : read[0].values)
        filed += value + "\n";
    EXPECT_NE(filed.find("Point2d 10 10"), std::string::npos) << filed;
    EXPECT_EQ(filed.find("Point2d 0 0\n", filed.find("Point2d 0 0\n") + 1), std::string::npos)
        << "the end vertex is dropped for the closing segment: " << filed;
}

TEST_F(GeometryCommandsEndToEndTest, LinesFartherApartThanTheToleranceStayApart)
{
    startFormwork();
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nLINE\n10.3,0\n20,5\n\n")) << session->error();
    ASSERT_TRUE(run(L"MAKEPOLYLINE\nall\n\n")) << session->error() << text();
    EXPECT_EQ(objects("AcDbLine").size(), 2U);
    EXPECT_TRUE(objects("AcDbPolyline").empty());

    // The keyword takes a larger tolerance, refusing one above the installation's limit.
    ASSERT_TRUE(run(L"MAKEPOLYLINE\n_Fuzz\n20\n0.5\nall\n\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Die Toleranz darf höchstens 10.00 sein.")) << text();
    EXPECT_TRUE(objects("AcDbLine").empty());
    EXPECT_EQ(objects("AcDbPolyline").size(), 1U);
    EXPECT_EQ(std::stod(setting(L"fuzzyValue")), 0.5);
}

TEST_F(GeometryCommandsEndToEndTest, EachOutlineOfTheSelectionBecomesAPolylineOfItsOwn)
{
    startFormwork();
    // Two squares, their sides drawn in mixed order, and a line that touches neither.
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nLINE\n20,0\n30,0\n\nLINE\n10,0\n10,10\n\nLINE\n30,0\n30,10\n\n"
                    L"LINE\n10,10\n0,10\n\nLINE\n30,10\n20,10\n\nLINE\n0,10\n0,0\n\nLINE\n20,10\n20,0\n\n"
                    L"LINE\n50,0\n60,0\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"MAKEPOLYLINE\nall\n\n")) << session->error() << text();
    EXPECT_EQ(objects("AcDbLine").size(), 1U);
    const std::vector<FiledObject> polylines = objects("AcDbPolyline");
    ASSERT_EQ(polylines.size(), 2U);
    for (const FiledObject& polyline : polylines)
        EXPECT_EQ(std::count_if(polyline.values.begin(), polyline.values.end(),
                                [](const std::string& value) { return value.starts_with("Point2d "); }),
                  4);
}

TEST_F(GeometryCommandsEndToEndTest, CurvesInPaperSpaceAreJoinedInPaperSpace)
{
    startFormwork();
    ASSERT_TRUE(run(L"SETVAR\nTILEMODE\n0\nLINE\n0,0\n10,0\n\nPLINE\n10,0\n10,10\n0,10\n\nLINE\n0,10\n0,0\n\n"))
        << session->error() << text();
    const std::string paperSpace = objects("AcDbLine")[0].owner;
    ASSERT_TRUE(run(L"MAKEPOLYLINE\nall\n\n")) << session->error() << text();
    EXPECT_TRUE(objects("AcDbLine").empty());
    const std::vector<FiledObject> polylines = objects("AcDbPolyline");
    ASSERT_EQ(polylines.size(), 1U);
    EXPECT_EQ(polylines[0].owner, paperSpace);
}

TEST_F(GeometryCommandsEndToEndTest, AnArcCrossingALineTwiceSplitsItIntoThree)
{
    startFormwork();
    ASSERT_TRUE(run(L"LINE\n0,0\n10,0\n\nARC\n2,-3\n5,3\n8,-3\n")) << session->error() << text();
    const std::string line = objects("AcDbLine")[0].handle;
    const std::string arc = objects("AcDbArc")[0].handle;
    const std::string before = dump();
    ASSERT_TRUE(run(L"SEPERATE\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"SEPERATE\nhandles " + std::wstring(arc.begin(), arc.end()) + L"\n\nhandles " +
                    std::wstring(line.begin(), line.end()) + L"\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"Teilungen: 2")) << text();
    EXPECT_FALSE(shows(L"Teilungen: 3")) << text();
    EXPECT_EQ(objects("AcDbLine").size(), 3U);
    EXPECT_EQ(objects("AcDbArc").size(), 1U);
    ASSERT_TRUE(saveAndReopen("split")) << session->error();
    EXPECT_EQ(objects("AcDbLine").size(), 3U);
}

// An arc whose top touches a line within the tolerance of a crossing splits it there, and is split,
// though the line lies a hair above the arc's extents.
TEST_F(GeometryCommandsEndToEndTest, CurvesThatTouchWithinTheToleranceSplitEachOther)
{
    startFormwork();
    ASSERT_TRUE(run(L"ARC\n295,10\n305,20\n315,10\nLINE\n295,20.00000000005\n315,20.00000000005\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"SEPERATE\nall\n\n\n")) << session->error() << text();
    EXPECT_EQ(objects("AcDbLine").size(), 2U);
    EXPECT_EQ(pieces(),
              (std::vector<std::string>{"305,20,0 to 295,10,0 length 15.708", "315,10,0 to 305,20,0 length 15.708"}));
}

TEST_F(GeometryCommandsEndToEndTest, EnterAtBothSelectionsSplitsEveryCurveButNotAtItsEnds)
{
    startFormwork();
    // Two lines that only touch at an end point, and a line crossing one of them.
    ASSERT_TRUE(run(L"LINE\n20,0\n30,0\n\nLINE\n30,0\n30,10\n\nLINE\n25,-5\n25,5\n\n")) << session->error();
    ASSERT_TRUE(run(L"SEPERATE\n\n\n")) << session->error() << text();
    // The crossing line and the one it crosses each come apart in two; the touching end splits nothing.
    EXPECT_EQ(objects("AcDbLine").size(), 5U);
    EXPECT_TRUE(shows(L"Teilungen: 2")) << text();
    EXPECT_FALSE(shows(L"Teilungen: 3")) << text();
}

// Enter takes every curve the user could have taken: a bar's hidden outline, which no selection
// of the user takes, is neither cut nor cutting, and the bar keeps it.
TEST_F(GeometryCommandsEndToEndTest, EnterAtBothSelectionsLeavesABarsHiddenOutline)
{
    startFormwork();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nLINE\n500,-50\n500,50\n\nLINE\n900,100\n1100,100\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"SEPERATE\n\n\n")) << session->error() << text();
    EXPECT_EQ(objects("AcDbLine").size(), 2U);
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("outline")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"TESTSHOWBAR\npick 250,0\n")) << session->error();
    EXPECT_TRUE(shows(L"outline hidden 0.00,0.00/0.0000 970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,500.00/0.0000"))
        << text();
}

// A path of two legs cut across each leg and touched at its end: the lightweight polyline, the 2D
// polyline of the old form and a 3D polyline in the plan come apart into the same three pieces,
// each of its own kind; the touching end splits nothing.
TEST_F(GeometryCommandsEndToEndTest, EveryKindOfPolylineSplitsIntoTheSamePieces)
{
    const wchar_t* const kPaths[] = {
        L"PLINE\n0,0\n100,0\n100,50\n\n",
        L"PLINE\n0,0\n100,0\n100,50\n\nCONVERTPOLY\nHeavy\npick 20,0\n\n",
        L"3DPOLY\n0,0\n100,0\n100,50\n\n",
    };
    std::vector<std::string> lightweight;
    for (const wchar_t* path : kPaths) {
        startFormwork();
        ASSERT_TRUE(run(L"LINE\n50,-10\n50,10\n\nLINE\n90,25\n110,25\n\nLINE\n100,50\n120,50\n\n")) << session->error();
        std::wstring cutters = L"handles";
        for (const FiledObject& line : objects("AcDbLine"))
            cutters += L" " + fromUtf8(line.handle);
        ASSERT_TRUE(run(path)) << session->error() << text();
        ASSERT_TRUE(run(L"SEPERATE\n" + cutters + L"\n\ncrossing -5,-5 105,55\n\n")) << session->error() << text();
        EXPECT_TRUE(shows(L"Teilungen: 2")) << text();
        const std::vector<std::string> found = pieces();
        EXPECT_EQ(found.size(), 3U) << path;
        if (lightweight.empty())
            lightweight = found;
        EXPECT_EQ(found, lightweight) << path;
        ASSERT_TRUE(saveAndReopen("pieces")) << session->error();
        EXPECT_EQ(pieces(), found) << path;
        stop();
    }
    EXPECT_EQ(lightweight.front(), "0,0,0 to 50,0,0 length 50");
}

// A 3D polyline that climbs is cut where the cutter crosses it seen from above.
TEST_F(GeometryCommandsEndToEndTest, AClimbing3dPolylineIsCutAboveTheCrossing)
{
    startFormwork();
    ASSERT_TRUE(run(L"LINE\n50,-10\n50,10\n\n3DPOLY\n0,0,0\n100,0,20\n\nSEPERATE\npick 50,5\n\npick 20,0\n\n"))
        << session->error() << text();
    const std::vector<std::string> found = pieces();
    ASSERT_EQ(found.size(), 2U) << text();
    EXPECT_EQ(found[0].substr(0, 19), "0,0,0 to 50,0,10 le");
}

// Curves on a locked layer are not the user's to change: none of them is split (nor doubled by
// pieces beside it), and the user is told why. As a cutting curve a locked one still splits others.
TEST_F(GeometryCommandsEndToEndTest, CurvesOnALockedLayerAreNotSplit)
{
    startFormwork();
    ASSERT_TRUE(run(L"-LAYER\nMake\nFest\n\nLINE\n0,0\n10,10\n\nLINE\n0,10\n10,0\n\n-LAYER\nLOck\nFest\nSet\n0\n\n"))
        << session->error() << text();
    const std::string before = dump();
    // Both lines cut and are cut; then Enter at both selections takes every curve of the drawing.
    ASSERT_TRUE(run(L"SEPERATE\nall\n\n\nanswer ok\nSEPERATE\n\n\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(count(L"gesperrten Layer"), 2) << text();

    ASSERT_TRUE(run(L"LINE\n-5,2\n15,2\n\n")) << session->error() << text();
    const std::string open = objects("AcDbLine").back().handle;
    ASSERT_TRUE(run(L"SEPERATE\nall\n\nhandles " + std::wstring(open.begin(), open.end()) + L"\n\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"Teilungen: 2")) << text();
    EXPECT_EQ(objects("AcDbLine").size(), 5U);
    EXPECT_EQ(count(L"gesperrten Layer"), 2) << text();
}

TEST_F(GeometryCommandsEndToEndTest, TheProfileStandsOnADatumBelowTheLowestPointInTheOrderOfDistances)
{
    startFormwork();
    ASSERT_TRUE(run(L"PLINE\n0,0\n100,0\n\nLINE\n-10,-50\n10,-50\n\n")) << session->error();
    const std::string polyline = objects("AcDbPolyline")[0].handle;
    ASSERT_TRUE(run(L"CROSSPROFILE\n50,50\n0,-50\nhandle " + std::wstring(polyline.begin(), polyline.end()) +
                    L"\n10,5,12.7\n50,-3,10.2\n30,2,14\n\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(count(L"Element ist keine Polylinie."), 1) << text();
    EXPECT_EQ(objects("AcDbPoint").size(), 3U);
    const std::vector<FiledObject> texts = objects("AcDbText");
    ASSERT_EQ(texts.size(), 1U);
    std::string label;
    for (const std::string& value : texts[0].values)
        label += value + "\n";
    EXPECT_NE(label.find("\"5\""), std::string::npos) << label;
    const std::vector<FiledObject> polylines = objects("AcDbPolyline");
    ASSERT_EQ(polylines.size(), 2U);
    std::string profile;
    for (const std::string& value : polylines[1].values)
        profile += value + "\n";
    const size_t first = profile.find("Point2d 10 7.69");
    const size_t second = profile.find("Point2d 30 9");
    const size_t third = profile.find("Point2d 50 5.19");
    ASSERT_NE(first, std::string::npos) << profile;
    ASSERT_NE(second, std::string::npos) << profile;
    ASSERT_NE(third, std::string::npos) << profile;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    ASSERT_TRUE(saveAndReopen("profile")) << session->error();
    EXPECT_EQ(objects("AcDbPoint").size(), 3U);
}

} // namespace
