// Formwork annotations as a user meets them in a 1:50 drawing in centimetres: levels that follow
// the marks and reach their height points, coordinate lists that follow their points, labels that
// change sides under MIRROR, right-click menus, and drawings saved and opened again.
#include "ObjectsSessionTest.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"


namespace {

class AnnotationEndToEndTest : public ObjectsSessionTest {
protected:
    std::wstring place(const std::wstring& command, const std::wstring& answers, const std::wstring& what)
    {
        if (!run(command + L"\n" + answers))
            return {};
        return madeHandle(what);
    }

    // What TESTSHOW tells of the object.
    std::wstring shown(const std::wstring& handle)
    {
        if (!run(L"TESTSHOW\n" + handle + L"\n"))
            return session->error();
        return after(L"shown ");
    }

    // The filed values of the objects of the class, for comparing before and after.
    std::vector<std::vector<std::string>> filed(const std::string& className) const
    {
        std::vector<std::vector<std::string>> values;
        for (const FiledObject& object : objects(className))
            values.push_back(object.values);
        return values;
    }

    // A mark at (300, 250) over the base point at the origin of level 1.0 m: +3.500.
    std::wstring placeMark() { return place(L"TESTHKOTE", L"300,250\n0,0\n1.0\n3\n", L"Height mark"); }
};

TEST_F(AnnotationEndToEndTest, APointShowsItsMarksLevelThroughMovesErasureUndoAndTheClipboard)
{
    startWithAllModules();
    const std::wstring mark = placeMark();
    ASSERT_FALSE(mark.empty()) << text();
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points");
    const std::wstring point = place(L"TESTHPOINT", mark + L"\n800,0\n<>\n", L"Height point");
    ASSERT_FALSE(point.empty()) << text();
    EXPECT_EQ(shown(point), L"label \"+3.500\" mark " + mark + L" corner 1");
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points " + point);

    // Moved up one metre, the mark shows the new level, and so does the point, untouched.
    const auto pointRecord = filed("QZTRHpoint");
    ASSERT_TRUE(run(L"MOVE\nhandles " + mark + L"\n\n0,0\n0,100\n")) << session->error();
    EXPECT_EQ(shown(mark), L"level +4.500 corner 1 points " + point);
    EXPECT_EQ(shown(point), L"label \"+4.500\" mark " + mark + L" corner 1");
    EXPECT_EQ(filed("QZTRHpoint"), pointRecord);

    // Erased, the mark leaves its last level to the point as plain text; U (the next command)
    // brings the link back.
    ASSERT_TRUE(run(L"ERASE\nhandles " + mark + L"\n\n")) << session->error();
    const std::vector<FiledObject> frozen = objects("QZTRHpoint");
    ASSERT_EQ(frozen.size(), 1u);
    EXPECT_EQ(frozen[0].fromEnd(7), "HardPointerId null");
    EXPECT_EQ(frozen[0].fromEnd(6), "String \"+4.500\"");
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(filed("QZTRHpoint"), pointRecord);
    EXPECT_EQ(shown(point), L"label \"+4.500\" mark " + mark + L" corner 1");
    EXPECT_EQ(shown(mark), L"level +4.500 corner 1 points " + point);

    // Through the clipboard a mark takes its base point along: the copy keeps the level, alone.
    ASSERT_TRUE(run(L"COPYCLIP\nhandles " + mark + L"\n\nPASTECLIP\n5000,3000\n")) << session->error();
    const std::vector<FiledObject> marks = objects("QZTRHkote");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(shown(std::wstring(marks[1].handle.begin(), marks[1].handle.end())), L"level +4.500 corner 1 points");

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("levels")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(point), L"label \"+4.500\" mark " + mark + L" corner 1");
    // The reopened mark watches its point again.
    ASSERT_TRUE(run(L"MOVE\nhandles " + mark + L"\n\n0,0\n0,-200\n")) << session->error();
    EXPECT_EQ(shown(point), L"label \"+2.500\" mark " + mark + L" corner 1");
    ASSERT_TRUE(run(L"ERASE\nhandles " + point + L"\n\n")) << session->error();
    EXPECT_EQ(shown(mark), L"level +2.500 corner 1 points");
}

