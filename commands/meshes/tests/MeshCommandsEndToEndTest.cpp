// RFMESHNEW, RFMESHEDIT, MESHMARK and MESHMARKEDIT as the engineer uses them: meshes from the
// catalogue dragged into place by one of their corners, kept sorted and numbered in the container,
// edited from the pick-first set or by double-click, and markers with and without leader lines.
#include "MeshSessionTest.h"

#include "ShownMessageBoxes.h"

#include <initializer_list>
#include <map>
#include <string>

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

// Several meshes one edit resizes or gives another type go back among each other and among the
// others as if put back one after the other: each before the first sheet equal to it, the one the
// edit reached last first; a sheet whose rounded size stays goes before its equals too. The
// session numbers them as the saved drawing reads back.
TEST_F(MeshCommandsEndToEndTest, MeshesAnEditChangesTakeTheirPlacesAndNumbersAsTheDrawingReadsBack)
{
    startMeshes();
    // M1 to M8, Q188A of 6.00 x 2.30 m, their lower left corners 10 m apart.
    for (int sheet = 0; sheet < 8; ++sheet)
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, std::to_wstring(1000 * sheet) + L",0\n")) << session->error() << text();
    std::map<std::string, std::string> names;
    for (const std::wstring& handle : handles("QZTRMatte"))
        names[std::string(handle.begin(), handle.end())] = "M" + std::to_string(names.size() + 1);
    const auto shownByName = [&] {
        std::string shown;
        for (const std::string& entry : containerOrder())
            shown +=
                (shown.empty() ? "" : " ") + names[entry.substr(0, entry.find(':'))] + entry.substr(entry.find(':'));
        return shown;
    };
    // Over both corners of a sheet's left edge, or of its bottom edge.
    const auto leftEdge = [](int sheet) {
        const int x = 1000 * (sheet - 1);
        return L"crossing " + std::to_wstring(x - 5) + L",-5 " + std::to_wstring(x + 5) + L",235\n";
    };
    const auto bottomEdge = [](int sheet) {
        const int x = 1000 * (sheet - 1);
        return L"crossing " + std::to_wstring(x - 5) + L",-5 " + std::to_wstring(x + 605) + L",5\n";
    };
    const auto meshHandles = [&](std::initializer_list<int> sheets) {
        std::wstring listed;
        for (const int sheet : sheets)
            listed += L" " + handles("QZTRMatte")[static_cast<size_t>(sheet - 1)];
        return listed;
    };
    ASSERT_EQ(shownByName(), "M8:1 M7:1 M6:1 M5:1 M4:1 M3:1 M2:1 M1:1");

    const struct {
        const char* what;
        std::wstring script;
        const char* order;
    } edits[] = {
        {"5.50 m long and 1.80 m wide sheets after the others",
         L"STRETCH\n" + leftEdge(2) + leftEdge(5) + leftEdge(7) + bottomEdge(3) + bottomEdge(6) + L"\n0,0\n50,50\n",
         "M8:1 M4:1 M1:1 M6:2 M3:2 M7:3 M5:3 M2:3"},
        {"before equal sheets the edit left, and among each other",
         L"STRETCH\n" + leftEdge(1) + leftEdge(3) + bottomEdge(2) + L"\n0,0\n50,50\n",
         "M8:1 M4:1 M6:2 M1:3 M7:3 M5:3 M2:4 M3:4"},
        {"a size that rounds to the one it had", L"STRETCH\n" + leftEdge(8) + leftEdge(4) + L"\n0,0\n0.2,0\n",
         "M4:1 M8:1 M6:2 M1:3 M7:3 M5:3 M2:4 M3:4"},
        {"another type", L"_RFMESHEDIT\nhandles" + meshHandles({6, 1, 8}) + L"\n\ndialog 110\nchoose 241 Q257A\nok\n",
         "M4:1 M7:2 M5:2 M2:3 M3:3 M8:4 M6:5 M1:6"},
        {"the type it had, with one that keeps its type",
         L"_RFMESHEDIT\nhandles" + meshHandles({6, 5}) + L"\n\ndialog 110\nchoose 241 Q188A\nok\n",
         "M4:1 M6:2 M5:3 M7:3 M2:4 M3:4 M8:5 M1:6"},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        ASSERT_TRUE(run(edit.script)) << session->error() << text();
        EXPECT_EQ(shownByName(), edit.order);
        const std::string edited = dump();
        ASSERT_TRUE(saveAndReopen("edited")) << session->error();
        EXPECT_EQ(dump(), edited);
    }
}
