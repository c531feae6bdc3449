/*
 * Prepares the classes, the service and the transient reactors that annotation tests need, and
 * offers helpers that put test objects into the drawing. Classes are registered once per suite,
 * while service and reactors are set up anew for each test.
 */
#include "AnnotationFixture.h"

#include "ObjectsModuleClassTable.h"
#include "ObjectsService.h"
#include "TransientReactors.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbTextStyleTable.h"
#include "ed/PlatformClasses.h"

void AnnotationFixture::SetUpTestSuite()
{
    registerPlatformClasses();
    registerDataClasses();
    registerObjectsModuleClasses();
}

void AnnotationFixture::SetUp()
{
    ServiceFixture::SetUp();
    // The service comes from the base fixture, so this must follow its SetUp.
    setObjectsService(service.get());
    createTransientReactors();
}

void AnnotationFixture::TearDown()
{
    // Undoes SetUp in reverse, clearing the pointer to the service before the base fixture is torn
    // down.
    deleteTransientReactors();
    setObjectsService(nullptr);
    ServiceFixture::TearDown();
}

AcDbObjectId AnnotationFixture::append(AcDbEntity* entity)
{
    AcDbObjectId id;
    // A failed append is reported without ending the test.
    EXPECT_TRUE(appendToModelSpace(id, entity, true));
    return id;
}

AcDbObjectId AnnotationFixture::squareBlock(double side)
{
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"SQUARE");
    AcDbObjectId blockId;
    EXPECT_EQ(table->add(blockId, block), Acad::eOk);
    auto* square = new AcDbPolyline();
    // Half the side each way centres the square: side 1 gives corners at 0.5 and -0.5.
    const double h = side / 2.0;
    square->addVertexAt(0, {-h, -h});
    square->addVertexAt(1, {h, -h});
    square->addVertexAt(2, {h, h});
    square->addVertexAt(3, {-h, h});
    square->setClosed(Adesk::kTrue);
    block->appendAcDbEntity(square);
    square->close();
    block->close();
    return blockId;
}

AcDbObjectId AnnotationFixture::standardStyle() const
{
    AcDbObjectPointer<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
    // Stays null when the table cannot be opened or lacks the style.
    AcDbObjectId styleId;
    if (table.openStatus() == Acad::eOk)
        table->getAt(L"Standard", styleId);
    return styleId;
}
