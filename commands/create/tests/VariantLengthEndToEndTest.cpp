// VARIANTLENGTH as the engineer uses it: the bar segment of a straight position gets start and
// end lengths and the position its variable-length list; "Entfernen" makes it fixed again and
// removes the list; Cancel and Escape leave the drawing as it was.
#include "CreateSessionTest.h"

namespace {

class VariantLengthEndToEndTest : public CreateSessionTest {
protected:
    void SetUp() override
    {
        CreateSessionTest::SetUp();
        start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_CreateUI"});
        // A straight bar 1000 long (drawing units of cm): segment 2 is the bar, 0, 1, 3, 4 the hooks'.
        ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
            << session->error() << text();
    }

    std::wstring segmentLabel(size_t index, size_t position = 0) const
    {
        const std::string handle = ShapeRecord(objects("QZTRPosHeraus").at(position)).segmentLabels.at(index);
        return std::wstring(handle.begin(), handle.end());
    }

    // Length type, start and end length of the bar segment's label.
    std::vector<std::string> barSegment(size_t position = 0) const
    {
        const std::string handle = ShapeRecord(objects("QZTRPosHeraus").at(position)).segmentLabels.at(2);
        for (const FiledObject& label : objects("QZTRPosLaenge"))
            if (label.handle == handle)
                return {label.fromEnd(10), label.fromEnd(6), label.fromEnd(5)};
        return {};
    }

    std::wstring textsOf(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTTEXTS\nhandle " + handle + L"\n")) << session->error();
        const std::wstring shown = text();
        const size_t at = shown.rfind(L"texts ");
        return at == std::wstring::npos ? L"" : shown.substr(at + 6, shown.find(L'\n', at) - at - 6);
    }

    std::wstring edit(const std::wstring& steps) const
    {
        return L"_VARIANTLENGTH\nhandle " + segmentLabel(2) + L"\n" + steps;
    }
};

TEST_F(VariantLengthEndToEndTest, StartAndEndLengthsGiveTheListAndEntfernenTakesItAway)
{
    ASSERT_TRUE(run(edit(L"0,-500\ndialog 111\nset 300 100\nset 301 200\nok\n"))) << session->error() << text();
    const std::vector<std::string> variable = {"UInt16 1", "Double 1000", "Double 2000"};
    EXPECT_EQ(barSegment(), variable) << text();
    ASSERT_EQ(objects("QZTRDeltaListe").size(), 1u);
    EXPECT_EQ(ShapeRecord(objects("QZTRPosHeraus").at(0)).field("deltaListe"), objects("QZTRDeltaListe")[0].handle);

    ASSERT_TRUE(saveAndReopen("variable")) << session->error();
    EXPECT_EQ(barSegment(), variable);
    ASSERT_EQ(objects("QZTRDeltaListe").size(), 1u);

    // The list exists already: no placing this time.
    ASSERT_TRUE(run(edit(L"dialog 111\nclick 280\nok\n"))) << session->error() << text();
    EXPECT_EQ(barSegment()[0], "UInt16 0");
    EXPECT_EQ(objects("QZTRDeltaListe").size(), 0u);
    EXPECT_EQ(ShapeRecord(objects("QZTRPosHeraus").at(0)).field("deltaListe"), "null");
}

TEST_F(VariantLengthEndToEndTest, TheComputedLengthFollowsTheMode)
{
    struct Case {
        const wchar_t* steps;
        std::vector<std::string> segment;
    };
    // One piece steps over one gap: start plus one step. A zero typed becomes 1 cm.
    const Case cases[] = {
        {L"click 204\nset 300 100\nset 302 16\n", {"UInt16 2", "Double 1000", "Double 1016"}},
        {L"click 205\nset 301 100\nset 302 0\n", {"UInt16 3", "Double 1000", "Double 1000"}},
        {L"set 300 0\nset 301 50\n", {"UInt16 1", "Double 10", "Double 500"}},
    };
    const std::string before = dump();
    for (const Case& example : cases) {
        SCOPED_TRACE(std::wstring(example.steps).size());
        ASSERT_TRUE(run(edit(std::wstring(L"0,-500\ndialog 111\n") + example.steps + L"ok\n")))
            << session->error() << text();
        EXPECT_EQ(barSegment(), example.segment) << text();
        ASSERT_TRUE(run(L"_U\n")) << session->error();
        EXPECT_EQ(changedSince(before), "");
    }
}

TEST_F(VariantLengthEndToEndTest, CancelAndEscapeLeaveTheDrawingAsItWas)
{
    const std::string before = dump();
    for (const wchar_t* steps : {L"0,-500\ndialog 111\nset 300 100\ncancel\n", L"*CANCEL*\n"}) {
        ASSERT_TRUE(run(edit(steps))) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
    }
}

// A position used twice asks before it gets a variable length; OK starts every use's count anew,
// Cancel leaves the drawing as it was.
TEST_F(VariantLengthEndToEndTest, AFirstVariableLengthOfAUsedPositionResetsTheCountsOfItsUses)
{
    const std::string handle = objects("QZTRPosHeraus").at(0).handle;
    const std::wstring shape(handle.begin(), handle.end());
    ASSERT_TRUE(run(L"TESTFREELABEL\nhandle " + shape + L"\n0,1000\n3\n3\n0\n")) << session->error();
    const std::wstring freeLabel = madeHandle(L"Free label");
    ASSERT_TRUE(run(L"TESTLINKEDLABEL\nhandle " + freeLabel + L"\n0,2000\n2\n")) << session->error();
    const std::wstring linkedLabel = madeHandle(L"Linked label");
    ASSERT_FALSE(linkedLabel.empty()) << text();
    EXPECT_EQ(textsOf(freeLabel), L"1|3\u00d812|F3");
    EXPECT_EQ(textsOf(linkedLabel), L"1|2*3\u00d812|V3");

    const std::string before = dump();
    ASSERT_TRUE(run(edit(L"answer cancel\n"))) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(edit(L"answer ok\n0,-500\ndialog 111\nset 300 100\nset 301 200\nok\n")))
        << session->error() << text();
    EXPECT_EQ(barSegment()[0], "UInt16 1");
    // The free label states no total any more, the linked one no multiplier.
    EXPECT_EQ(textsOf(freeLabel), L"1|3\u00d812|F0");
    EXPECT_EQ(textsOf(linkedLabel), L"1|3\u00d812|V0");
    ASSERT_TRUE(saveAndReopen("reset")) << session->error();
    EXPECT_EQ(textsOf(freeLabel), L"1|3\u00d812|F0");
    EXPECT_EQ(textsOf(linkedLabel), L"1|3\u00d812|V0");
}

