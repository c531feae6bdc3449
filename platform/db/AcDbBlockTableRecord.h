#pragma once
#include "db/AcDbSymbolTableRecord.h"
#include "ge/AcGePoint3d.h"

#include <vector>

class AcDbBlockTableRecordIterator;
class AcDbEntity;

// A block: entities it owns in the order they were appended, drawn relative to its origin.
// Model space and the paper spaces are the blocks of the layouts.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);

    AcDbBlockTableRecord();
    ~AcDbBlockTableRecord() override;

    // Appends a new entity (in no database yet) to the block's database and makes the block its
    // owner; an entity without a layer gets the database's current properties first.
    // eNoDatabase when the block is in none, eAlreadyInDb for an entity that is.
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity);

    // The caller deletes the iterator; it walks the entities the block had when it was made.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // The host's own: the entities as they were appended, erased ones among them, without a copy
    // (valid while the block is open).
    const std::vector<AcDbObjectId>& entityIds() const;

    AcGePoint3d origin() const;
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);

    bool isLayout() const;
    AcDbObjectId getLayoutId() const;
    Acad::ErrorStatus setLayoutId(AcDbObjectId layoutId);
    bool isAnonymous() const;
    // This host has no external references.
    bool isFromExternalReference() const { return false; }

    // An append is undone by taking the entity out of the list again.
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Drawn as a drawable of its own (a preview of the block), it shows its entities where they lie
    // in the block, attribute definitions among them.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    bool isValidName(std::wstring_view name) const override;
    bool mapsOntoSameName() const override;
    // Layout blocks are renamed only by the layout manager.
    bool isNameFixed() const override;
    // Erasing a block erases its entities; the block of a live layout cannot be erased.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    friend class AcDbBlockTable;
    friend class LayoutBlocks;

    AcGePoint3d origin_;
    std::vector<AcDbObjectId> entities_;
    AcDbObjectId layoutId_;
    // Set by LayoutBlocks on a block it adds under a reserved layout block name.
    bool reservedNameAllowed_ = false;
};
