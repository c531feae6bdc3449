// MAKEPOLYLINE: the selected lines, arcs and polylines joined end to end into polylines, as many
// as they make, within the joining tolerance; a polyline that ends where it starts is closed.
#include "ConnectedSegments.h"
#include "FormworkCommands.h"
#include "FormworkTexts.h"

#include "QZTRSegmentChain.h"

#include "CommandInput.h"
#include "EraseObject.h"
#include "FlatSegments.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/resbuf.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"

namespace {

constexpr int kToleranceNote = 82;
constexpr int kSelectPrompt = 83;
constexpr int kTolerancePrompt = 85;
constexpr int kToleranceTooLargeNote = 86;
constexpr const wchar_t* kFuzzKeyword = L"Fuzz";
constexpr const wchar_t* kFuzzValue = L"fuzzyValue";
constexpr const wchar_t* kMaxFuzzy = L"maxFuzzy";
constexpr int kToleranceDecimals = 2;

// The service of the command whose selection the keyword callback serves.
KOBAR_ArxService* selectingService = nullptr;

CString toleranceText(double value)
{
    return doubleToString(value, kToleranceDecimals, 0);
}

void printWithValue(KOBAR_ArxService& service, int number, double value)
{
    acutPrintf(L"%s", (L"\n" + withArgument(service.getCommandText(kFormworkTextGroup, number), toleranceText(value)))
                          .GetString());
}

// The keyword at "Select objects:": a new tolerance, from 0 up to the installation's limit; the
// selection then goes on.
resbuf* askFuzzDistance(const ACHAR*)
{
    KOBAR_ArxService& service = *selectingService;
    const CString prompt = L"\n" + withArgument(service.getCommandText(kFormworkTextGroup, kTolerancePrompt),
                                             toleranceText(service.getDblData(kFuzzValue)));
    for (;;) {
        acedInitGet(RSG_NONEG, nullptr);
        double value = 0.0;
        if (acedGetReal(prompt, &value) != RTNORM)
            return nullptr;
        const double limit = service.getDblData(kMaxFuzzy);
        if (value <= limit) {
            service.setData(kFuzzValue, value, kToleranceDecimals);
            return nullptr;
        }
        printWithValue(service, kToleranceTooLargeNote, limit);
    }
}

std::optional<AcDbObjectIdArray> selectCurves(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, kSelectPrompt, {kFuzzKeyword});
    acutPrintf(L"%s", (L"\n" + prompt.text).GetString());
    SelectionKeywordCallback previous = nullptr;
    acedSSGetKwordCallbackPtr(&previous);
    selectingService = &service;
    acedSSSetKwordCallbackPtr(askFuzzDistance);
    acedInitGet(0, prompt.keywordList);
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0);
    ads_name set;
    const int status = acedSSGet(L":K", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    acedSSSetKwordCallbackPtr(previous);
    selectingService = nullptr;
    if (status != RTNORM)
        return std::nullopt;
    return takeSelection(set);
}

// A polyline whose last vertex lies on its first is closed instead.
void closeWhereItEnds(AcDbObjectId polylineId)
{
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk || polyline->numVerts() < 3)
        return;
    AcGePoint3d first;
    AcGePoint3d last;
    const unsigned int lastIndex = polyline->numVerts() - 1;
    if (polyline->getPointAt(0, first) != Acad::eOk || polyline->getPointAt(lastIndex, last) != Acad::eOk ||
        !isEqualPoint(first, last))
        return;
    polyline->removeVertexAt(lastIndex);
    polyline->setClosed(true);
}

// The polylines of one group of segments, one after another, each of the segments that connect to
// the first of those left. A segment that connects to none stays as it is and is set aside; a
// polyline that cannot be made ends the work.
void joinGroup(const AcDbObjectIdArray& segments, double tolerance)
{
    QZTRSegmentChain chain;
    chain.setInputIds(segments);
    chain.setTolerance(tolerance);
    for (int left = segments.length(); left > 1;) {
        AcDbObjectId polylineId;
        if (chain.createNextPolyline(polylineId) != Acad::eOk || polylineId.isNull())
            return;
        const AcDbObjectIdArray& joined = chain.joinedIds();
        if (joined.length() < 2) {
            eraseObject(polylineId);
        } else {
            for (const AcDbObjectId& id : joined)
                eraseObject(id);
            closeWhereItEnds(polylineId);
        }
        left -= joined.length();
    }
}

} // namespace

void makePolylineCommand(KOBAR_ArxService& service)
{
    printWithValue(service, kToleranceNote, service.getDblData(kFuzzValue));
    const std::optional<AcDbObjectIdArray> selected = selectCurves(service);
    if (!selected)
        return;
    const double tolerance = service.getDblData(kFuzzValue);
    for (const AcDbObjectIdArray& segments : connectedSegments(flatSegmentsOf(*selected), tolerance))
        joinGroup(segments, tolerance);
}