// "Kopieren" takes the variable lengths of another position's segment.
TEST_F(VariantLengthEndToEndTest, KopierenTakesAnotherSegmentsLengths)
{
    ASSERT_TRUE(run(edit(L"0,-500\ndialog 111\nset 300 100\nset 301 200\nok\n"))) << session->error() << text();
    ASSERT_TRUE(run(L"LINE\n0,2000\n1000,2000\n\n_POSMAIN\npick 500,2000\ndialog 110\nok\n0,2500\n1200,2600\n\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 2u) << text();
    ASSERT_TRUE(run(L"_VARIANTLENGTH\nhandle " + segmentLabel(2, 1) + L"\n0,-900\ndialog 111\nclick 281\nok\nhandle " +
                    segmentLabel(2) + L"\n"))
        << session->error() << text();
    const std::vector<std::string> copied = {"UInt16 1", "Double 1000", "Double 2000"};
    EXPECT_EQ(barSegment(1), copied) << text();
    EXPECT_EQ(objects("QZTRDeltaListe").size(), 2u);
}

// A length typed with too many digits, or a step that carries the last bar kilometres beyond the
// first, would make the bar longer than any built: the dialog refuses it, says why, and the segment
// keeps the lengths it had.
TEST_F(VariantLengthEndToEndTest, ALengthThatMakesTheBarLongerThanAnyBuiltIsRefused)
{
    struct Case {
        const char* name;
        const wchar_t* steps;
        // The mode chosen stays chosen.
        const char* lenType;
    };
    const Case cases[] = {
        {"an end of 3000 km", L"set 301 300000000\n", "UInt16 1"},
        {"a start of 21 474 km", L"set 300 2147483647\n", "UInt16 1"},
        {"a step of 2147 km", L"click 204\nset 302 2147483000\n", "UInt16 2"},
    };
    int refusals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run(edit(std::wstring(L"0,-500\ndialog 111\nset 300 100\nset 301 200\n") + c.steps + L"ok\n")))
            << session->error() << text();
        EXPECT_EQ(barSegment(), (std::vector<std::string>{c.lenType, "Double 1000", "Double 2000"})) << text();
        EXPECT_EQ(count(L"A bar would be longer than 1000 m after this edit and stays as it was."), ++refusals)
            << text();
        ASSERT_TRUE(run(L"_U\n")) << session->error();
    }
}

TEST_F(VariantLengthEndToEndTest, AHookSegmentIsRefused)
{
    const std::string before = dump();
    ASSERT_TRUE(run(L"_VARIANTLENGTH\nhandle " + segmentLabel(0) + L"\n\n")) << session->error() << text();
    EXPECT_EQ(count(L"Kreisbügel können nicht veränderlich sein."), 1) << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
