// SLOPELINES: the hatching of an embankment between an upper and a lower edge. The edges (curves
// joined piece by piece, or points) and the guide line are drawn as construction curves while the
// command runs; the strokes are tuned live in their dialog and become plain lines on OK. Nothing
// the command built for itself stays in the drawing, whichever way it ends.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "KOBAR_SlopeLinesDlg.h"
#include "SlopeEdges.h"

#include "QZTRSlopeLines.h"

#include "CommandTexts.h"
#include "CommandUndo.h"
#include "DrawOrder.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "rx/SwallowedShortage.h"

namespace {

constexpr int kUpperEdgePrompt = 43;
constexpr int kLowerEdgePrompt = 44;
constexpr int kUpperPointPrompt = 46;
constexpr int kLowerAfterPointPrompt = 47;
constexpr int kLowerPointPrompt = 48;
constexpr int kGuidePrompt = 49;

constexpr const wchar_t* kCopyUpperKeyword = L"Upper";
constexpr const wchar_t* kCopyLowerKeyword = L"Lower";

constexpr int kSlopeLinesLayer = 50;
constexpr int kSlopeLinesColour = 2;
// The radius of a point edge's marker, in paper millimetres.
constexpr double kMarkerRadius = 5.0;

// The construction curves of one run, erased when it ends. A run that places no strokes is taken
// back whole, with what the drawing made for it on the way (the slope layer, a draw-order table);
// short of memory, the command's walk back takes back all of it.
struct ConstructionCurves {
    AcDbObjectId upper;
    AcDbObjectId lower;
    AcDbObjectId guide;
    bool placed = false;

    ConstructionCurves() = default;
    ConstructionCurves(const ConstructionCurves&) = delete;
    ConstructionCurves& operator=(const ConstructionCurves&) = delete;
    ~ConstructionCurves()
    {
        noteShortageOf([this] {
            eraseEntity(upper);
            eraseEntity(lower);
            eraseEntity(guide);
            if (!placed)
                undoLastCommand();
        });
    }
};

struct SlopeSettings {
    int scale = 1;
    int unit = 1;
    double tolerance = 0.0;
    SlopeEdgeLook upper;
    SlopeEdgeLook lower;
    SlopeEdgeLook guide;
};

SlopeSettings readSettings(KOBAR_ArxService& service)
{
    SlopeSettings settings;
    settings.scale = service.getDrawingScale();
    settings.unit = service.getDrawingUnit();
    const double width = service.getDblData(L"slopeLineWidth") / settings.unit;
    settings.tolerance = service.getDblData(L"polyFuzzy") / settings.unit;
    settings.upper = {service.getIntData(L"upperColorIndex"), width, false};
    settings.lower = {service.getIntData(L"lowerColorIndex"), width, false};
    settings.guide = {service.getIntData(L"normalColorIndex"), 0.0, true};
    return settings;
}

// A point edge: its marker circle around the point the user gives; null when the user cancels.
AcDbObjectId pickPointEdge(KOBAR_ArxService& service, int prompt, const SlopeSettings& settings, int colour)
{
    ads_point picked;
    acedInitGet(RSG_NONULL, nullptr);
    if (acedGetPoint(nullptr, service.getCommandText(kFormworkTextGroup, prompt), picked) != RTNORM)
        return AcDbObjectId::kNull;
    const AcGePoint3d centre = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
    auto* marker = new AcDbCircle(centre, AcGeVector3d::kZAxis, kMarkerRadius * settings.scale / settings.unit);
    marker->setColorIndex(static_cast<Adesk::UInt16>(colour));
    AcDbObjectId id;
    if (!appendToModelSpace(id, marker, true)) {
        delete marker;
        return AcDbObjectId::kNull;
    }
    return id;
}

// One edge, joined from curves or given as a point; false when the user ends the command.
bool pickEdge(KOBAR_ArxService& service, int curvePrompt, int pointPrompt, const SlopeSettings& settings,
              const SlopeEdgeLook& look, AcDbObjectId& edge, bool& isCurve)
{
    CString keyword;
    if (pickEdgeCurves(service, curvePrompt, {}, settings.tolerance, look, edge, keyword) == EdgePickEnd::Cancelled)
        return false;
    isCurve = !edge.isNull();
    if (!isCurve)
        edge = pickPointEdge(service, pointPrompt, settings, look.colour);
    return !edge.isNull();
}

// The guide line between two curve edges: joined from curves, or a copy of an edge; false when
// the user ends the command.
bool pickGuide(KOBAR_ArxService& service, const SlopeSettings& settings, ConstructionCurves& curves)
{
    CString keyword;
    const EdgePickEnd end = pickEdgeCurves(service, kGuidePrompt, {kCopyUpperKeyword, kCopyLowerKeyword},
                                           settings.tolerance, settings.guide, curves.guide, keyword);
    if (end == EdgePickEnd::Cancelled)
        return false;
    if (end == EdgePickEnd::Keyword) {
        eraseEntity(curves.guide);
        const bool upper = keyword.CompareNoCase(kCopyUpperKeyword) == 0;
        curves.guide = copyEdge(upper ? curves.upper : curves.lower, settings.guide);
    }
    return true;
}

QZTRSlopeLines* newSlopeLines(KOBAR_ArxService& service, const SlopeSettings& settings,
                              const ConstructionCurves& curves, bool upperIsCurve, bool lowerIsCurve)
{
    auto* slope = new QZTRSlopeLines();
    slope->setLayer(service.getLayerId(kSlopeLinesLayer));
    slope->setColorIndex(kSlopeLinesColour);
    slope->upperEdge = curves.upper;
    slope->upperType = upperIsCurve ? 1 : 0;
    slope->lowerEdge = curves.lower;
    slope->lowerType = lowerIsCurve ? 1 : 0;
    slope->normalLine = curves.guide;
    slope->normalType = 1;
    slope->normDist = service.getDblData(L"slopeNormDist");
    slope->longPercent = static_cast<Adesk::UInt16>(service.getIntData(L"slopeLongPercent"));
    slope->shortPercent = static_cast<Adesk::UInt16>(service.getIntData(L"slopeShortPercent"));
    slope->startPercent = static_cast<Adesk::UInt16>(service.getIntData(L"slopeStartPercent"));
    slope->endPercent = static_cast<Adesk::UInt16>(service.getIntData(L"slopeEndPercent"));
    slope->trimPercent = static_cast<Adesk::UInt16>(service.getIntData(L"slopeTrimPercent"));
    slope->pieces = 2;
    slope->startShort = 0;
    slope->unit = static_cast<Adesk::UInt16>(settings.unit);
    slope->scale = static_cast<Adesk::UInt16>(settings.scale);
    return slope;
}

void drawStrokes(KOBAR_ArxService& service, const QZTRSlopeLines& slope)
{
    const AcDbObjectId layer = service.getLayerId(kSlopeLinesLayer);
    AcDbObjectIdArray strokes;
    for (int i = 0; i < slope.lineStarts.length() && i < slope.lineEnds.length(); ++i) {
        auto* line = new AcDbLine(slope.lineStarts[i], slope.lineEnds[i]);
        line->setLayer(layer);
        AcDbObjectId id;
        if (appendToModelSpace(id, line, true))
            strokes.append(id);
        else
            delete line;
    }
    moveToBottom(strokes);
}

} // namespace

