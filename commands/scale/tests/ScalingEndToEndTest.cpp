// SCALING as the user drives it: the scale and unit chosen in the dialog, the chosen scale given to
// selected objects, and the scaling settings stored as the defaults of new drawings.
#include "ScaleSessionTest.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"

namespace {

constexpr const wchar_t* kTextApp = L"QZTR_Itext";

class ScalingEndToEndTest : public ScaleSessionTest {
protected:
    // A text sized for 1:scale in millimetres, as the system's text commands write it; its handle.
    std::wstring appendScaledText(double height, int scale)
    {
        acdbRegApp(kTextApp);
        auto* text = new AcDbText(AcGePoint3d(100, 100, 0), L"A", AcDbObjectId::kNull, height);
        resbuf* items = acutBuildList(1001, kTextApp, 1071, scale, 1071, 1, 1000, L"0", 0);
        text->setXData(items);
        acutRelRb(items);
        AcDbObjectPointer<AcDbBlockTableRecord> model(drawing()->rootObjectId(AcDbDatabase::kModelSpace),
                                                      AcDb::kForWrite);
        AcDbObjectId id;
        model->appendAcDbEntity(id, text);
        text->close();
        wchar_t handle[32];
        id.handle().getIntoAsciiBuffer(handle);
        return handle;
    }

    // Height and the scale of its record.
    std::pair<double, int> textSize(const std::wstring& handle) const
    {
        AcDbObjectId id;
        drawing()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        resbuf* items = text->xData(kTextApp);
        const int scale = items != nullptr && items->rbnext != nullptr ? items->rbnext->resval.rlong : 0;
        acutRelRb(items);
        return {text->height(), scale};
    }

    static bool mainPaneShows(const std::wstring& text)
    {
        return panes().find(L"[    " + text + L"    ]") != std::wstring::npos;
    }
};

// Assign gives the selected text the chosen scale and ends as Cancel: the drawing keeps its own.
// Set and assign changes both.
TEST_F(ScalingEndToEndTest, AssignChangesTheObjectsAndSetAndAssignTheDrawingToo)
{
    startScale();
    const std::wstring label = appendScaledText(2.5, 50);
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 200\nclick 213\ncancel\nhandles " + label + L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(textSize(label), std::make_pair(10.0, 200));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:50")) << panes();

    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 100\nclick 212\nok\nhandles " + label + L"\n\n"))
        << session->error() << text();
    EXPECT_EQ(textSize(label), std::make_pair(5.0, 100));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:100")) << panes();
    ASSERT_TRUE(saveAndReopen("scaling")) << session->error();
    EXPECT_EQ(textSize(label), std::make_pair(5.0, 100));
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:100")) << panes();
}

// Every click writes the setting at once; Cancel reads the drawing's settings back, OK keeps them.
TEST_F(ScalingEndToEndTest, OnlyOkKeepsTheChosenScaleAndUnit)
{
    startScale();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nlook 207\nclick 209\nchoose 207 1 : 20\ncancel\n")) << session->error();
    EXPECT_TRUE(shows(L"1 : 50")) << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_TRUE(mainPaneShows(L"[cm] - 1:50")) << panes();

    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nclick 211\nchoose 207 1 : 20\nok\n")) << session->error();
    EXPECT_TRUE(mainPaneShows(L"[m] - 1:20")) << panes();
    ASSERT_TRUE(saveAndReopen("scaling-ok")) << session->error();
    EXPECT_TRUE(mainPaneShows(L"[m] - 1:20")) << panes();
}

// Store writes the drawing's scaling settings into the application database as the defaults for
// new drawings, with no drawing space, and says so; the dialog stays open.
TEST_F(ScalingEndToEndTest, StoreMakesTheScalingTheDefaults)
{
    startScale();
    ASSERT_TRUE(run(L"_SCALING\ndialog 111\nchoose 207 1 : 100\nanswer ok\nclick 214\nok\n")) << session->error();
    EXPECT_EQ(folder.cell("databases/Appldata.db3",
                          "SELECT dataValue FROM tbl_Dwg_Scaling WHERE dataName = 'drawingScale'"),
              "100");
    EXPECT_EQ(folder.cell("databases/Appldata.db3", "SELECT dataValue FROM tbl_Dwg_Scaling WHERE dataName = 'drawSpaceId'"),
              "0");
    EXPECT_TRUE(shows(L"Die Einstellungen wurden als Vorgabe für neue Zeichnungen gespeichert.")) << text();
}

} // namespace
