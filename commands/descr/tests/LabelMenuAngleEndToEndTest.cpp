// The label menu's angle items as the engineer uses them on the dash label of a bar placed in a
// turned UCS: the text runs at the item's angle counted from the bar's own turn, kept in the
// drawing file.
#include "DescrSessionTest.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

class LabelMenuAngleEndToEndTest : public DescrSessionTest {
protected:
    // The label's base vector, the first vector of its record, as an angle in degrees.
    double baseVectorDegrees(const std::wstring& label) const
    {
        const std::string record = fields(label);
        const size_t at = record.find("Vector3d ");
        double x = 0.0;
        double y = 0.0;
        std::istringstream(record.substr(at + 9)) >> x >> y;
        return std::atan2(y, x) * 180.0 / std::numbers::pi;
    }
};

TEST_F(LabelMenuAngleEndToEndTest, TheTextTurnsByTheItemsAnglePlusTheBarsTurn)
{
    startDescr();
    // The bar is placed while the UCS is turned by 30 degrees, and keeps that turn.
    ASSERT_TRUE(run(L"TESTUCS\n0,0\n30\n")) << session->error();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    for (const auto& [item, degrees] : {std::pair{L"32768", 90.0}, std::pair{L"32872", -30.0}}) {
        ASSERT_TRUE(run(std::wstring(L"menu handle ") + label + L" " + item + L"\n")) << session->error() << text();
        const auto check = [&] {
            EXPECT_NEAR(baseVectorDegrees(label), degrees, 1e-9) << fields(label);
            // The text's direction is the free angle.
            EXPECT_EQ(objects("QZTRBezVerlegt")[0].fromEnd(8), "UInt16 4");
        };
        check();
        ASSERT_TRUE(saveAndReopen("turned")) << session->error();
        check();
    }
}

// The keyword items type the commands' global keywords, never the translated ones, so that they
// run whatever the translation calls them.
TEST_F(LabelMenuAngleEndToEndTest, TheKeywordItemsSendGlobalKeywords)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    // Direction, spacing and remark items, each with the global keyword it answers.
    const std::pair<const wchar_t*, const wchar_t*> items[] = {
        {L"32762", L"_Aligned"},  {L"32763", L"_Normal"}, {L"32764", L"_Horizontal"},
        {L"32765", L"_Vertical"}, {L"32874", L"_Show"},   {L"32875", L"_Hide"},
        {L"32876", L"_Above"},    {L"32877", L"_Behind"}, {L"32878", L"_Below"}};
    for (const auto& [item, keyword] : items) {
        const size_t from = text().size();
        ASSERT_TRUE(run(L"menu handle " + label + L" " + item + L"\n")) << session->error() << text();
        const std::wstring sent = text().substr(from);
        EXPECT_NE(sent.find(std::wstring(keyword) + L"\n"), std::wstring::npos) << sent;
    }
    // The last direction item made the text vertical.
    EXPECT_EQ(objects("QZTRBezVerlegt")[0].fromEnd(8), "UInt16 3");
}

} // namespace
