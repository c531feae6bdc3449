// The placing commands lay bars along geometry the engineer drew, never along a position's hidden
// real outline, even when it is named by its handle.
#include "PlaceSessionTest.h"

namespace {

class DrawnGeometryEndToEndTest : public PlaceSessionTest {};

TEST_F(DrawnGeometryEndToEndTest, APositionsOutlineIsNoPathForADistribution)
{
    startPlace();
    ASSERT_TRUE(createPositionOne()) << session->error() << text();
    const std::string outline = ShapeRecord(objects("QZTRPosHeraus").at(0)).field("realPolyId");
    const std::wstring byHandle = L"handle " + std::wstring(outline.begin(), outline.end()) + L"\n";
    const std::string before = dump();
    const struct {
        const wchar_t* command;
        const wchar_t* refusal;
    } commands[] = {
        {L"_POSBARSINGLE\n", L"Bitte eine Linie oder Polylinie wählen."},
        {L"_POSCUTMULTI\n", L"Es wurde nichts gewählt."},
        {L"_POSBORDER\n", L"Bitte eine Linie, einen Bogen, einen Kreis oder eine Polylinie wählen."},
    };
    for (const auto& [command, refusal] : commands) {
        SCOPED_TRACE(std::wstring(command));
        const int refused = count(refusal);
        ASSERT_TRUE(run(command + byHandle + L"*CANCEL*\n")) << session->error();
        EXPECT_EQ(count(refusal), refused + 1) << text();
        EXPECT_EQ(changedSince(before), "");
    }
}

} // namespace
