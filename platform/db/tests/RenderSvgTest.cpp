#include "EntityTestSupport.h"

#include "db/AcDbCircle.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "db/AcDbViewport.h"
#include "db/LayoutSvgRender.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

AcDbObjectId addLayer(AcDbDatabase& db, const ACHAR* name, Adesk::UInt16 colorIndex, bool off)
{
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    AcCmColor color;
    color.setColorIndex(colorIndex);
    layer->setColor(color);
    layer->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    return id;
}

// An entity with the drawing's current properties, then its own layer and colour.
template <class Entity> Entity* placed(AcDbDatabase& db, Entity* entity, AcDbObjectId layer, Adesk::UInt16 color)
{
    entity->setDatabaseDefaults(&db);
    entity->setLayer(layer);
    entity->setColorIndex(color);
    return entity;
}

// Model space of a small drawing: a line, a circle by its red layer, a half circle in a polyline,
// a filled solid, a green text; and a line on a layer that is off.
void drawSample(AcDbDatabase& db)
{
    const AcDbObjectId red = addLayer(db, L"Rot", 1, false);
    const AcDbObjectId off = addLayer(db, L"Aus", 2, true);
    const AcDbObjectId zero = db.layerZero();
    addToModelSpace(db, placed(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 10, 0)), zero, 256));
    addToModelSpace(db, placed(db, new AcDbCircle(AcGePoint3d(10, 5, 0), AcGeVector3d::kZAxis, 3), red, 256));
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0, 10));
    polyline->addVertexAt(1, AcGePoint2d(10, 10), 1.0);
    polyline->addVertexAt(2, AcGePoint2d(20, 10));
    addToModelSpace(db, placed(db, polyline, zero, 256));
    addToModelSpace(db, placed(db, new AcDbSolid(AcGePoint3d(18, 0, 0), AcGePoint3d(20, 0, 0), AcGePoint3d(19, 2, 0)),
                               zero, 5));
    addToModelSpace(db, placed(db, new AcDbText(AcGePoint3d(0, -5, 0), L"Pos 1", AcDbObjectId::kNull, 2.5), zero, 3));
    addToModelSpace(db, placed(db, new AcDbLine(AcGePoint3d(-50, -50, 0), AcGePoint3d(50, 50, 0)), off, 256));
}

// Reviewed by eye: the line black (colour 7 on white), the circle red by its layer, the polyline's
// half circle as an SVG arc, the solid filled blue, the text green; the line on the layer that is
// off is not there.
const char* const kModelSpaceSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="1000.000" height="759.615" viewBox="-0.400 -10.400 20.800 15.800">
<rect x="-0.400" y="-10.400" width="20.800" height="15.800" fill="#ffffff"/>
<g fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="Liberation Sans, Arial">
<polyline points="0.000,0.000 20.000,-10.000" stroke="#000000" stroke-width="1.000" vector-effect="non-scaling-stroke"/>
<circle cx="10.000" cy="-5.000" r="3.000" stroke="#ff0000" stroke-width="1.000" vector-effect="non-scaling-stroke"/>
<polyline points="0.000,-10.000 10.000,-10.000" stroke="#000000" stroke-width="1.000" vector-effect="non-scaling-stroke"/>
<path d="M10.000 -10.000 A5.000 5.000 0 0 0 20.000 -10.000" stroke="#000000" stroke-width="1.000" vector-effect="non-scaling-stroke"/>
<polygon fill="#0000ff" points="18.000,0.000 20.000,0.000 19.000,-2.000" stroke="#0000ff" stroke-width="1.000" vector-effect="non-scaling-stroke"/>
<text transform="matrix(1.000000 0.000000 0.000000 1.000000 0.000 5.000)" font-size="3.634" textLength="9.292" lengthAdjust="spacingAndGlyphs" xml:space="preserve" fill="#00ff00">Pos 1</text>
</g>
</svg>
)svg";

TEST(RenderSvgTest, ModelSpaceMatchesTheGoldenPicture)
{
    AcDbDatabase db;
    drawSample(db);
    std::ostringstream svg;
    ASSERT_EQ(renderLayoutToSvg(&db, L"Model", svg), Acad::eOk);
    EXPECT_EQ(svg.str(), kModelSpaceSvg);
}

// The layout's viewport shows the model at twice its size around (10, 5), clipped to a triangle.
TEST(RenderSvgTest, PaperLayoutShowsTheModelThroughItsViewports)
{
    AcDbDatabase db;
    drawSample(db);
    AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(L"Layout1", &db), AcDb::kForRead);
    ASSERT_EQ(layout.openStatus(), Acad::eOk);
    const AcDbObjectId paperId = layout->getBlockTableRecordId();
    layout.close();
    auto* clip = new AcDbPolyline();
    clip->addVertexAt(0, AcGePoint2d(100, 60));
    clip->addVertexAt(1, AcGePoint2d(200, 60));
    clip->addVertexAt(2, AcGePoint2d(150, 150));
    clip->setClosed(true);
    AcDbObjectId clipId;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> paper(paperId, AcDb::kForWrite);
        paper->appendAcDbEntity(clipId, clip);
        clip->close();
    }
    for (const AcDbObjectId& id : blockEntityIds(paperId)) {
        AcDbObjectPointer<AcDbViewport> viewport(id, AcDb::kForWrite);
        if (viewport.openStatus() != Acad::eOk)
            continue;
        viewport->setCustomScale(2.0);
        viewport->setViewCenter(AcGePoint2d(10, 5));
        viewport->setNonRectClipEntityId(clipId);
        viewport->setNonRectClipOn();
    }
    std::ostringstream svg;
    ASSERT_EQ(renderLayoutToSvg(&db, L"Layout1", svg), Acad::eOk);
    const std::string picture = svg.str();
    EXPECT_NE(picture.find("<clipPath id=\"clip1\"><polygon points=\"100.000,-60.000 200.000,-60.000 150.000,-150.000\"/>"),
              std::string::npos)
        << picture;
    // The circle at (10, 5) sits at the viewport's centre, twice as large.
    EXPECT_NE(picture.find("<circle cx=\"148.500\" cy=\"-105.000\" r=\"6.000\""), std::string::npos) << picture;

    std::ostringstream none;
    EXPECT_EQ(renderLayoutToSvg(&db, L"Layout9", none), Acad::eKeyNotFound);
}

} // namespace
