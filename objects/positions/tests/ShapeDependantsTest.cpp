// What a bar shape passes on to the objects that depend on it: its drawing space's data, the
// position label that moves with it, and the marks that make its labels and lists draw again.
#include "ModifiedCounter.h"
#include "PositionDrawingFixture.h"

#include "BarShapeFixtures.h"
#include "PositionRenumbering.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

const double kQuarter = 2.0 * std::atan(1.0);

class ShapeDependants : public PositionDrawing {
protected:
    static void SetUpTestSuite()
    {
        PositionDrawing::SetUpTestSuite();
        QZTRDrawSpace::rxInit();
        acrxBuildClassHierarchy();
    }

    // A straight bar in model space with its link reactor and the label given.
    static AcDbObjectId appendShape(AcDbObjectId labelId = AcDbObjectId::kNull)
    {
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, {{0, 0}, {1000, 0}});
        shape->setBezHeraus(labelId);
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, shape, false));
        EXPECT_TRUE(shape->addNewReactor());
        shape->close();
        return id;
    }

    static AcGePoint3d startOf(AcDbObjectId lineId)
    {
        AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForRead);
        return line->startPoint();
    }

    // The host's drag copy of the shape: a clone in no drawing.
    static std::unique_ptr<QZTRPosHeraus> dragCopyOf(AcDbObjectId shapeId)
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        return std::unique_ptr<QZTRPosHeraus>(QZTRPosHeraus::cast(shape->clone()));
    }
};

TEST_F(ShapeDependants, TakesItsDrawingSpacesDataAndKeepsItsOwnWithoutTheDataModule)
{
    QZTRPosHeraus shape;
    shape.setDrawSpace(appendTurnedDrawSpace());
    shape.getDrawSpaceData();
    EXPECT_EQ(shape.scale(), 20);
    EXPECT_EQ(shape.unit(), 10);
    EXPECT_DOUBLE_EQ(shape.rotation(), kQuarter);

    // Neither a drawing space nor the drawing's settings to read: what the shape has stays.
    for (const AcDbObjectId other : {AcDbObjectId::kNull, appendLine()}) {
        shape.setScale(50);
        shape.setUnit(1000);
        shape.setRotation(0.5);
        shape.setDrawSpace(other);
        shape.getDrawSpaceData();
        EXPECT_EQ(shape.scale(), 50);
        EXPECT_EQ(shape.unit(), 1000);
        EXPECT_EQ(shape.rotation(), 0.5);
    }
}

TEST_F(ShapeDependants, ItsGetLengthGettersReportNoHookLength)
{
    QZTRPosHeraus shape;
    shape.setFirstLength(120);
    shape.setSecondLength(80);
    EXPECT_EQ(shape.firstLength(), 120);
    EXPECT_EQ(shape.secondLength(), 80);
    EXPECT_EQ(shape.getFirstLength(), 0);
    EXPECT_EQ(shape.getSecondLength(), 0);
}

TEST_F(ShapeDependants, MarksItsLabelsAndItsVariableLengthListChanged)
{
    const AcDbObjectId label = appendLine();
    const AcDbObjectId lengths = appendLine();
    const AcDbObjectId placedLabel = appendLine();
    const AcDbObjectId distributionLabel = appendLine();
    const AcDbObjectId erasedLabel = appendLine();
    const AcDbObjectId shapeId = appendShape(label);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setDeltaListe(lengths);
        AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForWrite);
        for (const AcDbObjectId& id : {placedLabel, erasedLabel, distributionLabel})
            links->addBezVerlegt(id);
    }
    {
        AcDbObjectPointer<AcDbLine> gone(erasedLabel, AcDb::kForWrite);
        gone->erase();
    }
    ModifiedCounter counter;
    for (const AcDbObjectId& id : {label, lengths, placedLabel, distributionLabel}) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->addReactor(&counter);
    }
    auto update = [&](void (QZTRPosHeraus::*operation)() const) {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        (shape.object()->*operation)();
    };
    update(&QZTRPosHeraus::updateBezHeraus);
    EXPECT_EQ(counter.changes, (std::map<AcDbObjectId, int>{{label, 1}}));
    update(&QZTRPosHeraus::updateDeltaListe);
    EXPECT_EQ(counter.changes, (std::map<AcDbObjectId, int>{{label, 1}, {lengths, 1}}));
    update(&QZTRPosHeraus::updateBezVerlegt);
    EXPECT_EQ(counter.changes,
              (std::map<AcDbObjectId, int>{{label, 1}, {lengths, 1}, {placedLabel, 1}, {distributionLabel, 1}}));

    // A change of the shape's geometry redraws its label too.
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->transformPosVerlegt();
    }
    EXPECT_EQ(counter.changes[label], 2);
    for (const AcDbObjectId& id : {label, lengths, placedLabel, distributionLabel}) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->removeReactor(&counter);
    }

    // A shape without label, list or reactor has nothing to mark.
    QZTRPosHeraus alone;
    alone.updateBezHeraus();
    alone.updateDeltaListe();
    alone.updateBezVerlegt();
}

