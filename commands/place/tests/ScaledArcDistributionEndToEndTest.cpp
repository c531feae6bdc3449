// An arc distribution scaled together with its arc stays on it: its radius follows the scale as the
// arc's does, and a scale after which it would lay more bars than any member has is refused before
// anything changes.
#include "BarRowRecord.h"
#include "PlaceSessionTest.h"

namespace {

class ScaledArcDistributionEndToEndTest : public PlaceSessionTest {
protected:
    BarRowRecord distribution(const char* className) const { return BarRowRecord(objects(className).at(0)); }
};

TEST_F(ScaledArcDistributionEndToEndTest, StaysOnItsArc)
{
    // A half circle of 1000 mm about the origin (the drawing is in centimetres), the bars inside it.
    const struct {
        const char* className;
        const wchar_t* place;
    } kinds[] = {
        {"QZTRAusRandRadial", L"_POSBORDER\npick 0,100\n\n\n0,50\nhandle LABEL\ndialog 110\nok\n"},
        {"QZTRAusSchnittRadial", L"_POSCUTMULTI\npick 0,100\n\n\n0,50\ndialog 113\nok\n"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.className);
        startPlace();
        ASSERT_TRUE(createPositionOne()) << session->error() << text();
        const std::string label = objects("QZTRPosLaenge").at(2).handle;
        std::wstring place = kind.place;
        if (const size_t at = place.find(L"LABEL"); at != std::wstring::npos)
            place.replace(at, 5, std::wstring(label.begin(), label.end()));
        ASSERT_TRUE(run(L"ARC\n100,0\n0,100\n-100,0\n" + place)) << session->error() << text();
        const BarRowRecord placed = distribution(kind.className);
        ASSERT_EQ(placed.field("radius"), "100");

        ASSERT_TRUE(run(L"SCALE\nall\n\n0,0\n2\n")) << session->error() << text();
        const BarRowRecord scaled = distribution(kind.className);
        EXPECT_EQ(scaled.field("radius"), "200");
        EXPECT_EQ(scaled.field("centerPoint"), "0 0 0");
        EXPECT_EQ(scaled.field("startAngle"), placed.field("startAngle"));
        EXPECT_EQ(scaled.field("endAngle"), placed.field("endAngle"));

        const std::string before = dump();
        const std::string handle = objects(kind.className).at(0).handle;
        ASSERT_TRUE(run(L"SCALE\nhandles " + std::wstring(handle.begin(), handle.end()) + L"\n\n0,0\n1e6\n"))
            << session->error() << text();
        EXPECT_EQ(count(L"A distribution would hold more than 50000 bars after this edit and stays as it was."), 1)
            << text();
        EXPECT_EQ(distribution(kind.className).field("radius"), "200");
        ASSERT_TRUE(run(L"U\n")) << session->error();
        EXPECT_EQ(dump(), before);
        stop();
    }
}

} // namespace
