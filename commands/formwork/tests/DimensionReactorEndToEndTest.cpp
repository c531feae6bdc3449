// The host's dimension commands with a program dimension style current: the style's layer is
// current while they run, the dimension scale follows the drawing scale, and what was current
// comes back afterwards.
#include "FormworkSessionTest.h"

namespace {

class DimensionReactorEndToEndTest : public FormworkSessionTest {
protected:
    // A 1:50 drawing in centimetres with the program style "Kobar" current: layer "Bemassung",
    // text in millimetres.
    void programStyle()
    {
        startFormwork();
        ASSERT_TRUE(run(L"KOBARSETTING\ndrawingScale\n50\nKOBARSETTING\ndrawingUnit\n10\nTESTDIMSTYLE\n"))
            << session->error() << text();
    }

    // What the transparent SETVAR shows of the variable while the command waits at a prompt.
    static std::wstring shownInside(const wchar_t* variable)
    {
        return L"'SETVAR\n" + std::wstring(variable) + L"\n\n";
    }

    std::wstring lastShown(const std::wstring& variable) const
    {
        const std::wstring all = text();
        const std::wstring prompt = L"Enter new value for " + variable + L" <";
        const size_t at = all.rfind(prompt);
        if (at == std::wstring::npos)
            return {};
        const size_t from = at + prompt.size();
        return all.substr(from, all.find(L'>', from) - from);
    }
};

TEST_F(DimensionReactorEndToEndTest, ModelSpaceTakesTheDrawingScaleAndTheStylesLayerForTheCommand)
{
    programStyle();
    ASSERT_TRUE(run(L"DIMLINEAR\n0,0\n" + shownInside(L"DIMSCALE") + shownInside(L"DIMLFAC") + shownInside(L"CLAYER") +
                    L"100,0\n50,30\n"))
        << session->error() << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMSCALE")), 5.0) << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMLFAC")), 10.0) << text();
    EXPECT_EQ(lastShown(L"CLAYER"), L"\"Bemassung\"") << text();
    ASSERT_TRUE(run(shownInside(L"CLAYER"))) << session->error() << text();
    EXPECT_EQ(lastShown(L"CLAYER"), L"\"0\"") << text();

    // Cancelled, the command still gives the layer back; a transparent command inside it does not
    // make it forget the layer.
    ASSERT_TRUE(run(L"_DIMALIGNED\n0,0\n*CANCEL*\n" + shownInside(L"CLAYER"))) << session->error() << text();
    EXPECT_EQ(lastShown(L"CLAYER"), L"\"0\"") << text();
}

TEST_F(DimensionReactorEndToEndTest, PaperSpaceIsNotScaled)
{
    programStyle();
    ASSERT_TRUE(run(L"SETVAR\nTILEMODE\n0\n")) << session->error() << text();
    ASSERT_TRUE(run(L"DIMLINEAR\n0,0\n" + shownInside(L"DIMSCALE") + shownInside(L"DIMLFAC") + L"*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMSCALE")), 1.0) << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMLFAC")), 1.0) << text();
}

TEST_F(DimensionReactorEndToEndTest, OtherCommandsAndPlainStylesChangeNothing)
{
    startFormwork();
    ASSERT_TRUE(run(L"KOBARSETTING\ndrawingScale\n50\n")) << session->error() << text();
    // A plain host style: nothing but the layer's save and return.
    ASSERT_TRUE(run(L"DIMLINEAR\n0,0\n" + shownInside(L"DIMSCALE") + shownInside(L"CLAYER") + L"*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMSCALE")), 1.0) << text();
    EXPECT_EQ(lastShown(L"CLAYER"), L"\"0\"") << text();

    ASSERT_TRUE(run(L"TESTDIMSTYLE\nLINE\n0,0\n" + shownInside(L"DIMSCALE") + shownInside(L"CLAYER") + L"*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(std::stod(lastShown(L"DIMSCALE")), 1.0) << text();
    EXPECT_EQ(lastShown(L"CLAYER"), L"\"0\"") << text();
}

} // namespace