TEST_F(AnnotationEndToEndTest, MirrorSwapsTheLabelCornersAndTheLeaderTextsSide)
{
    startWithAllModules();
    const std::wstring mark = placeMark();
    const std::wstring point = place(L"TESTHPOINT", mark + L"\n800,0\nP\n", L"Height point");
    const std::wstring coord = place(L"TESTCOORDPOINT", L"P1\n1\n1000,0\n", L"Coordinate point");
    const std::wstring leader = place(L"TESTLTEXT", L"A|B\n0,-500\n100,-400\n", L"Leader text");
    ASSERT_FALSE(mark.empty() || point.empty() || coord.empty() || leader.empty()) << text();
    const std::wstring all = L"handles " + mark + L" " + point + L" " + coord + L" " + leader + L"\n\n";

    ASSERT_TRUE(run(L"MIRROR\n" + all + L"2000,0\n2000,100\nYes\n")) << session->error();
    EXPECT_NE(shown(mark).find(L"corner 2"), std::wstring::npos);
    EXPECT_NE(shown(point).find(L"corner 2"), std::wstring::npos);
    EXPECT_NE(shown(coord).find(L"corner 2"), std::wstring::npos);
    EXPECT_EQ(shown(leader), L"leader text aligned 2");

    // About a horizontal axis upper and lower swap; MOVE and ROTATE change no corner.
    ASSERT_TRUE(
        run(L"MIRROR\n" + all + L"0,0\n100,0\nYes\nMOVE\n" + all + L"0,0\n10,10\nROTATE\n" + all + L"0,0\n90\n"))
        << session->error();
    EXPECT_NE(shown(mark).find(L"corner 4"), std::wstring::npos);
    EXPECT_NE(shown(point).find(L"corner 4"), std::wstring::npos);
    EXPECT_NE(shown(coord).find(L"corner 4"), std::wstring::npos);
    EXPECT_EQ(shown(leader), L"leader text aligned 2");

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("mirrored")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(AnnotationEndToEndTest, ACoordinateListFollowsItsPointsAndReadsLeftToRight)
{
    startWithAllModules();
    const std::wstring p10 = place(L"TESTCOORDPOINT", L"P10\n1\n200,0\n", L"Coordinate point");
    place(L"TESTCOORDPOINT", L"P2\n1\n300,0\n", L"Coordinate point");
    place(L"TESTCOORDPOINT", L"P01\n1\n123456.7,-50\n", L"Coordinate point");
    place(L"TESTCOORDPOINT", L"Q\n2\n400,0\n", L"Coordinate point");
    const std::wstring list = place(L"TESTCOORDLIST", L"1\nGruppe 1\n0,-1000\n", L"Coordinate list");
    const std::wstring other = place(L"TESTCOORDLIST", L"1\n\n500,-1000\n", L"Coordinate list");
    ASSERT_FALSE(p10.empty() || list.empty() || other.empty()) << text();
    EXPECT_EQ(shown(list), L"rows P01 P10 P2 from 0.000,-1000.000 along 1,0");
    // The drawing is in centimetres: 123 456.7 units are 1 234.567 m.
    EXPECT_EQ(shown(madeHandles(L"Coordinate point")[2]), L"P01 at 1.234,567 / -0,500 corner 1");

    ASSERT_TRUE(run(L"ERASE\nhandles " + p10 + L"\n\n")) << session->error();
    const std::vector<FiledObject> lists = objects("QZTRCoordPointList");
    ASSERT_EQ(lists.size(), 2u);
    // Each list's count of points is followed by its points' ids.
    EXPECT_EQ(lists[0].fromEnd(2), "UInt32 2");
    EXPECT_EQ(lists[1].fromEnd(2), "UInt32 2");
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(shown(list), L"rows P01 P10 P2 from 0.000,-1000.000 along 1,0");
    EXPECT_EQ(shown(other), L"rows P01 P10 P2 from 500.000,-1000.000 along 1,0");

    // Right after the drawing is opened, before anything drew it, the list moves and turns whole.
    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("coordinates")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"MOVE\nhandles " + list + L"\n\n0,0\n100,0\n")) << session->error();
    EXPECT_EQ(shown(list), L"rows P01 P10 P2 from 100.000,-1000.000 along 1,0");
    // Mirrored about x = 0 the table, 80 wide, starts where its old right edge lands.
    ASSERT_TRUE(run(L"MIRROR\nhandles " + list + L"\n\n0,0\n0,100\nYes\n")) << session->error();
    EXPECT_EQ(shown(list), L"rows P01 P10 P2 from -180.000,-1000.000 along 1,0");
    // Turned half round about the middle of its top edge, it starts at the old lower-right corner,
    // 34.5 down, and reads left to right.
    ASSERT_TRUE(run(L"ROTATE\nhandles " + list + L"\n\n-140,-1000\n180\n")) << session->error();
    EXPECT_EQ(shown(list), L"rows P01 P10 P2 from -180.000,-965.500 along 1,0");

    // Copies leave lists out; the clipboard says so.
    ASSERT_TRUE(run(L"COPY\nhandles " + list + L"\n\n0,0\n0,500\n\nCOPYCLIP\nhandles " + list + L" " + p10 + L"\n\n"))
        << session->error();
    EXPECT_EQ(objects("QZTRCoordPointList").size(), 2u);
    EXPECT_EQ(count(L"1 object was not copied to the clipboard."), 1) << text();
}

