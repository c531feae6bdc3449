// RFMESHNEW, RFMESHEDIT, MESHMARK and MESHMARKEDIT as the engineer uses them: meshes from the
// catalogue dragged into place by one of their corners, kept sorted and numbered in the container,
// edited from the pick-first set or by double-click, and markers with and without leader lines.
#include "MeshSessionTest.h"

#include "ShownMessageBoxes.h"

namespace {

class MeshCommandsEndToEndTest : public MeshSessionTest {
protected:
    // Mesh A (2 pieces, its far corner at the origin) and mesh B (1 piece at 1000,0), both Q188A.
    void placeTwoMeshes()
    {
        startMeshes();
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 2, L"_UpperRight\n0,0\n")) << session->error() << text();
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, L"1000,0\n")) << session->error() << text();
        const std::vector<std::wstring> meshes = handles("QZTRMatte");
        ASSERT_EQ(meshes.size(), 2u) << text();
        a = meshes[0];
        b = meshes[1];
    }

    std::string order(const std::wstring& first, int firstNumber, const std::wstring& second, int secondNumber) const
    {
        return std::string(first.begin(), first.end()) + ":" + std::to_string(firstNumber) + " " +
               std::string(second.begin(), second.end()) + ":" + std::to_string(secondNumber);
    }
    std::string shownOrder() const
    {
        std::string shown;
        for (const std::string& entry : containerOrder())
            shown += (shown.empty() ? "" : " ") + entry;
        return shown;
    }

    std::wstring a;
    std::wstring b;
};

TEST_F(MeshCommandsEndToEndTest, ANewMeshTakesTheCatalogueSheetAndTheCornerChosenInTheJig)
{
    placeTwoMeshes();
    const struct {
        const char* field;
        const char* value;
    } fields[] = {{"norm", "String \"EN\""},
                  {"group", "String \"Q\""},
                  {"type", "String \"188A\""},
                  {"length", "Double 6000"},
                  {"width", "Double 2300"},
                  {"maxLength", "UInt32 6000"},
                  {"maxWidth", "UInt32 2300"},
                  {"pieces", "UInt32 2"},
                  {"weight", "Double 3.02"},
                  {"number", "UInt32 1"},
                  {"unit", "UInt16 10"},
                  // The far corner under the cursor: 6.00 x 2.30 m in centimetre drawing units.
                  {"basePoint", "Point3d -600 -230 0"},
                  {"baseVec", "Vector3d 1 0 0"},
                  {"layerKontur", "String \"KOBAR_Matten_Kontur\""},
                  {"layerStrich", "String \"KOBAR_Matten_Strich\""},
                  {"layerRing", "String \"KOBAR_Matten_Ring\""},
                  {"layerNumber", "String \"KOBAR_Matten_Nummer\""},
                  {"layerText", "String \"KOBAR_Matten_Text\""}};
    for (const auto& expected : fields)
        EXPECT_EQ(field(a, expected.field), expected.value) << expected.field;
    EXPECT_EQ(field(b, "basePoint"), "Point3d 1000 0 0");
    EXPECT_EQ(field(b, "pieces"), "UInt32 1");
    // Equal sheets share a number; the newer stands first.
    EXPECT_EQ(shownOrder(), order(b, 1, a, 1));

    const std::string placed = dump();
    ASSERT_TRUE(saveAndReopen("meshes")) << session->error();
    EXPECT_EQ(dump(), placed);
}

TEST_F(MeshCommandsEndToEndTest, AnEditedMeshKeepsItsCutAndMovesToItsPlaceWithItsNumber)
{
    placeTwoMeshes();
    ASSERT_TRUE(run(L"_MESHLIST\n2000,0\n")) << session->error() << text();
    // B cut to 3.00 m at its grip along the length.
    ASSERT_TRUE(run(L"GRIP_STRETCH\nhandle " + b + L"\ngrip 1\n1300,0\n")) << session->error() << text();
    ASSERT_TRUE(run(L".select handles " + b + L"\n_RFMESHEDIT\ndialog 110\nok\n")) << session->error() << text();
    EXPECT_EQ(field(b, "length"), "Double 3000");
    EXPECT_EQ(field(b, "maxLength"), "UInt32 6000");
    EXPECT_EQ(shownOrder(), order(a, 1, b, 2));
    EXPECT_EQ(field(a, "pieces"), "UInt32 2");

    // A sheet shorter than the cut takes the cut with it; every selected mesh gets the new type.
    ASSERT_TRUE(run(L"_RFMESHEDIT\nhandles " + a + L" " + b + L"\n\ndialog 110\nchoose 241 Q257A\nset 230 4\nok\n"))
        << session->error() << text();
    for (const std::wstring& mesh : {a, b}) {
        EXPECT_EQ(field(mesh, "type"), "String \"257A\"");
        EXPECT_EQ(field(mesh, "weight"), "Double 4.12");
        EXPECT_EQ(field(mesh, "pieces"), "UInt32 4");
    }
    EXPECT_EQ(field(b, "length"), "Double 3000");
    EXPECT_EQ(shownOrder(), order(a, 1, b, 2));

    const std::string edited = dump();
    ASSERT_TRUE(saveAndReopen("edited")) << session->error();
    EXPECT_EQ(dump(), edited);
}

