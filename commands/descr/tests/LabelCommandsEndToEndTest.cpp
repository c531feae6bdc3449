// The label commands that change one property of many labels, typed or sent by the label's
// right-click menu: the value asked first, then the labels, every selected label changed and the
// change kept in the drawing file; Escape or a refused value leaving the drawing as it was.
#include "DescrSessionTest.h"

#include "ed/acedUcs.h"
#include "ge/AcGeMatrix3d.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace {

class LabelCommandsEndToEndTest : public DescrSessionTest {
protected:
    void SetUp() override
    {
        DescrSessionTest::SetUp();
        startDescr();
        ASSERT_TRUE(addPosition(0)) << session->error() << text();
        freeLabel = placeFreeLabel(L"3000,3000");
        ASSERT_TRUE(run(L"_MARKDASH\npick 500,0\n500,-400\n")) << session->error() << text();
        dashLabel = handles("QZTRBezVerlegt").back();
        both = L"handles " + freeLabel + L" " + dashLabel + L"\n\n";
    }

    std::wstring placeFreeLabel(const std::wstring& at)
    {
        EXPECT_TRUE(run(L"_DESCRPLACED\n_Free\ndialog 111\nok\n" + at + L"\n")) << session->error() << text();
        return handles("QZTRBezVerlegt").back();
    }

    // The label of a comb on a section of 7 bars of position 7, spaced 200.
    std::wstring combLabel()
    {
        const std::wstring section = made(L"TESTSECTION\n7\n200\n0,5000\n", L"Section");
        EXPECT_TRUE(run(L"_MARKCOMB\nhandle " + section + L"\n600,5500\n")) << session->error() << text();
        return handles("QZTRBezVerlegt").back();
    }

    // The label's own fields by name, each value without its type, as its record files them after
    // the entity's: the first point is the circle's centre.
    std::map<std::string, std::string> label(const std::wstring& handle) const
    {
        static const char* const names[] = {"basePoint",   "baseVector", "textVec",     "bezVerlegt", "layerRing",
                                            "layerNumber", "layerText",  "layerPieces", "layerMemo",  "layerInfo",
                                            "styleNumber", "styleText",  "stylePieces", "styleMemo",  "markType",
                                            "onlySum",     "hideGrid",   "hidePieces",  "hideMulti",  "directMode",
                                            "sideMode",    "orthoMode",  "memoPos"};
        std::map<std::string, std::string> fields;
        for (const FiledObject& object : objects("QZTRBezVerlegt")) {
            if (object.handle != std::string(handle.begin(), handle.end()))
                continue;
            size_t at = 0;
            while (at < object.values.size() && object.values[at].rfind("Point3d", 0) != 0)
                ++at;
            for (const char* name : names)
                if (at < object.values.size()) {
                    const std::string& value = object.values[at++];
                    fields[name] = value.substr(value.find(' ') + 1);
                }
        }
        return fields;
    }

    // The angle of the label's text direction in whole degrees, 0 to 359.
    long textAngle(const std::wstring& handle) const
    {
        std::istringstream vector(label(handle)["baseVector"]);
        double x = 0.0;
        double y = 0.0;
        vector >> x >> y;
        const long degrees = std::lround(std::atan2(y, x) * 180.0 / std::numbers::pi);
        return (degrees + 360) % 360;
    }

    // The texts the label draws, "|" between two: number, description, spacing and count.
    std::wstring drawnTexts(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTTEXTS\nhandle " + handle + L"\n")) << session->error();
        const std::wstring all = text();
        const size_t at = all.rfind(L"\ntexts ") + 7;
        return all.substr(at, all.find(L'\n', at) - at);
    }

    std::wstring freeLabel;
    std::wstring dashLabel;
    // Both labels at "Select objects:".
    std::wstring both;
};

