#include "db/AcDbDimension.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbExtents.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSolid.h"
#include "db/BlockEntities.h"
#include "db/DimensionArrows.h"
#include "db/DimensionLayout.h"
#include "db/DimensionText.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "db/FiledFields.h"
#include "db/MTextLayout.h"
#include "db/SymbolName.h"
#include "db/resbuf.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDimension, AcDbEntity, nullptr, L"DIMENSION")

namespace {
constexpr Adesk::UInt16 kDimensionVersion = 1;
// Grips after the three defining points.
constexpr int kTextGrip = 3;
// The closed filled arrowhead is a third as wide as it is long.
constexpr double kArrowWidthRatio = 1.0 / 3.0;
// The anonymous block name prefix of dimension blocks.
constexpr const ACHAR* kDimensionBlockName = L"*D";
// Arrowheads drawn as ticks let the dimension line run on past the extension lines.
constexpr const ACHAR* kTickArrow = L"_Oblique";

const DimensionVariables& templateVariables()
{
    static const DimensionVariables defaults(DimStyleDefaults::kMetricIso25);
    return defaults;
}

AcGePoint2d to2d(const AcGePoint3d& p) { return {p.x, p.y}; }
} // namespace

struct AcDbDimension::Placement {
    DimensionLayout layout;
    AcGeMatrix3d toWorld;
    double elevation = 0.0;
    double scale = 1.0;
    std::wstring text;
    bool textAbove = true;
    double measurement = 0.0;

    AcGePoint3d world(const AcGePoint2d& p) const { return toWorld * AcGePoint3d(p.x, p.y, elevation); }
    AcGeVector3d world(const AcGeVector2d& v) const { return toWorld * AcGeVector3d(v.x, v.y, 0.0); }
};

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() = default;

AcDbObjectId AcDbDimension::dimensionStyle() const
{
    assertReadEnabled();
    return style_;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style)
{
    assertWriteEnabled();
    style_ = style;
    changed();
    return Acad::eOk;
}

ACHAR* AcDbDimension::dimensionText() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(text_.c_str(), copy);
    return copy;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    text_ = text;
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::textPosition() const
{
    assertReadEnabled();
    if (userTextPosition_)
        return textPosition_;
    const Placement placed = placement();
    return placed.world(placed.layout.textPosition);
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    textPosition_ = position;
    userTextPosition_ = true;
    changed();
    return Acad::eOk;
}

AcGeVector3d AcDbDimension::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    changed();
    return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimBlockId() const
{
    assertReadEnabled();
    return block_;
}

Acad::ErrorStatus AcDbDimension::measurement(double& value)
{
    assertReadEnabled();
    value = placement().measurement;
    return Acad::eOk;
}

AcDbObjectId AcDbDimension::effectiveStyle() const
{
    if (!style_.isNull() || database() == nullptr)
        return style_;
    return database()->dimstyle();
}

const DimValue& AcDbDimension::dimVar(DimVar var) const
{
    assertReadEnabled();
    if (const DimValue* own = overrides_.find(var))
        return *own;
    DimValue& answer = answered_[static_cast<size_t>(var)];
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(effectiveStyle(), AcDb::kForRead);
    answer = style.openStatus() == Acad::eOk ? style->dimVar(var) : *templateVariables().find(var);
    return answer;
}

Acad::ErrorStatus AcDbDimension::setDimVar(DimVar var, DimValue value)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = overrides_.set(var, std::move(value));
    if (status == Acad::eOk)
        changed();
    return status;
}

void AcDbDimension::changed()
{
    AcDbDatabase* db = database();
    if (db != nullptr && !isUndoing() && !db->isReadingDrawing())
        recomputeDimBlock();
}

