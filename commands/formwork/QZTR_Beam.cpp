/*
 * Draws a chosen steel profile into a scratch block of the drawing and measures the result. The
 * calls build on one another: openDatabase, then loadProfiles for the family's rows, then
 * readProfile to put the chosen row's dimensions into the drawing request, then drawProfile. The
 * block is never edited in place; each draw erases it and makes a new one, so a blockId taken
 * earlier is stale after drawProfile.
 */
#include "QZTR_Beam.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"

#include <algorithm>

namespace {

// The constructor finds a leftover block by this name, so it must be the one createBlock gives.
constexpr const wchar_t* kScratchBlockName = L"QZTR_Temp_Profile";

} // namespace

QZTR_Beam::QZTR_Beam(AcDbDatabase* drawing) : database_(drawing)
{
    AcDbObjectPointer<AcDbBlockTable> table(database_->blockTableId(), AcDb::kForRead);
    // getAt puts the leftover's id into blockId_, which is where eraseBlock looks for the block to
    // erase.
    if (table.openStatus() == Acad::eOk && table->getAt(kScratchBlockName, blockId_) == Acad::eOk) {
        table.close();
        eraseBlock();
    }
}

bool QZTR_Beam::openDatabase(const CString& path)
{
    return catalogue_.open(path);
}

void QZTR_Beam::closeDatabase()
{
    catalogue_.close();
}

void QZTR_Beam::setFamily(int family)
{
    drawing_.family = validSteelProfileFamily(family);
}

bool QZTR_Beam::loadProfiles()
{
    // The family can also be changed through the writable drawing() reference, which bypasses
    // setFamily, so it is checked again before loading.
    setFamily(drawing_.family);
    return catalogue_.loadFamily(drawing_.family);
}

bool QZTR_Beam::readProfile()
{
    // An index kept from a longer table may not fit this one: 12 in a family of 10 rows becomes 0.
    if (profile_ < 0 || profile_ >= catalogue_.rowCount())
        profile_ = 0;
    drawing_.dimensions = catalogue_.readProfile(profile_);
    return true;
}

void QZTR_Beam::eraseBlock()
{
    // With a null id, as before the first draw, the open fails and nothing is erased.
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId_, AcDb::kForWrite);
    if (block.openStatus() == Acad::eOk)
        block->erase();
    blockId_ = AcDbObjectId::kNull;
}

Acad::ErrorStatus QZTR_Beam::createBlock()
{
    AcDbObjectPointer<AcDbBlockTable> table(database_->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return table.openStatus();
    auto* block = new AcDbBlockTableRecord();
    block->setName(kScratchBlockName);
    const Acad::ErrorStatus added = table->add(blockId_, block);
    if (added != Acad::eOk) {
        // A record the table did not accept still belongs to this method; once added, it is closed
        // instead.
        delete block;
        return added;
    }
    block->close();
    return Acad::eOk;
}

Acad::ErrorStatus QZTR_Beam::drawProfile()
{
    eraseBlock();
    Acad::ErrorStatus status = createBlock();
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId_, AcDb::kForWrite);
    if (status == Acad::eOk)
        status = block.openStatus();
    // Called even without a block, then with null, so that figures_ is assigned on the failure
    // path too.
    figures_ = drawSteelProfile(drawing_, status == Acad::eOk ? block.object() : nullptr);
    return status;
}

bool QZTR_Beam::getBlockExtents(AcGePoint3d& minimum, AcGePoint3d& maximum) const
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId_, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return false;
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (block->newIterator(iterator) != Acad::eOk)
        return false;
    // The first measured entity sets both points, so the caller's values never enter the result.
    // Later ones widen x and y only: 0 to 10 and then -5 to 8 give -5 to 10, while z stays that of
    // the first.
    bool first = true;
    for (; !iterator->done(); iterator->step()) {
        AcDbEntity* entity = nullptr;
        if (iterator->getEntity(entity, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk) {
            if (first) {
                minimum = extents.minPoint();
                maximum = extents.maxPoint();
                first = false;
            } else {
                minimum.x = std::min(minimum.x, extents.minPoint().x);
                minimum.y = std::min(minimum.y, extents.minPoint().y);
                maximum.x = std::max(maximum.x, extents.maxPoint().x);
                maximum.y = std::max(maximum.y, extents.maxPoint().y);
            }
        }
        // The iterator hands out opened entities, and each must be closed here, measured or not.
        entity->close();
    }
    delete iterator;
    return true;
}
