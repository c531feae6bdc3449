#pragma once
// A drawing with bar shapes and their segment labels, their classes registered.
#include "BarShapeFixtures.h"
#include "DrawingFixture.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaufmeter.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

class ShapeDrawingTest : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // The platform registers its own classes on first use: the parents must be there before
        // the hierarchy is built.
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosLaenge::rxInit();
        QZTRPosLaufmeter::rxInit();
        acrxBuildClassHierarchy();
    }

    // A shape in model space with one label per segment, closed.
    static AcDbObjectId appendShape(const std::vector<BarVertex>& bar, const std::vector<BarVertex>& firstHook = {},
                                    const std::vector<BarVertex>& secondHook = {})
    {
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, bar, firstHook, secondHook);
        AcDbObjectId id;
        EXPECT_TRUE(appendToModelSpace(id, shape, false));
        EXPECT_EQ(shape->createPosLaengen(), Acad::eOk);
        shape->close();
        return id;
    }

    static AcDbObjectId labelAt(AcDbObjectId shapeId, int position)
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead, true);
        return shape->getPosLaengeIdAt(position);
    }

    static AcGePoint3d basePointOf(AcDbObjectId labelId)
    {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        return label->basePoint();
    }

    // Opens the label for write and hands it to the edit.
    template <class Edit> static void editLabel(AcDbObjectId labelId, Edit edit)
    {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite);
        ASSERT_EQ(label.openStatus(), Acad::eOk);
        edit(*label.object());
    }
};
