// Special shapes as a user meets them: a helix, a chair and an angle loop placed in a drawing,
// drawn with their sketches, asked for their lengths, erased and brought back, saved and opened;
// a view of a chair placed, shown in the position manager's colour and erased with its chair.
#include "ObjectsSessionTest.h"

#include <vector>

namespace {

class SpecialShapeEndToEndTest : public ObjectsSessionTest {
protected:
    std::wstring showAll(const std::vector<std::wstring>& handles) const
    {
        std::wstring script;
        for (const std::wstring& handle : handles)
            script += L"TESTSHOWSPECIAL\nhandle " + handle + L"\n";
        return script;
    }
};

TEST_F(SpecialShapeEndToEndTest, HelixChairAndAngleLoopDrawGiveTheirLengthsAndSurviveSaveAndOpen)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTSPECIAL\n0\n300\n50\n10\n12000\n500\n0,0\n"
                    L"TESTSPECIAL\n1\n200\n300\n150\n0\n0\n2000,0\n"
                    L"TESTSPECIAL\n3\n200\n100\n400\n1\n0\n4000,0\n"
                    // 30 turns make 30200 mm of bar: six bars of at most 6 m with five laps of 50 cm.
                    L"TESTSPECIAL\n0\n300\n50\n30\n6000\n500\n6000,0\n"
                    L".svg " +
                    drawingFile("special.svg") + L"\n"))
        << session->error();
    const std::vector<std::wstring> handles = madeHandles(L"Special shape");
    ASSERT_EQ(handles.size(), 4u) << text();
    ASSERT_TRUE(run(showAll(handles))) << session->error();
    const std::vector<std::wstring> lengths = {L"special 0 length 11320 listed", L"special 1 length 1000 listed",
                                               L"special 3 length 1260 listed",
                                               L"special 0 length 32700 in bars listed"};
    for (const std::wstring& length : lengths)
        EXPECT_EQ(count(length), 1) << text();
    const std::string svg = fileContent("special.svg");
    // Piece lengths in whole centimetres, as the drawing is set up; the picture escapes umlauts.
    for (const char* sketchText :
         {"Wendel", "Unterstellung", "Anzahl Windungen = 12", "16 Ra5", "Basisl&#xE4;nge = 6.00 m"})
        EXPECT_NE(svg.find(sketchText), std::string::npos) << sketchText;

    // Erased and undone, the chair is there again.
    ASSERT_TRUE(run(L"ERASE\nhandles " + handles[1] + L"\n\nU\n" + showAll({handles[1]}))) << session->error();
    EXPECT_EQ(count(lengths[1]), 2) << text();

    // Saved, opened and saved again: the same bytes, the same shapes.
    ASSERT_TRUE(run(L".save " + drawingFile("special.kdw") + L"\nCLOSE\n.open " + drawingFile("special.kdw") +
                    L"\n.save " + drawingFile("again.kdw") + L"\n" + showAll(handles)))
        << session->error();
    EXPECT_EQ(fileContent("special.kdw"), fileContent("again.kdw"));
    EXPECT_EQ(count(lengths[0]), 2) << text();
    EXPECT_EQ(count(lengths[2]), 2) << text();
    EXPECT_EQ(count(lengths[3]), 2) << text();
}

TEST_F(SpecialShapeEndToEndTest, APlacedViewFollowsItsChair)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTSPECIAL\n1\n200\n300\n150\n0\n0\n2000,0\n")) << session->error();
    const std::wstring chair = madeHandles(L"Special shape").at(0);
    ASSERT_TRUE(run(L"TESTPLACESPECIAL\nhandle " + chair + L"\n2\n2000,-1000\n")) << session->error();
    const std::vector<std::wstring> placed = madeHandles(L"Special placement");
    ASSERT_EQ(placed.size(), 1u) << text();
    const std::wstring placement = L"handle " + placed[0] + L"\n";

    // The front view in centimetres: legs of 20 either side of the base point, 30 apart.
    const std::wstring frontView = L"bar 1985,-1000 1985,-980 2015,-980 2015,-1000";
    ASSERT_TRUE(run(L"TESTSHOWVERTICES\n" + placement + L"TESTSHOWN\nhandle " + chair + L"\nTESTCOLOURS\n" + placement))
        << session->error();
    EXPECT_TRUE(shows(frontView)) << text();
    EXPECT_TRUE(shows(L"colours 4")) << text();

    // Erasing the chair takes its placement along; U (after the U of the look at it) brings both back.
    ASSERT_TRUE(run(L"ERASE\nhandles " + chair + L"\n\nTESTSHOWVERTICES\n" + placement)) << session->error();
    EXPECT_TRUE(shows(L"Not a bar.")) << text();
    ASSERT_TRUE(run(L"U\nU\nTESTSHOWVERTICES\n" + placement)) << session->error();
    EXPECT_EQ(count(frontView), 2) << text();
}

} // namespace
