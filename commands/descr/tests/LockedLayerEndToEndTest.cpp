// A distribution on a locked layer as the engineer meets it: the host's MOVE leaves it and says
// so, the label dialog does not open on its label and says why, and nothing of the drawing
// changes, U included; unlocked, both edit it again.
#include "DescrSessionTest.h"

namespace {

class LockedLayerEndToEndTest : public DescrSessionTest {};

TEST_F(LockedLayerEndToEndTest, AnEditOfADistributionOnALockedLayerChangesNothingAndSaysWhy)
{
    startDescrAndPlace();
    ASSERT_TRUE(run(L"LINE\n0,2000\n1000,2000\n\n_POSMAIN\npick 500,2000\ndialog 110\nchoose 271 10\nok\n0,2500\n"
                    L"1200,2600\n\nLINE\n0,5000\n100,5000\n\n_POSCUTMULTI\npick 50,5000\n\n\n50,5010\ndialog 113\n"
                    L"click 241\nset 222 0.2\nok\n"))
        << session->error() << text();
    const std::vector<std::pair<double, double>> bars = dots("section.svg", "0.500");
    ASSERT_GT(bars.size(), 1u);
    ASSERT_TRUE(run(L"_MARKCOMB\npick " + std::to_wstring(bars[0].first) + L"," + std::to_wstring(bars[0].second) +
                    L"\n50,5300\n"))
        << session->error() << text();
    const std::wstring section = handles("QZTRAusSchnittLinear").at(0);
    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    ASSERT_TRUE(run(L"-LAYER\nLOck\nKOBAR_Verteilung_Schnitt\n\n")) << session->error() << text();
    const std::string before = dump();
    const std::string sectionBefore = fields(section);

    ASSERT_TRUE(run(L"MOVE\nhandles " + section + L"\n\n")) << session->error() << text();
    EXPECT_EQ(count(L"1 found, 1 was on a locked layer."), 1) << text();
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(count(L"gesperrten Layer"), 1) << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"-LAYER\nUnlock\nKOBAR_Verteilung_Schnitt\n\nMOVE\nall\n\n0,0\n0,100\n_DESCREDIT\nhandle " +
                    label + L"\ndialog 110\nok\n"))
        << session->error() << text();
    EXPECT_NE(fields(section), sectionBefore) << "moved";
    EXPECT_EQ(count(L"dialog 110 \"Kobar Bezeichnung\": ok"), 1) << text();
    EXPECT_EQ(count(L"gesperrten Layer"), 1) << text();
}

} // namespace
