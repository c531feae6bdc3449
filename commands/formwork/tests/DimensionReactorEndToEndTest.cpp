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

    // The dimension's own value of the variable (by its filed code), empty when it follows its style.
    static std::string overrideOf(const FiledObject& dimension, int code)
    {
        const std::vector<std::string>& values = dimension.values;
        const std::string filedCode = "Int16 " + std::to_string(code);
        for (size_t i = 0; i + 2 < values.size(); ++i)
            if (values[i] == filedCode && values[i + 1].starts_with("UInt8 ") && values[i + 2].starts_with("Double "))
                return values[i + 2].substr(7);
        return {};
    }
};

constexpr int kDimlfacCode = 14;
constexpr int kDimscaleCode = 18;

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

    // The dimension keeps the scale and factor it was made with, also in the file.
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<FiledObject> dimensions = objects("AcDbRotatedDimension");
        ASSERT_EQ(dimensions.size(), 1u);
        EXPECT_EQ(std::stod(overrideOf(dimensions[0], kDimscaleCode)), 5.0);
        EXPECT_EQ(std::stod(overrideOf(dimensions[0], kDimlfacCode)), 10.0);
        if (pass == 0) {
            ASSERT_TRUE(saveAndReopen("scaled"));
        }
    }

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
