/*
 * Regenerates a space by drawing its entities into a PrimitiveRecorder that lasts for that one
 * pass, and counts the regens.
 */
#include "ed/Display.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/TransientGraphics.h"
#include "gi/PrimitiveRecorder.h"

#include <memory>

Display& Display::instance()
{
    static Display display;
    return display;
}

void Display::regen()
{
    ++regens_;
    TransientGraphics::instance().clearVectors();
    if (AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase())
        drawSpace(database->currentSpaceId());
}

void Display::regenAll()
{
    regen();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    // With tilemode on, model space is the current space and regen has drawn it already.
    if (database != nullptr && !database->tilemode())
        drawSpace(database->rootObjectId(AcDbDatabase::kModelSpace));
}

void Display::drawSpace(AcDbObjectId spaceId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (space.openStatus() != Acad::eOk || space->newIterator(raw) != Acad::eOk)
        return;
    // The caller owns the iterator that newIterator hands out.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    // Closed before the entities draw, so that their drawing code can open the space itself.
    space.close();
    PrimitiveRecorder recorder;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        // An entity that cannot be reached or opened is passed over, and the rest are still drawn.
        if (it->getEntityId(id) != Acad::eOk)
            continue;
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk)
            recorder.draw(entity.object());
    }
}

void Display::reset()
{
    regens_ = 0;
    updates_ = 0;
}