// A locked layer stops the user's changes, not what follows them: a list on one loses the points
// the user erased, U gives them back and REDO takes them again, and the drawing read back is the
// session's.
TEST_F(AnnotationEndToEndTest, ACoordinateListOnALockedLayerFollowsTheErasureOfItsPoints)
{
    startWithAllModules();
    const std::wstring p1 = place(L"TESTCOORDPOINT", L"P1\n1\n100,0\n", L"Coordinate point");
    const std::wstring p2 = place(L"TESTCOORDPOINT", L"P2\n1\n200,0\n", L"Coordinate point");
    place(L"TESTCOORDPOINT", L"P3\n1\n300,0\n", L"Coordinate point");
    const std::wstring list = place(L"-LAYER\nMake\nListen\n\nTESTCOORDLIST", L"1\n\n0,-1000\n", L"Coordinate list");
    ASSERT_FALSE(p1.empty() || p2.empty() || list.empty()) << text();
    ASSERT_TRUE(run(L"-LAYER\nSet\n0\nLOck\nListen\n\n")) << session->error();
    EXPECT_EQ(shown(list), L"rows P1 P2 P3 from 0.000,-1000.000 along 1,0");

    // The list's count of points, followed by their ids, ends its record.
    const auto listed = [this] {
        const FiledObject record = objects("QZTRCoordPointList").front();
        size_t ids = 0;
        while (record.fromEnd(ids).rfind("SoftPointerId ", 0) == 0)
            ++ids;
        return record.fromEnd(ids);
    };
    ASSERT_TRUE(run(L"ERASE\nhandles " + p1 + L" " + p2 + L"\n\n")) << session->error();
    EXPECT_EQ(listed(), "UInt32 1");
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(listed(), "UInt32 3");
    ASSERT_TRUE(run(L"REDO\n")) << session->error();
    EXPECT_EQ(listed(), "UInt32 1");
    EXPECT_EQ(shown(list), L"rows P3 from 0.000,-1000.000 along 1,0");

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("locked-list")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

// The same for a height mark and its points: with the mark's layer locked, a point the user erases
// leaves the mark; with the point's layer locked, an erased mark leaves its level to the point.
TEST_F(AnnotationEndToEndTest, HeightMarksAndPointsOnALockedLayerFollowTheErasureOfTheOther)
{
    startWithAllModules();
    const std::wstring mark = placeMark();
    const std::wstring kept = place(L"-LAYER\nMake\nPunkte\n\nTESTHPOINT", mark + L"\n800,0\n<>\n", L"Height point");
    const std::wstring erased = place(L"-LAYER\nMake\nFrei\n\nTESTHPOINT", mark + L"\n900,0\n<>\n", L"Height point");
    ASSERT_FALSE(mark.empty() || kept.empty() || erased.empty()) << text();
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points " + kept + L" " + erased);

    ASSERT_TRUE(run(L"-LAYER\nLOck\n0\n\nERASE\nhandles " + erased + L"\n\n")) << session->error();
    EXPECT_EQ(shown(mark), L"level +3.500 corner 1 points " + kept);
    ASSERT_TRUE(run(L"-LAYER\nUnlock\n0\nLOck\nPunkte\n\nERASE\nhandles " + mark + L"\n\n")) << session->error();
    const std::vector<FiledObject> points = objects("QZTRHpoint");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].fromEnd(7), "HardPointerId null");
    EXPECT_EQ(points[0].fromEnd(6), "String \"+3.500\"");

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("locked-points")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(AnnotationEndToEndTest, MenusSendTheGlobalCommandsWithGlobalKeywords)
{
    startWithAllModules();
    const std::wstring mark = placeMark();
    const std::wstring point = place(L"TESTHPOINT", mark + L"\n800,0\n<>\n", L"Height point");
    const std::wstring coord = place(L"TESTCOORDPOINT", L"P1\n1\n1000,0\n", L"Coordinate point");
    const std::wstring leader = place(L"TESTLTEXT", L"A\n0,-500\n100,-400\n", L"Leader text");
    ASSERT_FALSE(mark.empty() || point.empty() || coord.empty() || leader.empty()) << text();
    // Separators show as empty items.
    const std::vector<std::wstring> markItems = {
        L"Type Höhenkote", L"", L"Oben Links", L"Oben Rechts", L"Unten Links", L"Unten Rechts", L"",
        L"Zeige Höhenpunkte", L"", L"Textposition zurücksetzen"};
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRHkote"), {}), markItems);

    struct Item {
        const std::wstring& handle;
        int id;
        std::wstring says;
    };
    const Item items[] = {
        {mark, 32930, L"HNOTTYPE for " + mark},
        {mark, 32931, L"HNOTORIENT \"_UpperLeft\" for " + mark},
        {mark, 32934, L"HNOTORIENT \"_LowerRight\" for " + mark},
        {mark, 32935, L"SHOWHPOINT for " + mark},
        {mark, 32936, L"HNOTORIGIN for " + mark},
        {point, 32950, L"HPOINTORIENT \"_UpperLeft\" for " + point},
        {point, 32954, L"SHOWHKOTE for " + point},
        {point, 32955, L"SETHPOINTHKOTE for " + point},
        {coord, 32960, L"COORDPOINTTEXT for " + coord},
        {coord, 32963, L"COORDPOINTORIENT \"_LowerLeft\" for " + coord},
        {leader, 32980, L"LTEXTORIENT \"_Left\" for " + leader},
        {leader, 32984, L"LTEXTMODUS \"_Outside\" for " + leader},
        {leader, 32987, L"LTEXTVERTICAL \"_Down\" for " + leader},
    };
    for (const Item& item : items) {
        ASSERT_TRUE(run(L"menu handle " + item.handle + L" " + std::to_wstring(item.id) + L"\n")) << session->error();
        EXPECT_EQ(count(item.says), 1) << item.id << "\n" << text();
    }
}

