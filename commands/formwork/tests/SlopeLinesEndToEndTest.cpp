// SLOPELINES as the engineer uses it: two edges, a guide, the strokes tuned in their dialog and
// drawn as lines on the slope layer; nothing the command built for itself stays behind.
#include "FormworkSessionTest.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const wchar_t* kSlopeLayer = L"KOBAR_Böschung";

struct Stroke {
    double x1, y1, x2, y2;
};

struct ModelSpaceContents {
    std::vector<Stroke> strokes; // lines on the slope layer, left to right
    int otherLines = 0;
    int others = 0; // polylines, circles, slope objects: construction left behind
};

class SlopeLinesEndToEndTest : public FormworkSessionTest {
protected:
    ModelSpaceContents contents() const
    {
        ModelSpaceContents found;
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing()->rootObjectId(AcDbDatabase::kModelSpace),
                                                      AcDb::kForRead);
        AcDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbEntity* entity = nullptr;
            if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk)
                continue;
            if (auto* line = AcDbLine::cast(entity)) {
                ACHAR* name = line->layer();
                const std::wstring layer = name;
                acutDelString(name);
                if (layer == kSlopeLayer)
                    found.strokes.push_back({line->startPoint().x, line->startPoint().y, line->endPoint().x,
                                             line->endPoint().y});
                else
                    ++found.otherLines;
            } else {
                ++found.others;
            }
            entity->close();
        }
        delete iterator;
        std::sort(found.strokes.begin(), found.strokes.end(),
                  [](const Stroke& a, const Stroke& b) { return a.x1 < b.x1; });
        return found;
    }

    void drawEdges() { ASSERT_TRUE(run(L"LINE\n0,10\n100,10\n\nLINE\n0,0\n100,0\n\n")) << session->error(); }

    // The edges were two lines, or (edgeLines 1) a line and a polyline.
    static void expectTenStrokesTenApart(const ModelSpaceContents& found, int edgeLines = 2)
    {
        ASSERT_EQ(found.strokes.size(), 10u);
        for (size_t i = 0; i < found.strokes.size(); ++i) {
            const Stroke& stroke = found.strokes[i];
            EXPECT_NEAR(stroke.x1, 5.0 + 10.0 * static_cast<double>(i), 1e-6) << i;
            EXPECT_NEAR(stroke.x2, stroke.x1, 1e-6) << i;
            EXPECT_NEAR(stroke.y1, 10.0, 1e-6) << i;
            // Long and short in turn, the first long.
            EXPECT_NEAR(stroke.y2, i % 2 == 0 ? 0.0 : 5.0, 1e-6) << i;
        }
        EXPECT_EQ(found.otherLines, edgeLines);
        EXPECT_EQ(found.others, 2 - edgeLines);
    }
};

// In the cm drawing at 1:50 a spacing of 2 paper millimetres is 10 cm: ten strokes on 100 cm.
TEST_F(SlopeLinesEndToEndTest, TwoEdgesAndTheUpperEdgeAsGuideGiveStrokesOnTheSlopeLayer)
{
    startFormwork();
    drawEdges();
    ASSERT_TRUE(run(L"_SLOPELINES\npick 50,10\n\npick 50,0\n\n_Upper\n"
                    L"dialog 121\nset 342 20\nlook 240\nok\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 121 control 240: \"2.0\"")) << text();
    EXPECT_EQ(count(L"Polylinie aus 1 Segmenten, davon 1 neu."), 2) << text();
    expectTenStrokesTenApart(contents());
    EXPECT_EQ(setting(L"slopeNormDist"), L"2.0000");
    EXPECT_TRUE(objects("QZTRSlopeLines").empty());
    ASSERT_TRUE(saveAndReopen("slope")) << session->error();
    expectTenStrokesTenApart(contents());
    EXPECT_EQ(setting(L"slopeNormDist"), L"2.0000");
}

// A 2D polyline of the old form serves as an edge as a line does; a 3D polyline does not.
TEST_F(SlopeLinesEndToEndTest, A2dPolylineEdgeGivesTheSameStrokesAsALine)
{
    startFormwork();
    ASSERT_TRUE(run(L"PLINE\n0,10\n100,10\n\nCONVERTPOLY\nHeavy\npick 50,10\n\nLINE\n0,0\n100,0\n\n"
                    L"3DPOLY\n0,50\n100,50\n\n"))
        << session->error();
    ASSERT_TRUE(run(L"_SLOPELINES\npick 50,50\npick 50,10\n\npick 50,0\n\n_Upper\ndialog 121\nset 342 20\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Linie, kein Bogen und keine Polylinie."), 1) << text();
    ModelSpaceContents found = contents();
    // The 3D polyline the user drew stays beside the edges.
    ASSERT_EQ(found.others, 2);
    found.others = 1;
    expectTenStrokesTenApart(found, 1);
}

TEST_F(SlopeLinesEndToEndTest, APickThatIsNoCurveIsRefusedAndAskedAgain)
{
    startFormwork();
    drawEdges();
    ASSERT_TRUE(run(L"CIRCLE\n200,200\n10\n")) << session->error();
    ASSERT_TRUE(run(L"_SLOPELINES\npick 190,200\npick 50,10\n\npick 50,0\n\n_Lower\ndialog 121\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Linie, kein Bogen und keine Polylinie."), 1) << text();
    EXPECT_EQ(count(L"Polylinie aus 1 Segmenten, davon 1 neu."), 2) << text();
    const ModelSpaceContents found = contents();
    EXPECT_FALSE(found.strokes.empty());
    EXPECT_EQ(found.otherLines, 2);
    EXPECT_EQ(found.others, 1); // the circle the user drew
}

// A cone has no guide, and its point edge cannot be shortened.
TEST_F(SlopeLinesEndToEndTest, APointEdgeAsksNoGuideAndLeavesNothingOnCancel)
{
    startFormwork();
    ASSERT_TRUE(run(L"LINE\n0,0\n100,0\n\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SLOPELINES\n\n50,50\npick 50,0\n\n"
                    L"dialog 121\nlook 250\nlook 252\nlook 251\n"
                    L"set 242 120\nlook 242\nset 242 30\nlook 242\nset 244 25\nlook 244\ncancel\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"Untere Kante wählen (Linie, Bogen, Polylinie):")) << text();
    EXPECT_FALSE(shows(L"Leitlinie wählen")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 250: \"Startpunkt ändern\", disabled")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 252: \"Endpunkt ändern\", disabled")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 251: \"Startpunkt ändern\"\n")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 242: \"100\"")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 242: \"50\"")) << text();
    EXPECT_TRUE(shows(L"dialog 121 control 244: \"20\"")) << text();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(SlopeLinesEndToEndTest, EscapeAtAnyPromptEndsTheCommandWithoutTrace)
{
    startFormwork();
    drawEdges();
    const std::string before = dump();
    for (const wchar_t* script : {L"_SLOPELINES\n*CANCEL*\n", L"_SLOPELINES\npick 50,10\n*CANCEL*\n",
                                  L"_SLOPELINES\npick 50,10\n\n*CANCEL*\n",
                                  L"_SLOPELINES\npick 50,10\n\npick 50,0\n\n*CANCEL*\n",
                                  L"_SLOPELINES\n\n*CANCEL*\n", L"_SLOPELINES\n\n50,50\n*CANCEL*\n"}) {
        ASSERT_TRUE(run(script)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "") << std::wstring(script);
    }
}

} // namespace
