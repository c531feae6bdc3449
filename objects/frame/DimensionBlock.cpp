#include "DimensionBlock.h"

#include "DimensionState.h"
#include "DimensionTextFormat.h"
#include "ExactClass.h"

#include "GeometryHelpers.h"
#include "LockedLayers.h"

#include "db/AcDbAlignedDimension.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRotatedDimension.h"
#include "db/BlockEntities.h"
#include "ge/AcGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

// The defining points in the dimension's plane (z 0) and the direction of its dimension line.
struct DimensionGeometry {
    AcGePoint3d xLine1;
    AcGePoint3d xLine2;
    AcGePoint3d dimLine;
    double rotation = 0.0;
};

AcGePoint3d inPlane(const AcGePoint3d& point, const AcGeMatrix3d& toPlane)
{
    AcGePoint3d planar = toPlane * point;
    planar.z = 0.0;
    return planar;
}

bool readGeometry(const AcDbDimension* dimension, DimensionGeometry& geometry)
{
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(dimension->normal());
    if (isExactClass(dimension, L"AcDbRotatedDimension")) {
        const auto* rotated = AcDbRotatedDimension::cast(dimension);
        geometry = {inPlane(rotated->xLine1Point(), toPlane), inPlane(rotated->xLine2Point(), toPlane),
                    inPlane(rotated->dimLinePoint(), toPlane), rotated->rotation()};
        return true;
    }
    if (isExactClass(dimension, L"AcDbAlignedDimension")) {
        const auto* aligned = AcDbAlignedDimension::cast(dimension);
        geometry = {inPlane(aligned->xLine1Point(), toPlane), inPlane(aligned->xLine2Point(), toPlane),
                    inPlane(aligned->dimLinePoint(), toPlane), 0.0};
        geometry.rotation = getAngle(geometry.xLine1, geometry.xLine2);
        return true;
    }
    return false;
}

// Where the extension line from a defining point meets the dimension line.
AcGePoint3d footOnDimensionLine(const DimensionGeometry& geometry, const AcGePoint3d& origin)
{
    const double across = geometry.rotation + kKobarPi / 2.0;
    const AcGeVector3d direction(std::cos(across), std::sin(across), 0.0);
    return origin + direction * (geometry.dimLine - origin).dotProduct(direction);
}

// A line of the host's: one that runs across the dimension line (its direction dotted with the
// dimension line, cut to seven decimals, is zero).
bool isExtensionLine(const AcDbLine* line, const AcGeVector3d& along)
{
    return std::trunc(along.dotProduct(line->endPoint() - line->startPoint()) * 1e7) == 0.0;
}

// The fixed extension line at a point of the dimension line, towards the dimension's defining
// point: from just beyond the dimension line to the fixed length, or, for a defining point nearer
// than the threshold, to the offset before it (never shorter than the part beyond).
AcDbLine* fixedExtensionLine(const AcGePoint3d& at, const AcGePoint3d& origin, double dimensionLineAngle,
                             double threshold, double k)
{
    const DimensionState& state = dimensionState();
    const double distance = getDistance(at, origin);
    const double angle =
        distance <= AcGeContext::gTol.equalPoint() ? dimensionLineAngle + kKobarPi / 2.0 : getAngle(at, origin);
    const double beyond = k * state.extLineExtension;
    const double length =
        distance < threshold ? std::max(beyond, distance - k * state.extLineOffset) : k * state.extLineLength;
    auto* line = new AcDbLine(getPolarPoint(at, angle + kKobarPi, beyond), getPolarPoint(at, angle, length));
    line->setColorIndex(static_cast<Adesk::UInt16>(state.extLineColor));
    line->setLayer(state.layer);
    line->setLinetype(state.linetype.GetString());
    return line;
}

// The host's extension lines go, the arrowheads take the style's colour; the texts, in block order.
AcDbObjectIdArray reworkHostEntities(const AcGeVector3d& along)
{
    const DimensionState& state = dimensionState();
    AcDbObjectIdArray texts;
    forEachBlockEntity(
        state.dimBlock, AcDb::kForWrite,
        [&](AcDbEntity* entity) {
            if (isExactClass(entity, L"AcDbLine")) {
                if (state.keepExtLines == 0 && isExtensionLine(AcDbLine::cast(entity), along))
                    entity->erase();
            } else if (isExactClass(entity, L"AcDbBlockReference") || isExactClass(entity, L"AcDbSolid")) {
                entity->setColorIndex(static_cast<Adesk::UInt16>(state.arrowColor));
            } else if (isExactClass(entity, L"AcDbMText")) {
                texts.append(entity->objectId());
            }
        },
        kFollowOnLockedLayer);
    return texts;
}

void setContents(AcDbObjectId textId, const CString& contents)
{
    AcDbObjectPointer<AcDbMText> text(textId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (text.openStatus() == Acad::eOk)
        text->setContents(contents.GetString());
}

// One text holds both values, two hold one each; any other block is left as it is.
void writeTexts(const AcDbDimension* dimension, const AcDbObjectIdArray& texts)
{
    const DimensionState& state = dimensionState();
    if (state.fixedText)
        return;
    if (texts.length() == 1) {
        setContents(texts[0], dimension->dimalt() ? state.primaryText + state.alternateText : state.primaryText);
    } else if (texts.length() == 2) {
        setContents(texts[0], state.primaryText);
        setContents(texts[1], state.alternateText);
    }
}

} // namespace

void rebuildDimensionBlock(AcDbDimension* dimension)
{
    DimensionGeometry geometry;
    if (!readGeometry(dimension, geometry))
        return;
    // The host keeps the dimension line point where the dimension line meets the second extension
    // line; a point elsewhere on the line is taken there first.
    const AcGePoint3d foot = footOnDimensionLine(geometry, geometry.xLine1);
    const AcGePoint3d end = footOnDimensionLine(geometry, geometry.xLine2);
    const AcGeVector3d along = end - foot;

    DimensionState& state = dimensionState();
    double measured = 0.0;
    dimension->measurement(measured);
    state.measurement = measured / dimension->dimlfac();
    formatDimensionText(dimension);

    const AcDbObjectIdArray texts = reworkHostEntities(along);
    if (state.keepExtLines == 0) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(state.dimBlock, AcDb::kForWrite);
        if (block.openStatus() != Acad::eOk)
            return;
        const double k = dimension->dimscale();
        const double dimensionLineAngle = getAngle(foot, end);
        // The second line's threshold leaves the offset out: the system's dimensions have always
        // been drawn so, and drawings rely on the look.
        AcDbLine* lines[] = {
            fixedExtensionLine(foot, geometry.xLine1, dimensionLineAngle,
                               (state.extLineOffset + state.extLineLength) * k, k),
            fixedExtensionLine(end, geometry.xLine2, dimensionLineAngle, state.extLineLength * k, k),
        };
        for (AcDbLine* line : lines) {
            if (block->appendAcDbEntity(line) == Acad::eOk)
                line->close();
            else
                delete line;
        }
    }
    writeTexts(dimension, texts);
}