void slopeLinesCommand(KOBAR_ArxService& service)
{
    const SlopeSettings settings = readSettings(service);
    ConstructionCurves curves;
    bool upperIsCurve = false;
    if (!pickEdge(service, kUpperEdgePrompt, kUpperPointPrompt, settings, settings.upper, curves.upper, upperIsCurve))
        return;
    bool lowerIsCurve = false;
    if (!pickEdge(service, upperIsCurve ? kLowerEdgePrompt : kLowerAfterPointPrompt, kLowerPointPrompt, settings,
                  settings.lower, curves.lower, lowerIsCurve))
        return;
    if (upperIsCurve && lowerIsCurve && !pickGuide(service, settings, curves))
        return;

    QZTRSlopeLines* slope = newSlopeLines(service, settings, curves, upperIsCurve, lowerIsCurve);
    slope->extendNormalLine();
    AcDbObjectId slopeId;
    if (!slope->calculateSlopeLines() || !appendToModelSpace(slopeId, slope, true)) {
        delete slope;
        return;
    }
    moveToBottom(slopeId);
    flushGraphics();

    bool placed = false;
    {
        FormworkDialogResources resources;
        KOBAR_SlopeLinesDlg dialog(service, slopeId, nullptr);
        placed = dialog.DoModal() == IDOK;
    }
    if (placed)
        service.saveDwgData();
    curves.placed = placed;
    AcDbObjectPointer<QZTRSlopeLines> done(slopeId, AcDb::kForWrite);
    if (done.openStatus() != Acad::eOk)
        return;
    if (placed)
        drawStrokes(service, *done.object());
    // The dialog may have shortened an edge: the shortened one is the construction curve now.
    curves.upper = done->upperEdge;
    curves.lower = done->lowerEdge;
    curves.guide = done->normalLine;
    done->erase();
}
