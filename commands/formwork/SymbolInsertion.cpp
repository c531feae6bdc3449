/*
 * Turns a symbol drawing on disk into a placed block reference. The path gives the block name, the
 * name leads to an existing or newly read definition, and a reference to it is built in memory,
 * scaled, aligned with the UCS and handed to the jig. The reference enters the active space only
 * when the user accepts it. Attributes, extended data and the draw-space membership follow,
 * because they are set on the placed reference.
 */
#include "SymbolInsertion.h"

#include "BlockSymbolSettings.h"
#include "KOBAR_BlockRefJig.h"
#include "SymbolLibrary.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "DrawSpaceMembership.h"
#include "DrawSpaceRecords.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedUcs.h"
#include "ge/AcGeMatrix3d.h"

#include <memory>

namespace {

// The symbol's block definition in the working drawing: the one it has from an earlier insertion
// (the references placed so far keep showing what they showed), else the symbol drawing read
// into it. Null when the drawing cannot be read or inserted.
AcDbObjectId insertSymbolDefinition(const CString& path, const CString& blockName)
{
    {
        // The inner scope closes the block table before the insert further down, which has to
        // write to that same table.
        AcDbObjectPointer<AcDbBlockTable> table(acdbHostApplicationServices()->workingDatabase()->blockTableId(),
                                                AcDb::kForRead);
        AcDbObjectId existing;
        if (table.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (table->getAt(blockName, existing) == Acad::eOk)
            return existing;
    }
    // The database starts without default contents, because readDwgFile fills it, and it belongs
    // to no open document.
    const auto symbol = std::make_unique<AcDbDatabase>(false, true);
    if (symbol->readDwgFile(path) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId blockId;
    // The last argument leaves the source database intact, so the unique_ptr still owns it and
    // frees it on return.
    if (acdbHostApplicationServices()->workingDatabase()->insert(blockId, blockName, symbol.get(), true) != Acad::eOk)
        return AcDbObjectId::kNull;
    return blockId;
}

// A layer mode other than 0 means the drawing's current layer. With 0 the stored layer is used,
// and the current one steps in when that name gives no id.
AcDbObjectId symbolLayer(KOBAR_ArxService& service, AcDbDatabase& drawing)
{
    if (service.getIntData(kBlkmanLayerMode) != 0)
        return drawing.clayer();
    const AcDbObjectId chosen = service.getLayerId(service.getStrData(kBlkmanLastLayer));
    return chosen.isNull() ? drawing.clayer() : chosen;
}

int symbolColor(KOBAR_ArxService& service, AcDbDatabase& drawing)
{
    return service.getIntData(kBlkmanColorMode) != 0 ? drawing.cecolor().colorIndex() : service.getIntData(kBlkmanLastColor);
}

AcGeMatrix3d worldToUcs()
{
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    return getAlignMatrix(getWorldMatrix(), ucs);
}

} // namespace

void addBlockAttributes(AcDbObjectId blockId, AcDbBlockReference& reference)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    // newIterator hands the iterator over to the caller, hence the unique_ptr. As it is declared
    // after the block, it is destroyed before the block closes.
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (block.openStatus() != Acad::eOk || block->newIterator(iterator) != Acad::eOk)
        return;
    const std::unique_ptr<AcDbBlockTableRecordIterator> entities(iterator);
    for (; !entities->done(); entities->step()) {
        AcDbObjectId entityId;
        entities->getEntityId(entityId);
        AcDbObjectPointer<AcDbAttributeDefinition> definition(entityId, AcDb::kForRead);
        // Opening an entity of another class as an attribute definition fails, and that is how
        // lines, texts and the like are skipped.
        if (definition.openStatus() != Acad::eOk || definition->isConstant())
            continue;
        auto* attribute = new AcDbAttribute();
        attribute->setPropertiesFrom(definition.object());
        // The position comes from the reference's transform at this moment, so the reference must
        // already have its final place, scale and rotation.
        attribute->setAttributeFromBlock(definition.object(), reference.blockTransform());
        // A refused attribute still belongs to this function and is deleted; an appended one
        // belongs to the database and may only be closed.
        if (reference.appendAttribute(attribute) != Acad::eOk) {
            delete attribute;
            continue;
        }
        attribute->close();
    }
}

AcDbObjectId insertSymbolBlock(KOBAR_ArxService& service, const CString& path, double scale, double userScale,
                               const CString& mode)
{
    const int slash = path.ReverseFind(L'\\');
    const CString blockName = symbolBlockName(slash < 0 ? path : path.Mid(slash + 1));
    const AcDbObjectId blockId = insertSymbolDefinition(path, blockName);
    if (blockId.isNull())
        return AcDbObjectId::kNull;
    AcDbDatabase& drawing = *acdbHostApplicationServices()->workingDatabase();
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
    reference->setDatabaseDefaults(&drawing);
    reference->setLayer(symbolLayer(service, drawing));
    reference->setColorIndex(static_cast<Adesk::UInt16>(symbolColor(service, drawing)));
    // Scaling about the origin comes first, while the insertion point still lies there, so it
    // changes the size but not the point.
    reference->transformBy(AcGeMatrix3d::scaling(scale, AcGePoint3d::kOrigin));
    reference->transformBy(worldToUcs());

    KOBAR_BlockRefJig jig(service, reference.get(), 0);
    jig.run();
    AcDbObjectId referenceId;
    // Until the append succeeds the unique_ptr owns the reference, so a cancelled jig or a failed
    // append deletes it. After that the database owns it, which is why release() follows and the
    // pointer is closed, not deleted.
    if (!jig.isAccepted() || !appendToActiveSpace(referenceId, reference.get(), false))
        return AcDbObjectId::kNull;
    AcDbBlockReference* placed = reference.release();
    addBlockAttributes(blockId, *placed);
    setBlockXData(placed, service.getDrawingScale(), service.getDrawingUnit(), scalingModeCode(mode), userScale,
                  service.activeDrawSpaceId());
    addToDrawSpace(placed, ItextTexts::Included);
    placed->close();
    return referenceId;
}