// A shape that gets its number when a command ends has its label, its list and the labels of its
// placed bars show it.
TEST_F(ShapeDependants, ANewlyNumberedShapeRedrawsItsLabels)
{
    const AcDbObjectId label = appendLine();
    const AcDbObjectId lengths = appendLine();
    const AcDbObjectId placedLabel = appendLine();
    const AcDbObjectId shapeId = appendShape(label);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setNumber(-4);
        shape->setDeltaListe(lengths);
        AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForWrite);
        links->addBezVerlegt(placedLabel);
        ASSERT_TRUE(shape->addToContainer());
    }
    ModifiedCounter counter;
    for (const AcDbObjectId& id : {label, lengths, placedLabel}) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->addReactor(&counter);
    }
    renumberPositions();
    EXPECT_EQ(counter.changes, (std::map<AcDbObjectId, int>{{label, 1}, {lengths, 1}, {placedLabel, 1}}));
    for (const AcDbObjectId& id : {label, lengths, placedLabel}) {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        line->removeReactor(&counter);
    }
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_EQ(shape->number(), 1);
}

TEST_F(ShapeDependants, MovesItsLabelAndADragCopyMovesACopyThatItDraws)
{
    const AcDbObjectId label = appendLine();
    const AcDbObjectId shapeId = appendShape(label);
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0));
    runCommand(L"MOVE");
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        ASSERT_EQ(shape->transformBy(move), Acad::eOk);
        EXPECT_EQ(shape->previewLabel(), nullptr);
    }
    EXPECT_EQ(startOf(label), AcGePoint3d(5, 5, 0));

    // The drag copy leaves the label where it is and follows every step it is moved by.
    std::unique_ptr<QZTRPosHeraus> dragged = dragCopyOf(shapeId);
    ASSERT_NE(dragged, nullptr);
    ASSERT_EQ(dragged->transformBy(move), Acad::eOk);
    AcGeMatrix3d mirror;
    mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
    ASSERT_EQ(dragged->transformBy(mirror), Acad::eOk);
    const AcDbLine* copy = AcDbLine::cast(dragged->previewLabel());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->startPoint(), AcGePoint3d(-10, 10, 0));
    EXPECT_EQ(copy->endPoint(), AcGePoint3d(-11, 10, 0));
    EXPECT_EQ(startOf(label), AcGePoint3d(5, 5, 0));

    PrimitiveRecorder recorder;
    recorder.draw(dragged.get());
    bool labelDrawn = false;
    for (const RecordedPrimitive& primitive : recorder.primitives())
        labelDrawn = labelDrawn || (primitive.points.size() == 2 && primitive.points[0] == AcGePoint3d(-10, 10, 0) &&
                                    primitive.points[1] == AcGePoint3d(-11, 10, 0));
    EXPECT_TRUE(labelDrawn);

    // A label that cannot be read leaves the drag copy without one.
    {
        AcDbObjectPointer<AcDbLine> line(label, AcDb::kForWrite);
        line->erase();
    }
    std::unique_ptr<QZTRPosHeraus> withoutLabel = dragCopyOf(shapeId);
    ASSERT_EQ(withoutLabel->transformBy(move), Acad::eOk);
    EXPECT_EQ(withoutLabel->previewLabel(), nullptr);
}

} // namespace
