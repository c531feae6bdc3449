// LAYOUTWND: a window of model space or a drawing space becomes a scaled viewport that the user
// places in the chosen layout.
#include "ScaleSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbViewport.h"
#include "db/resbuf.h"
#include "win/Utf8.h"

#include <sstream>

namespace {

class LayoutWindowEndToEndTest : public ScaleSessionTest {
protected:
    // Size, centre, scale, view centre and layer of the viewport appended last.
    std::string lastViewport() const
    {
        const std::vector<FiledObject> viewports = objects("AcDbViewport");
        if (viewports.empty())
            return "none";
        AcDbObjectId id;
        drawing()->getAcDbObjectId(id, false, AcDbHandle(fromUtf8(viewports.back().handle).c_str()));
        AcDbObjectPointer<AcDbViewport> viewport(id, AcDb::kForRead);
        if (viewport.openStatus() != Acad::eOk)
            return "unreadable";
        ACHAR* layer = viewport->layer();
        std::ostringstream out;
        out << viewport->width() << " x " << viewport->height() << " at " << viewport->centerPoint().x << ","
            << viewport->centerPoint().y << " scale " << viewport->customScale() << " view " << viewport->viewCenter().x
            << "," << viewport->viewCenter().y << " layer " << toUtf8(layer);
        acutDelString(layer);
        return out.str();
    }
};

TEST_F(LayoutWindowEndToEndTest, AWindowBecomesAViewportAtTheChosenScale)
{
    startScale();
    const std::wstring dialog = L"dialog 112\nchoose 207 1 : 50\nclick 209\nchoose 208 Layout1\nok\n10,10\n";
    ASSERT_TRUE(run(L"_LAYOUTWND\n_Window\n0,0\n5000,2500\n" + dialog)) << session->error() << text();
    const std::string expected = "100 x 50 at 60,35 scale 0.02 view 2500,1250 layer ";
    const std::string first = lastViewport();
    EXPECT_EQ(first.substr(0, expected.size()), expected) << first;

    // The other way round gives the same viewport.
    ASSERT_TRUE(run(L"_.LAYOUT\n_S\nModel\n_LAYOUTWND\n_Window\n5000,2500\n0,0\n" + dialog))
        << session->error() << text();
    EXPECT_EQ(lastViewport(), first);
    ASSERT_TRUE(saveAndReopen("layout-window")) << session->error();
    EXPECT_EQ(lastViewport(), first);
}

TEST_F(LayoutWindowEndToEndTest, AWindowWithoutHeightMakesNoViewportAndCancelNone)
{
    startScale();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_LAYOUTWND\n_Window\n0,0\n5000,0\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Das Fenster hat keine Höhe.")) << text();
    ASSERT_TRUE(run(L"_LAYOUTWND\n_Window\n0,0\n5000,2500\ndialog 112\nchoose 207 1 : 100\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