TEST_F(AnnotationEndToEndTest, MatchPropertiesCopyWithinAClassOnly)
{
    startWithAllModules();
    const std::wstring source = placeMark();
    const std::wstring target = place(L"TESTHKOTE", L"1300,250\n1000,0\n0\n2\n", L"Height mark");
    const std::wstring coord = place(L"TESTCOORDPOINT", L"P1\n1\n3000,0\n", L"Coordinate point");
    ASSERT_FALSE(source.empty() || target.empty() || coord.empty()) << text();
    const auto coordRecord = filed("QZTRCoordPoint");
    ASSERT_TRUE(run(L"MATCHPROP\nhandle " + source + L"\nhandle " + target + L"\nhandle " + coord + L"\n\n"))
        << session->error();
    // The number format came over: three decimals.
    EXPECT_EQ(shown(target), L"level +2.500 corner 1 points");
    EXPECT_EQ(filed("QZTRCoordPoint"), coordRecord);
}

TEST_F(AnnotationEndToEndTest, ANewerRecordStaysAProxyThatIsWrittenBackUnchanged)
{
    startWithAllModules();
    ASSERT_FALSE(place(L"TESTHKOTE", L"1234.5,678.25\n0,0\n0\n3\n", L"Height mark").empty()) << text();
    const std::wstring file = drawingFile("newer.kdw");
    ASSERT_TRUE(run(L"SAVEAS\n" + file + L"\nCLOSE\n")) << session->error();
    auto record = [](Adesk::UInt16 version) {
        std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
        for (const double value : {1234.5, 678.25, 0.0})
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return bytes;
    };
    ASSERT_TRUE(rewriteDrawing("newer.kdw", record(5), record(6)));
    const std::string written = fileContent("newer.kdw");
    ASSERT_TRUE(run(L".open " + file + L"\n")) << session->error();
    EXPECT_TRUE(objects("QZTRHkote").empty());
    EXPECT_EQ(objects("AcDbProxyEntity(QZTRHkote)").size(), 1u);
    ASSERT_TRUE(run(L"QSAVE\nCLOSE\n")) << session->error();
    EXPECT_NE(fileContent("newer.kdw").find(record(6)), std::string::npos);
    EXPECT_EQ(fileContent("newer.kdw").size(), written.size());
}

} // namespace
