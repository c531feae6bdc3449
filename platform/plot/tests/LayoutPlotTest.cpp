// The host's plot of a paper layout, read back as a reader shows it: pdftotext finds the words,
// pdftoppm's picture of the page shows where there is ink.
#include "PdfReaders.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "db/AcDbText.h"
#include "db/AcDbViewport.h"
#include "db/BlockEntities.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "plot/LayoutPlot.h"
#include "rx/AcRxClass.h"
#include "win/HostProfile.h"
#include "win/Registry.h"
#include "win/WindowsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// An entity that draws what its test tells it to, as a module's entity draws parts of itself on
// layers of their own.
class SketchEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(SketchEntity);
    std::function<void(AcGiWorldDraw*)> sketch;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override
    {
        if (sketch)
            sketch(worldDraw);
        return Adesk::kTrue;
    }
};

} // namespace

ACRX_BUILTIN_DEFINE_MEMBERS(SketchEntity, AcDbEntity, ACRX_CONSTRUCTOR(SketchEntity), L"PLOTTESTSKETCH")

namespace {

using pdf_readers::Region;

// Black and white pixels of a page region as pdftoppm draws it, without smoothing.
class PagePicture {
public:
    static constexpr int kDotsPerInch = 200;

    PagePicture(const std::filesystem::path& file, const std::filesystem::path& folder)
    {
        const std::filesystem::path stem = folder / "page";
        if (pdf_readers::run("pdftoppm -r " + std::to_string(kDotsPerInch) + " -gray -aa no -aaVector no -singlefile " +
                             pdf_readers::quoted(file) + " " + pdf_readers::quoted(stem))
                .status != 0)
            return;
        std::ifstream picture(stem.string() + ".pgm", std::ios::binary);
        std::string magic;
        int maximum = 0;
        picture >> magic >> columns_ >> rows_ >> maximum;
        picture.get();
        pixels_.resize(static_cast<size_t>(columns_) * rows_);
        picture.read(reinterpret_cast<char*>(pixels_.data()), static_cast<std::streamsize>(pixels_.size()));
        if (magic != "P5" || !picture)
            pixels_.clear();
    }

    bool isRead() const { return !pixels_.empty(); }

    // Dark pixels whose centres lie in the region (millimetres from the page's lower left corner).
    int inkIn(const Region& region) const
    {
        constexpr double kDotsPerMillimetre = kDotsPerInch / 25.4;
        int ink = 0;
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column) {
                const double x = (column + 0.5) / kDotsPerMillimetre;
                const double y = (rows_ - row - 0.5) / kDotsPerMillimetre;
                if (x >= region.left && x <= region.right && y >= region.bottom && y <= region.top &&
                    pixels_[static_cast<size_t>(row) * columns_ + column] < 128)
                    ++ink;
            }
        return ink;
    }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<unsigned char> pixels_;
};

// A new drawing whose Layout1 plots on A4 upright through the host's own PDF output, its paper
// millimetres as the page's.
class LayoutPlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kobar-plot-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setRegistryFile(folder_ / "registry.txt");
        ensureHostProfile(folder_);
        std::ofstream(folder_ / "Plotters" / "Host.pc3") << "device=PDF\nmedium=ISO_A4|ISO A4|210|297\n";
        AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(L"Layout1", &db_), AcDb::kForWrite);
        ASSERT_EQ(layout.openStatus(), Acad::eOk);
        AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
        validator->refreshLists(layout.object());
        ASSERT_EQ(validator->setPlotCfgName(layout.object(), L"Host.pc3"), Acad::eOk);
        paperId_ = layout->getBlockTableRecordId();
    }
    void TearDown() override
    {
        resetRegistry();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    AcDbObjectId addLayer(const wchar_t* name, bool off = false, bool frozen = false, bool plottable = true)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db_.layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setIsOff(off);
        layer->setIsFrozen(frozen);
        layer->setIsPlottable(plottable);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, layer), Acad::eOk);
        layer->close();
        return id;
    }

    // The entity on the sheet, on layer 0 at the lineweight, closed.
    void addToSheet(AcDbEntity* entity, AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer)
    {
        entity->setDatabaseDefaults(&db_);
        entity->setLineWeight(lineWeight);
        AcDbObjectPointer<AcDbBlockTableRecord> paper(paperId_, AcDb::kForWrite);
        ASSERT_EQ(paper->appendAcDbEntity(entity), Acad::eOk);
        entity->close();
    }

    std::filesystem::path plotted()
    {
        const std::filesystem::path file = folder_ / "Layout1.pdf";
        EXPECT_EQ(plotLayoutToPdf(&db_, L"Layout1", pathText(file)), Acad::eOk);
        return file;
    }

    std::filesystem::path folder_;
    AcDbDatabase db_;
    AcDbObjectId paperId_;
};

