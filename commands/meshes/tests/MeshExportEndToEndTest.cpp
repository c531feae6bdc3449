// MESHEXPORT as the engineer uses it after placing meshes: the project data in dialog 111's mesh
// variant, then the mesh lists beside the drawing, read back by qpdf and poppler as any reader
// would read them. Cancel leaves the drawing as it was.
#include "MeshSessionTest.h"

#include "PdfReaders.h"
#include "ShownMessageBoxes.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class MeshExportEndToEndTest : public MeshSessionTest {
protected:
    // Slab.kdw with mesh A (2 x Q188A, full size) and mesh B (1 x Q188A shortened to 3.00 m).
    void slabWithMeshes()
    {
        startMeshes();
        ASSERT_TRUE(run(L".clock 2024-03-05\nSAVEAS\n" + drawingFile("Slab") + L"\n")) << session->error();
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 2, L"_UpperRight\n0,0\n")) << session->error() << text();
        ASSERT_TRUE(newMesh(L"EN", L"Q188A", 1, L"1000,0\n")) << session->error() << text();
        const std::wstring b = handles("QZTRMatte").at(1);
        ASSERT_TRUE(run(L"GRIP_STRETCH\nhandle " + b + L"\ngrip 1\n1300,0\n")) << session->error() << text();
        ASSERT_TRUE(run(L".select handles " + b + L"\n_RFMESHEDIT\ndialog 110\nok\n")) << session->error() << text();
        ASSERT_TRUE(run(L"_MESHLIST\n2000,0\n")) << session->error() << text();
    }

    std::wstring lastMessage() const
    {
        const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }
};

TEST_F(MeshExportEndToEndTest, TheListsOfTheSlabLieBesideTheDrawing)
{
    slabWithMeshes();
    ASSERT_TRUE(run(L"_MESHEXPORT\ndialog 111\nok\n")) << session->error() << text();
    const fs::path pdf = folder.root() / "Slab_Mattenliste.pdf";
    EXPECT_EQ(lastMessage(), L"Die Mattenliste wurde exportiert:\n" + pdf.wstring() + L" (007/004)");
    std::string report;
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    ASSERT_EQ(pdf_readers::info(pdf).pages, 4);
    EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.root() / "render"), 4);
    // Quantities, stock order, cutting list, rest meshes.
    EXPECT_EQ(pdf_readers::line(pdf_readers::words(pdf, 1), 223),
              (std::vector<std::string>{"2", "1", "Q188A", "300", "230", "20.84", "20.84"}));
    EXPECT_EQ(pdf_readers::line(pdf_readers::words(pdf, 2), 230),
              (std::vector<std::string>{"3", "Q188A", "600", "230", "3.02", "125.03"}));
    EXPECT_NE(pdf_readers::text(pdf, 3).find("Lager"), std::string::npos);
    EXPECT_EQ(pdf_readers::line(pdf_readers::words(pdf, 4), 230),
              (std::vector<std::string>{"1", "Q188A", "300", "230", "20.84", "20.84"}));

    // The quantity list alone, as chosen in the dialog; the choice stays with the drawing.
    ASSERT_TRUE(run(L"_MESHEXPORT\ndialog 111\ncheck 261\nok\n")) << session->error() << text();
    EXPECT_EQ(pdf_readers::info(pdf).pages, 1);
    ASSERT_TRUE(saveAndReopen("exported")) << session->error();
    ASSERT_TRUE(run(L"_MESHEXPORT\ndialog 111\nok\n")) << session->error() << text();
    EXPECT_EQ(pdf_readers::info(pdf).pages, 1);
}

// A file where the drawing's folder was: the export cannot write, and its warning names the file.
TEST_F(MeshExportEndToEndTest, AFailedExportNamesTheFile)
{
    slabWithMeshes();
    const fs::path plans = folder.root() / "Plans";
    fs::create_directory(plans);
    ASSERT_TRUE(run(L"SAVEAS\n" + (plans / "Slab").wstring() + L"\n")) << session->error() << text();
    fs::remove_all(plans);
    std::ofstream(plans) << "no folder";
    EXPECT_FALSE(run(L"_MESHEXPORT\ndialog 111\nok\n"));
    EXPECT_NE(session->error().find(L"MESHEXPORT did not write its file: cannot write " +
                                    (plans / "Slab_Mattenliste.pdf").wstring() + L": its folder does not exist"),
              std::wstring::npos)
        << session->error();
    EXPECT_EQ(lastMessage(), L"Die Mattenliste konnte nicht exportiert werden:\n" + (plans / "Slab_Mattenliste.pdf").wstring() +
                                 L"\nEine frühere Datei dieses Namens ist unverändert. (007/005)");
    EXPECT_NE(shownMessageBoxes().back().type & MB_ICONWARNING, 0u);
}

TEST_F(MeshExportEndToEndTest, CancelLeavesTheDrawingAndWritesNothing)
{
    slabWithMeshes();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MESHEXPORT\ndialog 111\ncheck 261\ncancel\n")) << session->error() << text();
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(fs::exists(folder.root() / "Slab_Mattenliste.pdf"));
}

} // namespace