TEST_F(MeshCommandsEndToEndTest, EscapeAnywhereLeavesTheDrawingAsItWas)
{
    placeTwoMeshes();
    const std::string before = dump();
    for (const std::wstring& script :
         {std::wstring(L"_RFMESHNEW\ndialog 110\nchoose 241 Q257A\ncancel\n"),
          L".select handles " + b + L"\n_RFMESHEDIT\ndialog 110\nchoose 241 Q257A\nset 230 7\ncancel\n",
          std::wstring(L"_RFMESHEDIT\n*CANCEL*\n"), std::wstring(L"_MESHMARK\n*CANCEL*\n"),
          L"_MESHMARK\nhandle " + a + L"\n*CANCEL*\n", std::wstring(L"_MESHMARKEDIT\n*CANCEL*\n")}) {
        SCOPED_TRACE(std::string(script.begin(), script.end()));
        ASSERT_TRUE(run(script)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
    }
    // Escape in the jig: no mesh is added, and the catalogue choice stays the one the dialog stored.
    ASSERT_TRUE(newMesh(L"EN", L"Q188A", 3, L"*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(handles("QZTRMatte").size(), 2u);
    EXPECT_EQ(shownOrder(), order(b, 1, a, 1));
}

TEST_F(MeshCommandsEndToEndTest, AMarkerPointsAtItsMeshAndEditsAreTakenBackOnCancel)
{
    placeTwoMeshes();
    ASSERT_TRUE(run(L"_MESHMARK\nhandle " + a + L"\n-300,-100\n-300,100\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_MESHMARK\nhandle " + b + L"\n\n1300,300\n")) << session->error() << text();
    const std::vector<std::wstring> marks = handles("QZTRMatteMark");
    ASSERT_EQ(marks.size(), 2u) << text();
    EXPECT_EQ(field(marks[0], "meshId"), "HardPointerId " + std::string(a.begin(), a.end()));
    EXPECT_EQ(field(marks[0], "squarePoint"), "Point3d -300 100 0");
    EXPECT_EQ(field(marks[0], "linePoints"), "Point3d -300 -100 0");
    EXPECT_EQ(field(marks[0], "layer"), "String \"KOBAR_Verlegt_Bezeichnung\"");
    EXPECT_EQ(field(marks[0], "layerLine"), "String \"KOBAR_Markierung_Strich\"");
    EXPECT_EQ(field(marks[0], "layerSquare"), "String \"KOBAR_Verlegt_Ring\"");
    EXPECT_EQ(field(marks[0], "layerNumber"), "String \"KOBAR_Verlegt_Nummer\"");
    // Enter at the leader prompt: a marker without leader lines.
    EXPECT_EQ(field(marks[1], "linePoints"), "");

    // A line added in the dialog is gone again when the dialog is cancelled.
    const std::string before = dump();
    ASSERT_TRUE(run(L"dblclick handle " + marks[0] + L"\ndialog 111\nclick 250\ncancel\n-500,200\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    // With OK it stays, and another mesh can be chosen.
    ASSERT_TRUE(run(L"dblclick handle " + marks[0] +
                    L"\ndialog 111\nclick 250\nclick 252\nok\n-500,200\n"
                    L"handle " +
                    b + L"\n"))
        << session->error() << text();
    EXPECT_EQ(field(marks[0], "linePoints"), "Point3d -300 -100 0; Point3d -500 200 0");
    EXPECT_EQ(field(marks[0], "meshId"), "HardPointerId " + std::string(b.begin(), b.end()));

    const std::string marked = dump();
    ASSERT_TRUE(saveAndReopen("marked")) << session->error();
    EXPECT_EQ(dump(), marked);
}

TEST_F(MeshCommandsEndToEndTest, ADoubleClickLeavesAnotherPickfirstSelectionAsItWas)
{
    placeTwoMeshes();
    ASSERT_TRUE(run(L"_MESHMARK\nhandle " + a + L"\n\n-300,100\n")) << session->error() << text();
    const std::wstring mark = handles("QZTRMatteMark").front();
    // The marker stays the pick-first entity: RFMESHEDIT edits no mesh, and OK only stores the
    // choice for the next new mesh.
    ASSERT_TRUE(run(L".select handles " + mark + L"\ndblclick handle " + b + L"\ndialog 110\nchoose 241 Q257A\nok\n"))
        << session->error() << text();
    EXPECT_EQ(field(b, "type"), "String \"188A\"");
    EXPECT_EQ(field(a, "type"), "String \"188A\"");
    ASSERT_TRUE(run(L"_RFMESHNEW\ndialog 110\nok\n1000,1000\n")) << session->error() << text();
    EXPECT_EQ(field(handles("QZTRMatte").back(), "type"), "String \"257A\"");
}

} // namespace

// U and REDO give the meshes back with the container as it was, its order included: equal sheets
// keep their places, and so their numbers.
TEST_F(MeshCommandsEndToEndTest, UndoAndRedoKeepTheContainersOrder)
{
    startMeshes();
    for (const wchar_t* corner : {L"0,0\n", L"1000,0\n", L"2000,0\n"})
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, corner)) << session->error() << text();
    const std::vector<std::string> listed = containerOrder();
    ASSERT_EQ(listed.size(), 3u);
    const std::string before = dump();
    ASSERT_TRUE(run(L"ERASE\nall\n\n")) << session->error() << text();
    const std::string erased = dump();
    EXPECT_TRUE(containerOrder().empty());
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(containerOrder(), listed);
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"REDO\n")) << session->error() << text();
    EXPECT_EQ(changedSince(erased), "");
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(saveAndReopen("undone")) << session->error();
    EXPECT_EQ(containerOrder(), listed);
}
