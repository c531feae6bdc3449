// The geometry commands on plain host geometry: the area of regions.
#include "FormworkSessionTest.h"

namespace {

class GeometryCommandsEndToEndTest : public FormworkSessionTest {};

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

} // namespace
