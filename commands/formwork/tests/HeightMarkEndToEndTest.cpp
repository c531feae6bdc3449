// The height-mark and height-point commands in a 1:50 drawing in centimetres: marks placed from a
// base of known level, points that show their mark's level, the corner and type commands, the
// settings dialog and the points' link to their mark.
#include "FormworkSessionTest.h"

namespace {

class HeightMarkEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
        ASSERT_TRUE(run(L"KOBARSETTING\nhkoteDimDec\n3\n")) << session->error();
    }

    std::wstring last(const std::string& className)
    {
        const std::vector<FiledObject> found = objects(className);
        return found.empty() ? std::wstring() : std::wstring(found.back().handle.begin(), found.back().handle.end());
    }

    // The symbol type filed with a mark that has no points.
    std::string markType(const std::wstring& handle)
    {
        for (const FiledObject& mark : objects("QZTRHkote"))
            if (std::wstring(mark.handle.begin(), mark.handle.end()) == handle)
                return mark.fromEnd(19);
        return {};
    }

    // A mark at (x, y) measured from the base (0, 0) of level 1.0.
    std::wstring insertMark(const std::wstring& at)
    {
        if (!run(L"_HNOTINS\n_Base\n0,0\n1.0\n" + at + L"\n"))
            return {};
        return last("QZTRHkote");
    }
};

TEST_F(HeightMarkEndToEndTest, APlacedMarkAndItsPointFollowTheMarksLevel)
{
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n0,0\n1.0\n_UpperRight\n0,250\n")) << session->error() << text();
    const std::wstring mark = last("QZTRHkote");
    ASSERT_FALSE(mark.empty()) << text();
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points");
    EXPECT_TRUE(objects("AcDbCircle").empty()) << "the base marker is left in the drawing";
    EXPECT_TRUE(shows(L"Basispunkt X = 0.000, Y = 0.000, Höhe = 1.000 m")) << text();
    EXPECT_EQ(setting(L"hkoteBaseHeight"), L"1.0000");

    ASSERT_TRUE(run(L"_HPOINTINS\nhandle " + mark + L"\n300,250\n")) << session->error() << text();
    const std::wstring point = last("QZTRHpoint");
    ASSERT_FALSE(point.empty()) << text();
    EXPECT_EQ(shown(point), L"label \"+3.500\" mark " + mark + L" corner 1");
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points " + point);

    ASSERT_TRUE(run(L"MOVE\nhandles " + mark + L"\n\n0,0\n0,100\n")) << session->error();
    EXPECT_EQ(shown(point), L"label \"+4.500\" mark " + mark + L" corner 1");
    ASSERT_TRUE(saveAndReopen("marks")) << session->error();
    EXPECT_EQ(shown(mark), L"level +4.500 corner 1 points " + point);
    EXPECT_EQ(shown(point), L"label \"+4.500\" mark " + mark + L" corner 1");

    ASSERT_TRUE(run(L"MIRROR\nhandles " + mark + L"\n\n500,0\n500,1000\nN\n")) << session->error();
    EXPECT_EQ(labelCorner(last("QZTRHkote")), 2);
}

