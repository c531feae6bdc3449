// The dialogs of the coordinate commands as the user fills them: the defaults of new points, which
// the drawing keeps, and the one-line text dialog on a point's name and a list's title.
#include "FormworkSessionTest.h"

namespace {

// Adds nothing to the base fixture, so unlike the block symbol tests each test calls startFormwork
// itself.
class CoordDialogsEndToEndTest : public FormworkSessionTest {};

TEST_F(CoordDialogsEndToEndTest, PointDefaultsAreKeptOnOkAndLeftOnCancel)
{
    startFormwork();
    ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nset 240 K\nset 241 9\nset 242 3\nok\n"))
        << session->error() << text();
    EXPECT_EQ(setting(L"coordPointName"), L"K");
    // Control 300 was not touched in this run, so the 1 shows that automatic numbering is checked
    // when the dialog first opens.
    EXPECT_EQ(setting(L"coordPointAuto"), L"1");
    EXPECT_EQ(setting(L"coordPointNumber"), L"9");
    EXPECT_EQ(setting(L"coordPointGroup"), L"3");
    // Changes three fields before cancelling, so that a value stored too early would show up in
    // one of the settings below.
    ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nset 240 X\nuncheck 300\nset 242 5\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(setting(L"coordPointName"), L"K");
    EXPECT_EQ(setting(L"coordPointAuto"), L"1");
    EXPECT_EQ(setting(L"coordPointGroup"), L"3");
    // Confirms the dialog with only the box cleared, which proves that the 1 seen after Cancel was
    // not merely a value that never changes.
    ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nuncheck 300\nok\n")) << session->error() << text();
    EXPECT_EQ(setting(L"coordPointAuto"), L"0");
}

TEST_F(CoordDialogsEndToEndTest, APointsNameIsChangedOnOkOnlyAndOtherObjectsAreRefused)
{
    startFormwork();
    const std::wstring point = placeCoordPoint(L"P1", L"100,0");
    ASSERT_FALSE(point.empty()) << text();
    ASSERT_TRUE(run(L"LINE\n0,500\n100,500\n\n")) << session->error();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_COORDPOINTTEXT\nhandle " + point + L"\ndialog 119\nset 240 Q7\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    // A missed pick and a line are told apart; Enter in the dialog keeps an empty name.
    ASSERT_TRUE(run(L"_COORDPOINTTEXT\n5000,5000\npick 50,500\nhandle " + point + L"\ndialog 119\nset 240 Q7\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist kein Koordinatenpunkt."), 1) << text();
    // The shown text starts with the name followed by " at ", so six characters cover the
    // two-letter name and the separator and leave the coordinates out.
    EXPECT_EQ(shown(point).substr(0, 6), L"Q7 at ");
    // With the point selected beforehand the command skips its pick prompt, so the dialog follows
    // at once in the script.
    ASSERT_TRUE(run(L".select handles " + point + L"\n_COORDPOINTTEXT\ndialog 119\nset 240 \nok\n"))
        << session->error() << text();
    // An empty name leaves nothing in front of the separator, hence four characters that begin
    // with the blank.
    EXPECT_EQ(shown(point).substr(0, 4), L" at ");
}

TEST_F(CoordDialogsEndToEndTest, AListsTitleIsChangedInTheSameDialog)
{
    startFormwork();
    ASSERT_FALSE(placeCoordPoint(L"P1", L"100,0").empty()) << text();
    // The answers are the list's number, its title and its insertion point.
    ASSERT_TRUE(run(L"TESTCOORDLIST\n1\nGruppe 1\n0,-1000\n")) << session->error();
    const std::wstring list = madeHandle(L"Coordinate list");
    ASSERT_TRUE(run(L".select handles " + list + L"\n_COORDLISTTEXT\ndialog 119\nset 240 Achse A\nok\n"))
        << session->error() << text();
    const std::vector<FiledObject> lists = objects("QZTRCoordPointList");
    ASSERT_EQ(lists.size(), 1U);
    bool titled = false;
    // Looks through the filed values for the title, so the test does not depend on its position.
    // The quotes are part of the dumped form of a string.
    for (const std::string& value : lists[0].values)
        titled = titled || value == "String \"Achse A\"";
    EXPECT_TRUE(titled);
}

TEST_F(CoordDialogsEndToEndTest, ADoubleClickStartsTheTextCommandOnTheAnnotation)
{
    startFormwork();
    const std::wstring point = placeCoordPoint(L"P1", L"100,0");
    ASSERT_FALSE(point.empty()) << text();
    ASSERT_TRUE(run(L"TESTCOORDLIST\n1\nGruppe 1\n0,-1000\n")) << session->error();
    const std::wstring list = madeHandle(L"Coordinate list");
    // With no selection made beforehand the double click hands the list to the command, and the
    // dialog opens without another pick.
    ASSERT_TRUE(run(L"dblclick handle " + list + L"\ndialog 119\nset 240 Achse B\nok\n")) << session->error() << text();
    const std::vector<FiledObject> lists = objects("QZTRCoordPointList");
    bool titled = false;
    for (const std::string& value : lists[0].values)
        titled = titled || value == "String \"Achse B\"";
    EXPECT_TRUE(titled);

    // With other entities pre-selected the point is not taken from the selection: it is asked for.
    ASSERT_TRUE(run(L"LINE\n0,500\n100,500\n\n")) << session->error();
    // The session text keeps growing, so the earlier prompts are counted first and the test looks
    // for exactly one more.
    const int asked = count(L"Koordinatenpunkt wählen:");
    // The list is still selected when the point is double-clicked, so the script must name the
    // point again at the prompt before the dialog.
    ASSERT_TRUE(run(L".select handles " + list + L"\ndblclick handle " + point + L"\nhandle " + point +
                    L"\ndialog 119\nset 240 Q8\nok\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Koordinatenpunkt wählen:"), asked + 1) << text();
    EXPECT_EQ(shown(point).substr(0, 6), L"Q8 at ");
}

} // namespace
