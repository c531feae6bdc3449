#pragma once
// Formwork annotations in a drawing with the data module's service over the shipped databases
// (1:50 in centimetres): the working drawing of the fixture holds them in model space.
#include "ServiceFixture.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"

class AnnotationFixture : public ServiceFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Appends the entity to model space and closes it.
    AcDbObjectId append(AcDbEntity* entity);
    // The drawing's "Standard" text style, so that texts measure their widths.
    AcDbObjectId standardStyle() const;
    // A symbol block of a square of that side about its origin, for height and coordinate points.
    AcDbObjectId squareBlock(double side);
};