AcDbDimension::Placement AcDbDimension::placement() const
{
    const LinearDefinition definition = linearDefinition();
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal_);
    Placement placed;
    placed.toWorld = AcGeMatrix3d::planeToWorld(normal_);
    const AcGePoint3d line = toPlane * definition.dimLinePoint;
    placed.elevation = line.z;
    placed.scale = dimscale() > 0.0 ? dimscale() : 1.0;
    placed.textAbove = dimtad() != 0;

    DimensionLayoutInput input;
    input.xLine1Point = to2d(toPlane * definition.xLine1Point);
    input.xLine2Point = to2d(toPlane * definition.xLine2Point);
    input.dimLinePoint = to2d(line);
    input.rotation = definition.rotation;
    input.extensionOffset = dimexo() * placed.scale;
    input.extensionBeyond = dimexe() * placed.scale;
    input.lineExtension = isSameSymbolName(dimblkName(), kTickArrow) ? dimdle() * placed.scale : 0.0;
    input.textGap = dimgap() * placed.scale;
    input.textAbove = placed.textAbove;
    if (userTextPosition_)
        input.textPosition = to2d(toPlane * textPosition_);

    const AcGeVector2d along(std::cos(definition.rotation), std::sin(definition.rotation));
    placed.measurement = std::fabs((input.xLine2Point - input.xLine1Point).dotProduct(along)) * dimlfac();
    DimensionTextFormat format;
    format.decimals = dimdec();
    format.rounding = dimrnd();
    format.decimalSeparator = dimdsep();
    format.zeroSuppression = dimzin();
    format.post = dimpost();
    format.alternateUnits = dimalt();
    format.alternateFactor = dimaltf();
    format.alternatePost = dimapost();
    placed.text = dimensionShownText(text_, formatDimensionValue(placed.measurement, format));
    input.textWidth = MTextLayout(placed.text, dimtxt() * placed.scale, 0.0).width();
    placed.layout = layoutLinearDimension(input);
    return placed;
}

std::vector<std::unique_ptr<AcDbEntity>> AcDbDimension::buildEntities() const
{
    const Placement placed = placement();
    const DimensionLayout& layout = placed.layout;
    AcDbDatabase* db = database();
    std::vector<std::unique_ptr<AcDbEntity>> entities;
    // Dimension parts lie on layer 0 so that they show on the dimension's layer.
    auto add = [&](AcDbEntity* entity, const AcCmColor& color) {
        if (db != nullptr) {
            entity->setDatabaseDefaults(db);
            entity->setLayer(db->layerZero());
        }
        entity->setColor(color);
        entities.emplace_back(entity);
    };
    auto addLine = [&](const DimensionSegment& segment, const AcCmColor& color) {
        auto* line = new AcDbLine(placed.world(segment.start), placed.world(segment.end));
        line->setNormal(normal_);
        add(line, color);
    };
    addLine(layout.extensionLine1, dimclre());
    addLine(layout.extensionLine2, dimclre());
    for (const DimensionSegment& piece : layout.dimensionLine)
        addLine(piece, dimclrd());

    const double arrowSize = dimasz() * placed.scale;
    const AcDbObjectId arrowBlock = dimensionArrowBlock(db, dimblkName());
    const std::pair<AcGePoint2d, AcGeVector2d> arrows[] = {{layout.foot1, layout.arrowDirection1},
                                                           {layout.foot2, layout.arrowDirection2}};
    for (const auto& [tip, direction] : arrows) {
        if (!arrowBlock.isNull()) {
            auto* reference = new AcDbBlockReference(placed.world(tip), arrowBlock);
            reference->setNormal(normal_);
            reference->setScaleFactors(AcGeScale3d(arrowSize));
            reference->setRotation(std::atan2(direction.y, direction.x));
            add(reference, dimclrd());
        }
        else if (arrowSize > 0.0) {
            const AcGePoint2d base = tip - direction * arrowSize;
            const AcGeVector2d side = direction.perpVector() * (0.5 * kArrowWidthRatio * arrowSize);
            auto* solid = new AcDbSolid(placed.world(tip), placed.world(base + side), placed.world(base - side));
            solid->setNormal(normal_);
            add(solid, dimclrd());
        }
    }

    if (!placed.text.empty()) {
        auto* text = new AcDbMText();
        text->setNormal(normal_);
        text->setContents(placed.text.c_str());
        text->setLocation(placed.world(layout.textPosition));
        text->setTextHeight(dimtxt() * placed.scale);
        text->setAttachment(placed.textAbove ? AcDbMText::kBottomCenter : AcDbMText::kMiddleCenter);
        text->setRotation(layout.textRotation);
        text->setTextStyle(dimtxsty());
        add(text, dimclrt());
    }
    return entities;
}