TEST_F(LabelCommandsEndToEndTest, KeywordAnswersSetTheirPlaceInTheListOnEverySelectedLabel)
{
    // Global, local and empty answers. Free labels take no aligned or normal text, dash labels no
    // normal one; each command's last row leaves a value the drawing file has to keep.
    const struct {
        const wchar_t* command;
        const char* field;
        const char* free;
        const char* dash;
    } cases[] = {
        {L"_DESCRDIRECT\n_Vertical\n", "directMode", "3", "3"}, {L"_DESCRDIRECT\n\n", "directMode", "3", "0"},
        {L"_DESCRDIRECT\nNormal\n", "directMode", "3", "0"},    {L"_DESCRDIRECT\nHorizontal\n", "directMode", "2", "2"},
        {L"_DESCRDIRECT\nVertikal\n", "directMode", "3", "3"},  {L"_DESCRMEMOPOS\n\n", "memoPos", "0", "0"},
        {L"_DESCRMEMOPOS\n_Behind\n", "memoPos", "1", "1"},     {L"_DESCRMEMOPOS\nOben\n", "memoPos", "2", "2"},
        {L"_DESCRGRID\n_Hide\n", "hideGrid", "1", "1"},         {L"_DESCRGRID\n\n", "hideGrid", "0", "0"},
        {L"_DESCRGRID\nAusblenden\n", "hideGrid", "1", "1"},
    };
    for (const auto& step : cases) {
        ASSERT_TRUE(run(step.command + both)) << session->error() << text();
        EXPECT_EQ(label(freeLabel)[step.field], step.free) << CString(step.command);
        EXPECT_EQ(label(dashLabel)[step.field], step.dash) << CString(step.command);
    }
    // A vertical free label reads upwards; only then does the drawing file keep it vertical.
    EXPECT_EQ(label(freeLabel)["baseVector"], "0 1 0");
    ASSERT_TRUE(saveAndReopen("keywords")) << session->error();
    for (const std::wstring& handle : {freeLabel, dashLabel}) {
        std::map<std::string, std::string> fields = label(handle);
        EXPECT_EQ(fields["directMode"], "3");
        EXPECT_EQ(fields["memoPos"], "2");
        EXPECT_EQ(fields["hideGrid"], "1");
    }
    EXPECT_EQ(drawnTexts(freeLabel).find(L"/"), std::wstring::npos) << "no spacing text";

    // Typed by its local name on labels chosen before: no selection is asked for.
    const int asked = count(L"Select objects:");
    ASSERT_TRUE(run(L".select handles " + freeLabel + L" " + dashLabel + L"\nBEZRASTER\nZeigen\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Select objects:"), asked) << text();
    EXPECT_EQ(label(freeLabel)["hideGrid"], "0");
    EXPECT_EQ(label(dashLabel)["hideGrid"], "0");
}

TEST_F(LabelCommandsEndToEndTest, TheMenuChangesTheRightClickedLabelWithoutAskingForLabels)
{
    const std::string dash = fields(dashLabel);
    const struct {
        const wchar_t* item;
        const char* field;
        const char* value;
    } cases[] = {
        {L"32765", "directMode", "3"}, {L"32762", "directMode", "3"}, {L"32764", "directMode", "2"},
        {L"32875", "hideGrid", "1"},   {L"32874", "hideGrid", "0"},   {L"32876", "memoPos", "2"},
        {L"32878", "memoPos", "0"},    {L"32877", "memoPos", "1"},    {L"32761", "sideMode", "1"},
        {L"32768", "directMode", "4"},
    };
    for (const auto& step : cases) {
        ASSERT_TRUE(run(L"menu handle " + freeLabel + L" " + step.item + L"\n")) << session->error() << text();
        EXPECT_EQ(label(freeLabel)[step.field], step.value) << CString(step.item);
    }
    // "Winkel 60°" turns the text to 60 degrees.
    EXPECT_EQ(textAngle(freeLabel), 60);
    EXPECT_EQ(label(freeLabel)["sideMode"], "0");
    EXPECT_EQ(count(L"Select objects:"), 0) << text();
    EXPECT_EQ(fields(dashLabel), dash);

    // The multiplier items, the last one asking for its value.
    const std::wstring comb = combLabel();
    const struct {
        const wchar_t* item;
        const wchar_t* answer;
        const wchar_t* texts;
    } multipliers[] = {
        {L"32879", L"", L"7|7Ø10/20|N0"}, {L"32881", L"4\n", L"7|4*7Ø10/20|N28"}, {L"32880", L"", L"7|7Ø10/20|N7"}};
    for (const auto& step : multipliers) {
        ASSERT_TRUE(run(L"menu handle " + comb + L" " + step.item + L"\n" + step.answer)) << session->error() << text();
        EXPECT_EQ(drawnTexts(comb), step.texts) << CString(step.item);
    }
    const std::string changed = dump();
    ASSERT_TRUE(saveAndReopen("menu")) << session->error();
    EXPECT_EQ(dump(), changed);
}

