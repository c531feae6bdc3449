/*
 * Clears the layouts of one drawing and then ties clones of another drawing's layouts into it.
 * giveUpLayouts must run on the output before the clones arrive, since it erases whatever the
 * layout dictionary lists at that moment. adoptClonedLayouts runs after the cloning, because it
 * finds the new objects through the id mapping. In between, the output's paper-space root is null.
 */
#include "db/WholeDrawingLayouts.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"

#include <memory>
#include <vector>

namespace {

// Gives null both when the mapping has no entry for the id and when the entry is not marked as
// cloned, so callers test a single value.
AcDbObjectId cloneOf(const AcDbIdMapping& idMap, AcDbObjectId id)
{
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    return idMap.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}

void eraseObject(AcDbObjectId id)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk)
        object->erase();
}

} // namespace

void giveUpLayouts(AcDbDatabase* db)
{
    // The ids are gathered first, so that the dictionary is closed and its iterator gone before
    // the first layout is erased.
    std::vector<AcDbObjectId> layouts;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(db->layoutDictionaryId(), AcDb::kForRead);
        if (dictionary.openStatus() != Acad::eOk)
            return;
        std::unique_ptr<AcDbDictionaryIterator> entry(dictionary->newIterator());
        for (; !entry->done(); entry->next())
            layouts.push_back(entry->objectId());
    }
    const AcDbObjectId modelSpace = db->rootObjectId(AcDbDatabase::kModelSpace);
    for (const AcDbObjectId& layoutId : layouts) {
        AcDbObjectId blockId;
        {
            AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForWrite);
            if (layout.openStatus() != Acad::eOk)
                continue;
            // Read while the layout is still open; the inner scope then closes the layout before
            // its block is opened for erasing.
            blockId = layout->getBlockTableRecordId();
            layout->erase();
        }
        // A block gives way once its layout is gone.
        if (blockId != modelSpace)
            eraseObject(blockId);
    }
    db->setRootObjectId(AcDbDatabase::kPaperSpace, AcDbObjectId::kNull);
}

void adoptClonedLayouts(AcDbDatabase* source, AcDbDatabase* output, const AcDbIdMapping& idMap)
{
    AcDbObjectId modelLayout;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> model(source->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForRead);
        if (model.openStatus() == Acad::eOk)
            modelLayout = cloneOf(idMap, model->getLayoutId());
    }
    // Without a cloned layout the model space keeps the layout id it has. The paper-space root
    // below is set in either case, to null when the source's paper space has no clone.
    AcDbObjectPointer<AcDbBlockTableRecord> model(output->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    if (model.openStatus() == Acad::eOk && !modelLayout.isNull())
        model->setLayoutId(modelLayout);
    output->setRootObjectId(AcDbDatabase::kPaperSpace, cloneOf(idMap, source->rootObjectId(AcDbDatabase::kPaperSpace)));
}