std::vector<std::string> wordsOf(const std::filesystem::path& file)
{
    std::vector<std::string> texts;
    for (const pdf_readers::Word& word : pdf_readers::words(file, 1))
        texts.push_back(word.text);
    return texts;
}

// The label of a placed bar draws the dot at its centre on a layer kept off and not plottable:
// the plot leaves out what an entity draws on a layer that is off, frozen or not plottable, as it
// leaves out an entity on such a layer, and keeps what it draws on its own.
TEST_F(LayoutPlotTest, WhatAnEntityDrawsOnALayerThatIsOffFrozenOrNotPlottableIsNotPlotted)
{
    struct Band {
        const wchar_t* layer;
        bool off;
        bool frozen;
        bool plottable;
        bool plots;
    };
    const std::vector<Band> bands = {{L"Sichtbar", false, false, true, true},
                                     {L"Aus", true, false, true, false},
                                     {L"Gefroren", false, true, true, false},
                                     {L"Hilfslinien", false, false, false, false}};
    std::vector<AcDbObjectId> layers;
    for (const Band& band : bands)
        layers.push_back(addLayer(band.layer, band.off, band.frozen, band.plottable));

    // Each band at its height, clear of Layout1's viewport's frame: a line, a dot and the layer's
    // name.
    auto* entity = new SketchEntity();
    entity->sketch = [&](AcGiWorldDraw* draw) {
        for (size_t k = 0; k < bands.size(); ++k) {
            const double y = 270.0 - 40.0 * static_cast<double>(k);
            draw->subEntityTraits().setLayer(layers[k]);
            const AcGePoint3d line[] = {AcGePoint3d(30, y, 0), AcGePoint3d(90, y, 0)};
            draw->geometry().polyline(2, line);
            draw->geometry().circle(AcGePoint3d(110, y, 0), 0.0, AcGeVector3d::kZAxis);
            const std::wstring name(bands[k].layer);
            draw->geometry().text(AcGePoint3d(130, y, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 4.0, 1.0, 0.0,
                                  name.c_str());
        }
    };
    addToSheet(entity, AcDb::kLnWt100);

    const std::filesystem::path file = plotted();
    EXPECT_EQ(wordsOf(file), std::vector<std::string>{"Sichtbar"});
    const PagePicture page(file, folder_);
    ASSERT_TRUE(page.isRead());
    for (size_t k = 0; k < bands.size(); ++k) {
        SCOPED_TRACE(std::string(bands[k].layer, bands[k].layer + std::wcslen(bands[k].layer)));
        const double y = 270.0 - 40.0 * static_cast<double>(k);
        const int line = page.inkIn({40, y - 1, 80, y + 1});
        const int dot = page.inkIn({109, y - 1, 111, y + 1});
        EXPECT_EQ(line > 0, bands[k].plots) << line;
        EXPECT_EQ(dot > 0, bands[k].plots) << dot;
    }
}

// A host plots its lines round at their ends and corners: the sharp tip of a heavy zigzag ends half
// a line's width past its corner, with no mitre reaching on, an end is rounded past its point, and
// a line of no length is a round dot.
TEST_F(LayoutPlotTest, LinesArePlottedWithRoundEndsAndCorners)
{
    constexpr double kHalfWidth = 2.11 / 2.0;
    auto* entity = new SketchEntity();
    entity->sketch = [](AcGiWorldDraw* draw) {
        const AcGePoint3d zigzag[] = {AcGePoint3d(40, 150, 0), AcGePoint3d(100, 160, 0), AcGePoint3d(40, 170, 0)};
        draw->geometry().polyline(3, zigzag);
        const AcGePoint3d line[] = {AcGePoint3d(40, 100, 0), AcGePoint3d(100, 100, 0)};
        draw->geometry().polyline(2, line);
        draw->geometry().circle(AcGePoint3d(150, 100, 0), 0.0, AcGeVector3d::kZAxis);
    };
    addToSheet(entity, AcDb::kLnWt211);

    const PagePicture page(plotted(), folder_);
    ASSERT_TRUE(page.isRead());
    // A mitre would reach six half widths past the tip.
    EXPECT_GT(page.inkIn({100, 159, 100 + kHalfWidth - 0.3, 161}), 0);
    EXPECT_EQ(page.inkIn({100 + kHalfWidth + 0.3, 155, 110, 165}), 0);
    // Round ends: ink past the line's end points on its axis, none beyond the half width.
    EXPECT_GT(page.inkIn({40 - kHalfWidth + 0.3, 99.9, 39.7, 100.1}), 0);
    EXPECT_GT(page.inkIn({100.3, 99.9, 100 + kHalfWidth - 0.3, 100.1}), 0);
    EXPECT_EQ(page.inkIn({30, 95, 40 - kHalfWidth - 0.3, 105}), 0);
    // The dot: a disc as wide as the line, its corners (of a square as wide) bare.
    EXPECT_GT(page.inkIn({150 - kHalfWidth + 0.3, 99.9, 150 + kHalfWidth - 0.3, 100.1}), 0);
    EXPECT_GT(page.inkIn({149.9, 100 - kHalfWidth + 0.3, 150.1, 100 + kHalfWidth - 0.3}), 0);
    EXPECT_EQ(page.inkIn({150 + 0.8 * kHalfWidth, 100 + 0.8 * kHalfWidth, 152, 102}), 0);
}

// Viewports are kept on a layer that is not plottable so that the sheet shows no frame around
// them: such a viewport still plots the model it shows, only its border is left out.
TEST_F(LayoutPlotTest, AViewportOnALayerThatIsNotPlottablePlotsItsViewButNotItsBorder)
{
    const AcDbObjectId hidden = addLayer(L"Ansichtsfenster", false, false, false);
    // Layout1's one viewport, and the model point at its centre.
    AcGePoint3d centre;
    double width = 0.0;
    AcGePoint2d viewCentre;
    forEachBlockEntity(paperId_, AcDb::kForWrite, [&](AcDbEntity* entity) {
        if (auto* viewport = AcDbViewport::cast(entity)) {
            viewport->setLayer(hidden);
            centre = viewport->centerPoint();
            width = viewport->width();
            viewCentre = viewport->viewCenter();
        }
    });
    ASSERT_GT(width, 0.0);
    auto* text = new AcDbText(AcGePoint3d(viewCentre.x, viewCentre.y, 0), L"Modellbereich", AcDbObjectId::kNull, 5.0);
    text->setDatabaseDefaults(&db_);
    {
        AcDbObjectPointer<AcDbBlockTableRecord> model(db_.rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
        ASSERT_EQ(model->appendAcDbEntity(text), Acad::eOk);
        text->close();
    }

    const std::filesystem::path file = plotted();
    EXPECT_EQ(wordsOf(file), std::vector<std::string>{"Modellbereich"});
    const PagePicture page(file, folder_);
    ASSERT_TRUE(page.isRead());
    const double left = centre.x - width / 2.0;
    EXPECT_EQ(page.inkIn({left - 1.0, centre.y - 10.0, left + 1.0, centre.y + 10.0}), 0);
}

} // namespace