TEST_F(LabelCommandsEndToEndTest, EachLabelTurnsByItsOwnRotation)
{
    // Free labels placed under user coordinate systems turned by 30 and 90 degrees keep those
    // turns as their rotations.
    std::vector<std::pair<std::wstring, long>> turned{{freeLabel, 0}};
    for (const long degrees : {30L, 90L}) {
        AcGeMatrix3d ucs;
        ucs.setToRotation(static_cast<double>(degrees) * std::numbers::pi / 180.0, AcGeVector3d::kZAxis);
        ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
        turned.emplace_back(placeFreeLabel(L"0,4000"), degrees);
    }
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::kIdentity), Acad::eOk);
    const auto select = [&](bool reversed) {
        std::wstring selection = L"handles";
        for (size_t i = 0; i < turned.size(); ++i)
            selection += L" " + turned[reversed ? turned.size() - 1 - i : i].first;
        return selection + L"\n\n";
    };
    const auto check = [&](long typed) {
        for (const auto& [handle, rotation] : turned) {
            EXPECT_EQ(textAngle(handle), (typed + rotation) % 360) << CString(handle.c_str());
            EXPECT_EQ(label(handle)["directMode"], "4");
            EXPECT_EQ(label(handle)["sideMode"], "0");
        }
    };
    ASSERT_TRUE(run(L"_DESCRANGLE\n45\n" + select(false))) << session->error() << text();
    check(45);
    // An empty answer is 0 degrees; the selection's order does not matter.
    ASSERT_TRUE(run(L"_DESCRANGLE\n\n" + select(true))) << session->error() << text();
    check(0);
    ASSERT_TRUE(run(L"_DESCRANGLE\n-60\n" + select(true))) << session->error() << text();
    check(300);
    ASSERT_TRUE(saveAndReopen("angles")) << session->error();
    check(300);
}

TEST_F(LabelCommandsEndToEndTest, TheMultiplierCountsTheBarsOfEachDistribution)
{
    const std::wstring comb = combLabel();
    ASSERT_TRUE(run(L"_DESCRMULTI\n3\nhandles " + comb + L" " + freeLabel + L"\n\n")) << session->error() << text();
    EXPECT_EQ(drawnTexts(comb), L"7|3*7Ø10/20|N21");
    EXPECT_EQ(drawnTexts(freeLabel), L"1|3*Ø12|F0");
    ASSERT_TRUE(saveAndReopen("multi")) << session->error();
    EXPECT_EQ(drawnTexts(comb), L"7|3*7Ø10/20|N21");
    // An empty answer sets 0; a negative value is refused by the input and asked again.
    ASSERT_TRUE(run(L"_DESCRMULTI\n-2\n\nhandles " + comb + L"\n\n")) << session->error() << text();
    EXPECT_EQ(drawnTexts(comb), L"7|7Ø10/20|N0");
}

TEST_F(LabelCommandsEndToEndTest, TheTextGoesBackToItsCircleAndToTheOtherSide)
{
    ASSERT_TRUE(run(L"GRIP_STRETCH\nhandle " + freeLabel + L"\ngrip 1\n3500,3200\n")) << session->error() << text();
    ASSERT_NE(label(freeLabel)["textVec"], "0 0 0");
    ASSERT_TRUE(run(L"_DESCRPOSITION\n" + both)) << session->error() << text();
    EXPECT_EQ(label(freeLabel)["textVec"], "0 0 0");

    const std::map<std::string, std::string> dash = label(dashLabel);
    ASSERT_TRUE(run(L"_DESCRCHANGE\n" + both)) << session->error() << text();
    EXPECT_EQ(label(freeLabel)["baseVector"], "-1 0 0");
    EXPECT_EQ(label(freeLabel)["sideMode"], "1");
    EXPECT_EQ(label(dashLabel)["baseVector"], "0 1 0");
    EXPECT_EQ(label(dashLabel)["sideMode"], "1");
    ASSERT_TRUE(saveAndReopen("sides")) << session->error();
    EXPECT_EQ(label(dashLabel)["sideMode"], "1");
    // Twice is where it started.
    ASSERT_TRUE(run(L"_DESCRCHANGE\nhandles " + dashLabel + L"\n\n")) << session->error() << text();
    EXPECT_EQ(label(dashLabel)["sideMode"], dash.at("sideMode"));
}

