/*
 * Connects the drawing of a layout to its consumers: a list of primitives, an SVG stream or an SVG
 * file. The file function renders to memory through the stream function and touches the disk only
 * once that has succeeded. Both renderings use a cache for the screen, so entities on layers that
 * are not plottable are included.
 */
#include "db/LayoutSvgRender.h"

#include "db/AcDbDatabase.h"
#include "db/LayoutDrawing.h"
#include "gi/SvgWriter.h"
#include "win/AtomicFile.h"

#include <sstream>

std::vector<RecordedPrimitive> recordBlockPrimitives(AcDbDatabase* database, AcDbObjectId blockId,
                                                     const AcGeMatrix3d& transform)
{
    if (database == nullptr)
        return {};
    LayerStyleCache layers(PictureKind::kScreen);
    std::vector<RecordedPrimitive> primitives;
    drawShownEntities(database, blockId, transform, layers,
                      [&](const RecordedPrimitive& primitive) { primitives.push_back(primitive); });
    return primitives;
}

Acad::ErrorStatus renderLayoutToSvg(AcDbDatabase* database, const ACHAR* layoutName, std::ostream& out)
{
    if (database == nullptr)
        return Acad::eNoDatabase;
    bool isModel = false;
    const AcDbObjectId blockId = layoutBlockNamed(database, layoutName, isModel);
    if (blockId.isNull())
        return Acad::eKeyNotFound;
    LayerStyleCache layers(PictureKind::kScreen);
    // The writer takes its by-layer styles from the same cache that decides what is drawn. It
    // refers to that cache, so the cache must be declared first and outlive it.
    SvgWriter writer([&layers](const AcDbObjectId& layerId) { return layers.style(layerId); });
    drawLayoutPicture(database, blockId, isModel, AcGeMatrix3d::kIdentity, layers,
                      {[&writer](std::vector<AcGePoint2d> boundary) { writer.beginGroup(std::move(boundary)); },
                       [&writer](const RecordedPrimitive& primitive) { writer.add(primitive); }});
    // The document is asked for only after all groups are in.
    out << writer.document();
    return out.good() ? Acad::eOk : Acad::eFileAccessErr;
}

Acad::ErrorStatus writeLayoutSvgFile(AcDbDatabase* database, const ACHAR* layoutName, const std::filesystem::path& file,
                                     std::wstring& problem)
{
    std::ostringstream svg;
    // A stream keeps a shortage to itself as a bad state; memory running short is no failed write.
    svg.exceptions(std::ios::badbit);
    // When drawing fails, no file is written and problem keeps the caller's text.
    const Acad::ErrorStatus drawn = renderLayoutToSvg(database, layoutName, svg);
    return drawn != Acad::eOk ? drawn : writeBytesAtomically(file, svg.str(), problem);
}
