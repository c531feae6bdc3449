#include "db/DimensionArrows.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/SymbolName.h"

#include <memory>

namespace {
// The small dot's radius, in arrow sizes.
constexpr double kSmallDotRadius = 1.0 / 16.0;

enum class StandardArrow { kOblique, kSmall, kNone, kUnknown };

StandardArrow standardArrow(const std::wstring& name)
{
    if (isSameSymbolName(name, L"_Oblique"))
        return StandardArrow::kOblique;
    if (isSameSymbolName(name, L"_Small"))
        return StandardArrow::kSmall;
    if (isSameSymbolName(name, L"_None"))
        return StandardArrow::kNone;
    return StandardArrow::kUnknown;
}

void appendShape(AcDbBlockTableRecord* block, AcDbEntity* entity)
{
    entity->setDatabaseDefaults(block->database());
    entity->setLayer(block->database()->layerZero());
    entity->setColorIndex(AcCmColor::kByBlock);
    if (block->appendAcDbEntity(entity) == Acad::eOk)
        entity->close();
    else
        delete entity;
}
} // namespace

AcDbObjectId dimensionArrowBlock(AcDbDatabase* database, const std::wstring& name)
{
    if (database == nullptr || name.empty())
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId blockId;
    if (table->getAt(name.c_str(), blockId) == Acad::eOk)
        return blockId;
    const StandardArrow arrow = standardArrow(name);
    if (arrow == StandardArrow::kUnknown || table->upgradeOpen() != Acad::eOk)
        return AcDbObjectId::kNull;
    auto block = std::make_unique<AcDbBlockTableRecord>();
    if (block->setName(name.c_str()) != Acad::eOk || table->add(blockId, block.get()) != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbBlockTableRecord* added = block.release();
    if (arrow == StandardArrow::kOblique)
        appendShape(added, new AcDbLine(AcGePoint3d(-0.5, -0.5, 0.0), AcGePoint3d(0.5, 0.5, 0.0)));
    else if (arrow == StandardArrow::kSmall)
        appendShape(added, new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, kSmallDotRadius));
    added->close();
    return blockId;
}