TEST_F(LabelCommandsEndToEndTest, EscapeARefusedValueOrNoLabelLeaveTheDrawingAsItWas)
{
    const std::string before = dump();
    for (const wchar_t* script :
         {L"_DESCRDIRECT\n*CANCEL*\n", L"_DESCRDIRECT\n_Vertical\n*CANCEL*\n", L"_DESCRMEMOPOS\nSeitlich\n*CANCEL*\n",
          L"_DESCRGRID\n*CANCEL*\n", L"_DESCRANGLE\n*CANCEL*\n", L"_DESCRANGLE\n45\n*CANCEL*\n",
          L"_DESCRMULTI\n-3\n*CANCEL*\n", L"_DESCRMULTI\n2\n*CANCEL*\n", L"_DESCRPOSITION\n*CANCEL*\n",
          L"_DESCRCHANGE\n*CANCEL*\n"}) {
        ASSERT_TRUE(run(script)) << session->error() << text();
        EXPECT_EQ(dump(), before) << CString(script);
    }
    // A selection that holds no label: the note, nothing changed.
    const int notes = count(L"Es wurde nichts gewählt.");
    ASSERT_TRUE(run(L"_DESCRCHANGE\nhandle " + handles("QZTRMarkStrich").at(0) + L"\n\n")) << session->error();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), notes + 1) << text();
    EXPECT_EQ(dump(), before);
}

TEST_F(LabelCommandsEndToEndTest, TheSpacingDialogHandsBackTheSpacingTheDrawingsRuleAllows)
{
    // Typed centimetres, cut to whole millimetres, rounded to 5 mm as the drawing's rule says.
    const struct {
        const wchar_t* typed;
        const wchar_t* texts;
    } cases[] = {
        {L"12.7", L"1|Ø12/12.5|F0"},
        {L"15", L"1|Ø12/15|F0"},
        {L"20.14", L"1|Ø12/20|F0"},
        {L"zwanzig", L"1|Ø12|F0"},
        // More than an integer holds: the largest spacing the rule allows, not a negative one.
        {L"99999999999", L"1|Ø12/214748364.5|F0"},
    };
    for (const auto& step : cases) {
        ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + freeLabel + L"\ndialog 110\ndialog 112\nset 217 " + step.typed +
                        L"\nok\nclick 234\nok\n"))
            << session->error() << text();
        EXPECT_EQ(drawnTexts(freeLabel), step.texts) << CString(step.typed);
    }
    // Cancel in the spacing dialog keeps the spacing; Cancel in the label dialog takes back all.
    ASSERT_TRUE(run(L"_DESCREDIT\nhandle " + freeLabel +
                    L"\ndialog 110\ndialog 112\nset 217 15\nok\nclick 234\n"
                    L"dialog 112\nset 217 30\ncancel\nclick 234\nok\n"))
        << session->error() << text();
    EXPECT_EQ(drawnTexts(freeLabel), L"1|Ø12/15|F0");
    const std::string kept = dump();
    ASSERT_TRUE(
        run(L"_DESCREDIT\nhandle " + freeLabel + L"\ndialog 110\ndialog 112\nset 217 30\nok\nclick 234\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(dump(), kept);
    ASSERT_TRUE(saveAndReopen("spacing")) << session->error();
    EXPECT_EQ(drawnTexts(freeLabel), L"1|Ø12/15|F0");
}

// A free label of horizontal text, mirrored as a copy about a line at 30 degrees, keeps its text
// horizontal: what the session holds is what the drawing reads back.
TEST_F(LabelCommandsEndToEndTest, AMirroredHorizontalFreeLabelReadsBackAsTheSessionHeldIt)
{
    ASSERT_TRUE(run(L"_DESCRDIRECT\n_Horizontal\nhandles " + freeLabel + L"\n\n")) << session->error() << text();
    ASSERT_TRUE(run(L"MIRROR\nhandles " + freeLabel + L"\n\n0,0\n866.0254,500\n\n")) << session->error() << text();
    const std::wstring copy = handles("QZTRBezVerlegt").back();
    ASSERT_NE(copy, freeLabel);
    ASSERT_NE(copy, dashLabel);
    const std::map<std::string, std::string> held = label(copy);
    EXPECT_EQ(held.at("directMode"), "2");
    EXPECT_EQ(textAngle(copy), 0);
    ASSERT_TRUE(saveAndReopen("mirrored")) << session->error();
    EXPECT_EQ(label(copy), held);
}

} // namespace
