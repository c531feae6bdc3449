// Welded meshes as a user meets them: the container numbers equal sheets alike as meshes are
// placed, stretched, erased and brought back, the marker shows its mesh's number as it changes,
// and the mesh list adds up the sheets by type.
#include "ObjectsSessionTest.h"


namespace {

class MeshEndToEndTest : public ObjectsSessionTest {
protected:
    // Places a mesh (group, type, length, width in mm, pieces, kg/m², base corner) and answers its
    // handle.
    std::wstring placeMesh(const std::wstring& answers)
    {
        if (!run(L"TESTMESH\n" + answers))
            return {};
        return madeHandle(L"Mesh");
    }

    // The container's numbers as TESTMESHES shows them last.
    std::wstring meshes()
    {
        if (!run(L"TESTMESHES\n"))
            return {};
        return after(L"meshes");
    }

    // How many texts of the picture read exactly the text.
    int textsReading(const char* picture, const std::string& shown) const
    {
        const std::string svg = fileContent(picture);
        const std::string element = ">" + shown + "</text>";
        int found = 0;
        for (size_t at = svg.find(element); at != std::string::npos; at = svg.find(element, at + 1))
            ++found;
        return found;
    }
};

TEST_F(MeshEndToEndTest, EqualSheetsShareANumberThroughStretchEraseAndUndo)
{
    startWithAllModules();
    const std::wstring narrow = placeMesh(L"AB\n60\n6000\n1200\n1\n3.02\n0,0\n");
    EXPECT_EQ(meshes(), L" 1:AB60:6000:1200");
    // The wider sheet of the same name comes first.
    const std::wstring wide = placeMesh(L"AB\n60\n6000\n2400\n2\n3.02\n0,5000\n");
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 2:AB60:6000:1200");
    const std::wstring other = placeMesh(L"AQ\n60\n6000\n2400\n1\n2.5\n0,10000\n");
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 2:AB60:6000:1200 3:AQ60:6000:2400");
    // A name between two listed ones goes between them and pushes the numbers after it.
    const std::wstring between = placeMesh(L"AB\n80\n6000\n2400\n1\n4.1\n0,15000\n");
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 2:AB60:6000:1200 3:AB80:6000:2400 4:AQ60:6000:2400");
    ASSERT_FALSE(between.empty());

    ASSERT_TRUE(run(L"TESTMESHMARK\nhandle " + between + L"\n800,1600\n500,1600\n.svg " +
                    drawingFile("before.svg") + L"\n"))
        << session->error();
    // The mesh's own number box and its marker.
    EXPECT_EQ(textsReading("before.svg", "3"), 2);

    // Widened to the full sheet (the drawing is in centimetres), the narrow mesh is one of the wide
    // ones: they share number 1.
    ASSERT_TRUE(run(L"STRETCH\ncrossing -10,110 610,130\n\n0,0\n0,120\n")) << session->error();

    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 1:AB60:6000:2400 2:AB80:6000:2400 3:AQ60:6000:2400");
    ASSERT_TRUE(run(L".svg " + drawingFile("stretched.svg") + L"\n")) << session->error();
    EXPECT_EQ(textsReading("stretched.svg", "2"), 2);
    EXPECT_EQ(textsReading("stretched.svg", "3"), 1);

    ASSERT_TRUE(run(L"ERASE\nhandles " + between + L"\n\n")) << session->error();
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 1:AB60:6000:2400 2:AQ60:6000:2400");
    // The first U takes back the listing of the meshes, the second the erase.
    ASSERT_TRUE(run(L"U\nU\n")) << session->error();
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 1:AB60:6000:2400 2:AB80:6000:2400 3:AQ60:6000:2400");
    ASSERT_FALSE(narrow.empty() || wide.empty() || other.empty());

    // Copied and pasted sheets are sheets of the drawing like the one they come from.
    ASSERT_TRUE(run(L"COPY\nhandles " + other + L"\n\n0,0\n0,3000\n\nCOPYCLIP\nhandles " + other +
                    L"\n\nPASTECLIP\n0,20000\n"))
        << session->error();
    EXPECT_EQ(meshes(), L" 1:AB60:6000:2400 1:AB60:6000:2400 2:AB80:6000:2400 3:AQ60:6000:2400 3:AQ60:6000:2400 "
                        L"3:AQ60:6000:2400");
}

TEST_F(MeshEndToEndTest, TheMeshListAddsUpTheSheetsByType)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTMESHLIST\n20000,0\n")) << session->error();
    const std::wstring list = madeHandle(L"Mesh list");
    ASSERT_FALSE(list.empty()) << text();
    const std::wstring pickList = L"TESTMESHLISTROWS\nhandle " + list + L"\n";
    // Without meshes the list is its title alone.
    ASSERT_TRUE(run(pickList)) << session->error();
    EXPECT_EQ(after(L"total "), L"0.00 height 7.0");

    placeMesh(L"AB\n60\n6000\n2400\n2\n3.02\n0,0\n");
    placeMesh(L"AB\n060\n6000\n2400\n3\n3.02\n0,5000\n");
    placeMesh(L"AB\n80\n5000\n2000\n1\n4.1\n0,10000\n");
    ASSERT_TRUE(run(pickList)) << session->error();
    // Two entities of one sheet make one row of 5 pieces; the type stored as 060 shows as 60.
    EXPECT_TRUE(shows(L"row 1 5 AB60 600 240 72.00 217.44")) << text();
    EXPECT_TRUE(shows(L"sum AB60 3.02 72.00 217.44")) << text();
    EXPECT_TRUE(shows(L"row 2 1 AB80 500 200 10.00 41.00")) << text();
    EXPECT_TRUE(shows(L"sum AB80 4.10 10.00 41.00")) << text();
    // 21 + 5.5 × (2 rows + 2 groups) + 7.
    EXPECT_EQ(after(L"total "), L"258.44 height 50.0");
}

} // namespace