TEST_F(HeightMarkEndToEndTest, CancelledPlacementsLeaveTheDrawingAsItWas)
{
    // The first placements bring the program's layers and the point's symbol block in.
    const std::wstring mark = insertMark(L"0,0");
    ASSERT_TRUE(run(L"_HPOINTINS\nhandle " + mark + L"\n100,0\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_HNOTINS\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    // A cancelled level keeps the old base and ends the placement.
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n100,100\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(setting(L"hkoteBaseX"), L"0.0000");
    ASSERT_TRUE(run(L"_HPOINTINS\nhandle " + mark + L"\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"_HNOTTYPE\nhandles " + mark + L"\n\ndialog 114\ncheck 264\ncancel\n")) << session->error();
    ASSERT_TRUE(run(L"_HNOTORIENT\n*CANCEL*\n_HPOINTTEXT\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(HeightMarkEndToEndTest, TheBaseIsTakenFromAPickedMarkAndKeptForTheNextMark)
{
    const std::wstring first = insertMark(L"0,250");
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n_Mark\n5000,5000\nhandle " + first + L"\n0,-100\n")) << session->error();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(shown(last("QZTRHkote")), L"level \u00B10.000 corner 1 points");
    // Enter keeps the base point and the level.
    ASSERT_TRUE(run(L"_HNOTINS\n\n\n\n0,50\n")) << session->error() << text();
    EXPECT_EQ(shown(last("QZTRHkote")), L"level +1.500 corner 1 points");
}

// A level too large for the mark to show is asked for again, the user told which levels it
// shows; the base stays as it was until a level it shows is typed.
TEST_F(HeightMarkEndToEndTest, ALevelTheMarkCannotShowIsAskedForAgain)
{
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n0,0\n1000000000000000\n-1000000000000\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_TRUE(objects("QZTRHkote").empty());
    EXPECT_EQ(setting(L"hkoteBaseHeight"), L"0.0000");
    const std::wstring note = L"Die Höhe muss zwischen -1000000000000 m und 1000000000000 m liegen; eine größere kann "
                              L"die Höhenkote nicht zeigen.";
    EXPECT_EQ(count(note), 2) << text();

    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n0,0\n1e15\n999999999999.5\n0,0\n")) << session->error() << text();
    EXPECT_EQ(count(note), 3) << text();
    EXPECT_EQ(shown(last("QZTRHkote")), L"level +999999999999.500 corner 1 points");

    // The level the mark shows counts: 10 m above a base just within the limit, it is not placed.
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n0,0\n999999999999.999\n0,1000\n0,0\n")) << session->error() << text();
    EXPECT_EQ(count(note), 4) << text();
    EXPECT_EQ(shown(last("QZTRHkote")), L"level +999999999999.999 corner 1 points");

    // Nor is the base of a mark of an older drawing whose level lies past the limit taken.
    ASSERT_TRUE(run(L"TESTHKOTE\n5000,0\n5000,0\n1e60\n3\n")) << session->error();
    const std::wstring older = last("QZTRHkote");
    const std::string before = dump();
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n_Mark\nhandle " + older + L"\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(count(note), 5) << text();
    EXPECT_EQ(changedSince(before), "");
}

// A mark never shows a level it cannot write: an edit that would carry its level past the limit
// leaves it, and the point that shows its level, as they were, and is counted as refused. An edit
// that keeps the level within the limit is made.
TEST_F(HeightMarkEndToEndTest, AnEditThatWouldCarryTheLevelPastTheLimitLeavesTheMarkAsItWas)
{
    ASSERT_TRUE(run(L"KOBARSETTING\nhkoteUnit\n1\n")) << session->error();
    ASSERT_TRUE(run(L"_HNOTINS\n_Base\n0,0\n999999999999\n0,50\n")) << session->error() << text();
    const std::wstring mark = last("QZTRHkote");
    ASSERT_TRUE(run(L"_HPOINTINS\nhandle " + mark + L"\n300,0\n")) << session->error() << text();
    const std::wstring point = last("QZTRHpoint");
    const std::wstring level = L"+999999999999500.000";
    const std::wstring markShown = L"level " + level + L" corner 1 points " + point;
    const std::wstring pointShown = L"label \"" + level + L"\" mark " + mark + L" corner 1";
    ASSERT_EQ(shown(mark), markShown);

    // 1 m more, in the drawing's centimetres, from the apex at 0,50 or the base at 0,0.
    const std::pair<std::wstring, const wchar_t*> edits[] = {
        {L"MOVE\nhandles " + mark + L"\n\n0,0\n0,100\n", L"1 was not able to be moved."},
        {L"COPY\nhandles " + mark + L"\n\n0,0\n0,100\n\n", L"1 was not able to be copied."},
        {L"MIRROR\nhandles " + mark + L"\n\n-100,100\n100,100\nYes\n", L"1 was not able to be mirrored."},
        {L"SCALE\nhandles " + mark + L"\n\n0,-50\n2\n", L"1 was not able to be scaled."},
        {L"STRETCH\ncrossing -10,40 10,60\n\n0,0\n0,100\n", L"1 was not able to be stretched."},
        {L"GRIP_STRETCH\nhandle " + mark + L"\ngrip 0\n0,150\n", L"1 was not able to be stretched."},
        {L"GRIP_STRETCH\nhandle " + mark + L"\ngrip 1\n0,-100\n", L"1 was not able to be stretched."},
    };
    for (const auto& [edit, refusal] : edits) {
        SCOPED_TRACE(edit);
        const int refusals = count(refusal);
        ASSERT_TRUE(run(edit)) << session->error() << text();
        EXPECT_EQ(count(refusal), refusals + 1) << text();
        EXPECT_EQ(shown(mark), markShown);
        EXPECT_EQ(shown(point), pointShown);
        EXPECT_EQ(objects("QZTRHkote").size(), 1u);
    }
    ASSERT_TRUE(saveAndReopen("near-limit")) << session->error();
    EXPECT_EQ(shown(mark), markShown);
    EXPECT_EQ(shown(point), pointShown);

    ASSERT_TRUE(run(L"MOVE\nhandles " + mark + L"\n\n0,0\n0,-100\n")) << session->error();
    EXPECT_EQ(shown(point), L"label \"+999999999998500.000\" mark " + mark + L" corner 1");
}

TEST_F(HeightMarkEndToEndTest, CornerAndTypeCommandsChangeTheSelectedMarksOnly)
{
    const std::wstring first = insertMark(L"0,100");
    const std::wstring second = insertMark(L"500,100");
    // The mark's menu item sends the command with the corner's global keyword.
    ASSERT_TRUE(run(L"menu handle " + first + L" 32931\n")) << session->error() << text();
    EXPECT_EQ(labelCorner(first), 2);
    EXPECT_EQ(labelCorner(second), 1);
    ASSERT_TRUE(run(L"_HNOTORIENT\n\nhandles " + first + L"\n\n")) << session->error();
    EXPECT_EQ(labelCorner(first), 1);

    ASSERT_TRUE(run(L"_HNOTTYPE\nhandles " + first + L" " + second + L"\n\ndialog 114\ncheck 264\nok\n"))
        << session->error() << text();
    EXPECT_EQ(markType(first), "Int16 5");
    EXPECT_EQ(markType(second), "Int16 5");
    EXPECT_EQ(setting(L"hkoteType"), L"1");
    const std::wstring third = insertMark(L"900,100");
    EXPECT_EQ(markType(third), "Int16 1");
    ASSERT_TRUE(saveAndReopen("types")) << session->error();
    EXPECT_EQ(markType(second), "Int16 5");
}

TEST_F(HeightMarkEndToEndTest, AFreePointTakesItsTextFromTheEditor)
{
    ASSERT_TRUE(run(L"_HPOINTINS\n5000,5000\n\n_LowerLeft\n100,100\ndialog 119\nset 240 OK-Decke\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    const std::wstring point = last("QZTRHpoint");
    EXPECT_EQ(shown(point), L"label \"OK-Decke\" mark 0 corner 4");
    ASSERT_TRUE(run(L"dblclick handle " + point + L"\ndialog 119\nset 240 OK-Rohdecke\nok\n")) << session->error();
    EXPECT_EQ(shown(point), L"label \"OK-Rohdecke\" mark 0 corner 4");
    // Linked to a mark, its own text gives way to the level.
    const std::wstring mark = insertMark(L"0,250");
    ASSERT_TRUE(run(L"_SETHPOINTHKOTE\nhandles " + point + L"\n\nhandle " + point + L"\nhandle " + mark + L"\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Der gewählte Höhenpunkt gehört zu keiner Höhenkote."), 1) << text();
    EXPECT_EQ(shown(point), L"label \"+3.500\" mark " + mark + L" corner 4");
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points " + point);
    ASSERT_TRUE(run(L"menu handle " + point + L" 32950\n")) << session->error();
    EXPECT_EQ(labelCorner(point), 2);
    ASSERT_TRUE(saveAndReopen("points")) << session->error();
    EXPECT_EQ(shown(point), L"label \"+3.500\" mark " + mark + L" corner 2");
}

TEST_F(HeightMarkEndToEndTest, SettingsDialogWritesOnOkAndForgetsOnCancel)
{
    ASSERT_TRUE(run(L"_HNOTSET\ndialog 113\nanswer ok\nset 241 0\nset 241 3.5\nanswer color 3\nclick 252\n"
                    L"look 201\nlook 290\ncheck 261\nchoose 282 0.0\nok\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"Die Texthöhe muss zwischen 0.1 und 1000 mm liegen.")) << text();
    EXPECT_EQ(setting(L"hkoteTextHeight"), L"3.5000");
    EXPECT_EQ(setting(L"hkoteArrowColor"), L"3");
    EXPECT_EQ(setting(L"hkoteUnit"), L"10");
    EXPECT_EQ(setting(L"hkoteDimDec"), L"1");
    EXPECT_TRUE(shows(L"control 201: \"\", colour 0,255,0")) << text();
    EXPECT_TRUE(shows(L"control 290: items \" Grün\"")) << text();

    ASSERT_TRUE(run(L"_HNOTSET\ndialog 113\nset 240 7\nuncheck 300\ncheck 262\ncancel\n")) << session->error();
    EXPECT_EQ(setting(L"hkoteArrowHeight"), L"2.5000");
    EXPECT_EQ(setting(L"hkoteFillMode"), L"1");
    EXPECT_EQ(setting(L"hkoteUnit"), L"10");
}

} // namespace
