// DESCREDIT as the engineer sees its result: the counts and spacing chosen in the label dialog drawn
// by the label and by its bar shape's label, kept in the drawing file; Cancel leaving what was drawn
// before, in the label's own colour.
#include "DescrSessionTest.h"

namespace {

class DescrEditTextsEndToEndTest : public DescrSessionTest {
protected:
    // The texts the entity draws, as "a|b|c".
    std::wstring drawnTexts(const std::wstring& handle)
    {
        const std::wstring line = said(L"TESTTEXTS\nhandle " + handle + L"\n", L"texts ");
        return line.empty() ? line : line.substr(6);
    }
    // The entity's colour index as its record holds it.
    std::string colourOf(const std::wstring& handle) const { return filedValue(handle, 6); }
};

TEST_F(DescrEditTextsEndToEndTest, TheTypedCountsAreDrawnAndCancelKeepsThem)
{
    startDescr();
    ASSERT_TRUE(addPosition(0)) << session->error() << text();
    ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
    const std::wstring label = handles("QZTRBezVerlegt").at(0);
    const std::wstring shapeLabel = handles("QZTRBezHeraus").at(0);
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 7\nset 217 7\nchoose 236 15.0\nok\n"))
        << session->error() << text();
    const auto check = [&] {
        // Position 1: seven bars of diameter 12 at 15 cm, seven in all.
        EXPECT_EQ(drawnTexts(label), L"1|7Ø12/15|N7");
        const std::wstring shapeDrawn = drawnTexts(shapeLabel);
        EXPECT_NE(shapeDrawn.find(L"|7Ø12 "), std::wstring::npos) << shapeDrawn;
        // By layer, not the highlight the dialog showed it in.
        EXPECT_EQ(colourOf(label), "UInt16 256");
    };
    check();

    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + label + L"\ndialog 110\nset 218 9\nset 217 9\ncancel\n"))
        << session->error() << text();
    check();
    ASSERT_TRUE(saveAndReopen("counted")) << session->error();
    check();
}

} // namespace
