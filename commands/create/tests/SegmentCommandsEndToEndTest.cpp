// SEGMADD and SEGMREMOVE as the engineer uses them: a drawn leg joins the end of a straight bar,
// which becomes an L with a label per segment; removing that leg gives the straight bar back. Ring
// stirrups are refused.
#include "CreateSessionTest.h"

#include <algorithm>

namespace {

class SegmentCommandsEndToEndTest : public CreateSessionTest {
protected:
    size_t segmentLabels() const { return ShapeRecord(objects("QZTRPosHeraus").at(0)).segmentLabels.size(); }
};

TEST_F(SegmentCommandsEndToEndTest, ALegJoinsTheBarsEndAndGoesAgain)
{
    startCreate();
    // The straight bar's shape lies from 0,500 to 1000,500; the leg goes up from its end.
    ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"
                    L"LINE\n1000,500\n1000,800\n\n_SEGMADD\npick 500,500\npick 1000,700\n"))
        << session->error() << text();
    EXPECT_EQ(segmentLabels(), 6u) << text();
    EXPECT_EQ(objects("QZTRPosLaenge").size(), 6u);
    EXPECT_EQ(objects("AcDbLine").size(), 0u) << "the leg is taken into the position";
    ASSERT_TRUE(saveAndReopen("l-bar")) << session->error();
    EXPECT_EQ(segmentLabels(), 6u);

    ASSERT_TRUE(run(L"_SEGMREMOVE\npick 1000,700\n")) << session->error() << text();
    EXPECT_EQ(segmentLabels(), 5u) << text();
    EXPECT_EQ(objects("QZTRPosLaenge").size(), 5u);
    EXPECT_EQ(objects("QZTRPosHeraus").size(), 1u);
}

// A leg that would make the bar longer than any built, a kilometre and more, joins no bar: SEGMADD
// says why and leaves the drawing as it was.
TEST_F(SegmentCommandsEndToEndTest, ALegThatMakesTheBarLongerThanAnyBuiltIsRefused)
{
    startCreate();
    ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"
                    L"LINE\n1000,500\n1000,200000000\n\n"))
        << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SEGMADD\npick 500,500\npick 1000,700\n")) << session->error() << text();
    EXPECT_EQ(count(L"A bar would be longer than 1000 m after this edit and stays as it was."), 1) << text();
    EXPECT_EQ(segmentLabels(), 5u);
    EXPECT_EQ(changedSince(before), "");
}

// An edge distribution standing on the removed leg stands on the bar's last segment afterwards.
TEST_F(SegmentCommandsEndToEndTest, AnEdgeDistributionMovesToTheNeighbourOfTheRemovedSegment)
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI"});
    ASSERT_TRUE(run(L"PLINE\n0,0\n1000,0\n1000,300\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
        << session->error() << text();
    const std::vector<std::string> labels = ShapeRecord(objects("QZTRPosHeraus").at(0)).segmentLabels;
    ASSERT_EQ(labels.size(), 6u) << text();
    ASSERT_TRUE(run(L"TESTEDGEDISTRIBUTION\nhandle " + std::wstring(labels[3].begin(), labels[3].end()) + L"\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRAusRandLinear").size(), 1u) << text();

    ASSERT_TRUE(run(L"_SEGMREMOVE\npick 1000,700\n")) << session->error() << text();
    EXPECT_EQ(segmentLabels(), 5u) << text();
    const std::vector<std::string> fields = objects("QZTRAusRandLinear").at(0).values;
    EXPECT_NE(std::find(fields.begin(), fields.end(), "SoftPointerId " + labels[2]), fields.end());
    EXPECT_EQ(std::find(fields.begin(), fields.end(), "SoftPointerId " + labels[3]), fields.end());
}

TEST_F(SegmentCommandsEndToEndTest, RingStirrupsAreRefused)
{
    startCreate();
    ASSERT_TRUE(run(L"CIRCLE\n0,0\n100\n_POSMAIN\npick 100,0\ndialog 110\nok\n500,0\n800,0\n\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 1u) << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SEGMREMOVE\npick 700,100\n")) << session->error() << text();
    EXPECT_EQ(count(L"Kreisbügel können keine Segmente erhalten oder verlieren."), 1) << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