Acad::ErrorStatus AcDbDimension::recomputeDimBlock(bool)
{
    AcDbDatabase* db = database();
    if (db == nullptr)
        return Acad::eNoDatabase;
    assertWriteEnabled();
    if (block_.isNull() || block_.isErased()) {
        AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
        if (table.openStatus() != Acad::eOk)
            return table.openStatus();
        auto* block = new AcDbBlockTableRecord();
        block->setName(kDimensionBlockName);
        AcDbObjectId blockId;
        Acad::ErrorStatus status = table->add(blockId, block);
        if (status != Acad::eOk) {
            delete block;
            return status;
        }
        block->close();
        block_ = blockId;
    }
    return replaceBlockEntities(buildEntities());
}

Acad::ErrorStatus AcDbDimension::replaceBlockEntities(std::vector<std::unique_ptr<AcDbEntity>> entities)
{
    forEachBlockEntity(block_, AcDb::kForWrite, [](AcDbEntity* old) { old->erase(); });
    AcDbObjectPointer<AcDbBlockTableRecord> block(block_, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return block.openStatus();
    for (std::unique_ptr<AcDbEntity>& entity : entities) {
        if (block->appendAcDbEntity(entity.get()) != Acad::eOk)
            continue;
        entity.release()->close();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kDimensionVersion, version);
    if (status != Acad::eOk)
        return status;
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    readFiledText(filer, text_);
    filer->readPoint3d(&textPosition_);
    Adesk::Boolean userTextPosition = false;
    filer->readBool(&userTextPosition);
    filer->readVector3d(&normal_);
    AcDbHardPointerId block;
    filer->readHardPointerId(&block);
    DimensionVariables overrides;
    status = overrides.dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    style_ = style;
    userTextPosition_ = userTextPosition;
    block_ = block;
    overrides_ = overrides;
    if (normal_.isZeroLength())
        normal_ = AcGeVector3d::kZAxis;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kDimensionVersion);
    if (status != Acad::eOk)
        return status;
    filer->writeHardPointerId(style_);
    filer->writeString(text_.c_str());
    filer->writePoint3d(textPosition_);
    filer->writeBool(userTextPosition_);
    filer->writeVector3d(normal_);
    filer->writeHardPointerId(block_);
    overrides_.dwgOutFields(filer);
    return filer->filerStatus();
}

Adesk::Boolean AcDbDimension::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    // Outside a database (a drag copy) the dimension draws what its block would hold.
    if (!forEachBlockEntity(block_, AcDb::kForRead, [&](AcDbEntity* entity) { geometry.draw(entity); }))
        for (const std::unique_ptr<AcDbEntity>& entity : buildEntities())
            geometry.draw(entity.get());
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform)
{
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    transformDefiningPoints(xform, plane.normal);
    textPosition_.transformBy(xform);
    normal_ = plane.normal;
    changed();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    const bool hasBlock = forEachBlockEntity(block_, AcDb::kForRead, [&](AcDbEntity* entity) {
        if (AcDbEntity* copy = AcDbEntity::cast(entity->clone()))
            entitySet.append(copy);
    });
    if (!hasBlock)
        for (std::unique_ptr<AcDbEntity>& entity : buildEntities())
            entitySet.append(entity.release());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const
{
    AcDbVoidPtrArray pieces;
    subExplode(pieces);
    for (void* piece : pieces) {
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        AcDbExtents box;
        if (entity->getGeomExtents(box) == Acad::eOk)
            extents.addExt(box);
    }
    return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    const LinearDefinition definition = linearDefinition();
    gripPoints.append(definition.xLine1Point);
    gripPoints.append(definition.xLine2Point);
    gripPoints.append(definition.dimLinePoint);
    gripPoints.append(textPosition());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.contains(kTextGrip)) {
        textPosition_ = textPosition() + offset;
        userTextPosition_ = true;
    }
    moveDefiningPoints(indices, offset);
    changed();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const
{
    AcDbVoidPtrArray pieces;
    if (subExplode(pieces) != Acad::eOk)
        return Acad::eOk;
    for (void* piece : pieces) {
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        entity->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subClose()
{
    AcDbDatabase* db = database();
    if (db != nullptr && isWriteEnabled() && !isErased() && (block_.isNull() || block_.isErased()) && !isUndoing() &&
        !db->isReadingDrawing())
        recomputeDimBlock();
    return AcDbEntity::subClose();
}

Acad::ErrorStatus AcDbDimension::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const
{
    Acad::ErrorStatus status = AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    if (AcDbDimension* copy = AcDbDimension::cast(clone); status == Acad::eOk && copy != nullptr)
        copy->block_ = AcDbObjectId::kNull;
    return status;
}
