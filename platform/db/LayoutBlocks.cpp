/*
 * Creates a layout together with its block, the two holding each other's ids, and moves the
 * reserved paper space names between blocks. The functions keep no state of their own: the active
 * paper layout is found by looking up ACDB_PAPER_SPACE in the block table. unusedPaperSpaceName
 * yields a name that addLayout can take for a new block. makeActivePaperSpace then only swaps
 * names and updates the database's root id, so the entities stay in their blocks.
 */
#include "db/LayoutBlocks.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbViewport.h"
#include "db/BlockNames.h"
#include "db/PlotDevices.h"

namespace {

// A new paper layout is set up for an ISO A4 sheet in landscape, plotted 1:1 in millimetres,
// with one viewport over the sheet less a margin.
constexpr double kSheetWidth = 297.0;
constexpr double kSheetHeight = 210.0;
constexpr double kSheetMargin = 10.0;
constexpr const ACHAR* kSheetMedia = L"ISO A4";

// The viewport is deleted here only while the block has not accepted it; after a successful append
// it must be closed, not deleted.
Acad::ErrorStatus addDefaultViewport(AcDbBlockTableRecord* block)
{
    auto* viewport = new AcDbViewport();
    viewport->setDatabaseDefaults(block->database());
    viewport->setCenterPoint(AcGePoint3d(kSheetWidth / 2.0, kSheetHeight / 2.0, 0.0));
    // The margin comes off both sides, so the viewport measures 277 by 190.
    viewport->setWidth(kSheetWidth - 2.0 * kSheetMargin);
    viewport->setHeight(kSheetHeight - 2.0 * kSheetMargin);
    viewport->setViewCenter(AcGePoint2d(kSheetWidth / 2.0, kSheetHeight / 2.0));
    viewport->setOn();
    Acad::ErrorStatus status = block->appendAcDbEntity(viewport);
    if (status != Acad::eOk) {
        delete viewport;
        return status;
    }
    return viewport->close();
}

} // namespace

void LayoutBlocks::setSheetDefaults(AcDbLayout* layout)
{
    layout->setPlotCfgName(kNoPlotDevice);
    layout->setCanonicalMediaName(kSheetMedia);
    layout->setPlotPaperSize(kSheetWidth, kSheetHeight);
    layout->setPlotPaperUnits(AcDbPlotSettings::kMillimeters);
}

Acad::ErrorStatus LayoutBlocks::addLayout(AcDbDatabase* db, const std::wstring& layoutName,
                                          const std::wstring& blockName, int tabOrder, AcDbObjectId& layoutId,
                                          AcDbObjectId& blockId)
{
    // Both ids are cleared first so that an early return leaves the caller no stale id.
    layoutId = blockId = AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbDictionary> layouts(db->layoutDictionaryId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return table.openStatus();
    if (layouts.openStatus() != Acad::eOk)
        return layouts.openStatus();

    AcDbObjectPointer<AcDbBlockTableRecord> block;
    block.create();
    block->setNameUnchecked(blockName);
    // The reserved name is allowed just for the add, and the flag drops before the status is
    // tested, so it is down on the failure path too.
    block->reservedNameAllowed_ = true;
    Acad::ErrorStatus status = table->add(blockId, block.object());
    block->reservedNameAllowed_ = false;
    if (status != Acad::eOk)
        return status;

    AcDbObjectPointer<AcDbLayout> layout;
    layout.create();
    layout->setLayoutName(layoutName.c_str());
    layout->setTabOrder(tabOrder);
    layout->setBlockTableRecordId(blockId);
    if (isPaperSpaceName(blockName))
        setSheetDefaults(layout.object());
    // The layout gets the block's id before it is filed, but the block can only be linked back
    // afterwards, because setAt supplies layoutId.
    if ((status = layouts->setAt(layoutName.c_str(), layout.object(), layoutId)) != Acad::eOk)
        return status;
    if ((status = block->setLayoutId(layoutId)) != Acad::eOk)
        return status;
    return isPaperSpaceName(blockName) ? addDefaultViewport(block.object()) : Acad::eOk;
}

std::wstring LayoutBlocks::unusedPaperSpaceName(AcDbDatabase* db)
{
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk || !table->has(ACDB_PAPER_SPACE))
        return ACDB_PAPER_SPACE;
    // Numbering starts at 0 and takes the first gap: with 0 and 2 in use the answer ends in 1.
    for (int number = 0;; ++number) {
        const std::wstring name = ACDB_PAPER_SPACE + std::to_wstring(number);
        AcDbObjectId holder;
        // Passing true makes the lookup find erased records as well, so their names count as
        // taken.
        if (table->getAt(name.c_str(), holder, true) != Acad::eOk)
            return name;
    }
}

AcDbObjectId LayoutBlocks::activePaperSpace(const AcDbDatabase* db)
{
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
    AcDbObjectId blockId;
    if (table.openStatus() == Acad::eOk)
        table->getAt(ACDB_PAPER_SPACE, blockId);
    return blockId;
}

Acad::ErrorStatus LayoutBlocks::makeActivePaperSpace(AcDbDatabase* db, AcDbObjectId blockId)
{
    const AcDbObjectId activeId = activePaperSpace(db);
    if (activeId == blockId)
        return Acad::eOk;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return block.openStatus();
    // Tested before any rename, so a block outside paper space is refused with all names
    // unchanged.
    if (!isPaperSpaceName(block->recordName()))
        return Acad::eNotApplicable;
    if (!activeId.isNull()) {
        AcDbObjectPointer<AcDbBlockTableRecord> active(activeId, AcDb::kForWrite);
        if (active.openStatus() != Acad::eOk)
            return active.openStatus();
        // The former holder must be renamed first, while the block still has its old name to give
        // away. Making "*Paper_Space1" active turns the old active block into "*Paper_Space1";
        // until the next rename both carry that name, hence the unchecked setter.
        active->setNameUnchecked(block->recordName());
    }
    block->setNameUnchecked(ACDB_PAPER_SPACE);
    db->setRootObjectId(AcDbDatabase::kPaperSpace, blockId);
    return Acad::eOk;
}
