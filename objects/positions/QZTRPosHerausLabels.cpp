// The bar shape's work through its segment labels: the totals and variable lengths they define,
// the schedule texts, and keeping the labels on the shape.
#include "QZTRPosHeraus.h"

#include "BendingData.h"
#include "BendingScheduleText.h"
#include "CentimetreLengths.h"
#include "ObjectsService.h"
#include "PieceCounts.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaufmeter.h"
#include "SegmentLengthTypes.h"
#include "SegmentResize.h"
#include "ServiceBendingRadius.h"

#include "ModelSpace.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// Service numbers of the segment texts' layer and text style.
constexpr int kSegmentTextLayer = 16;
constexpr int kSegmentTextStyle = 5;
constexpr Adesk::UInt16 kColourByLayer = 256;

// Opening and closing a label for write with an unchanged layer makes it redraw.
void markModified(AcDbObjectId labelId)
{
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() == Acad::eOk)
        label->setLayer(label->layerId());
}

// The lengths of a variable segment label per variant: per bundle group, or per bar.
AcGeDoubleArray variantLengths(const QZTRPosLaenge& label, const AcArray<int>& steps, bool bundles)
{
    return bundles ? label.getBundleLengths(steps) : label.getSingleLengths(steps.length());
}

struct VariableSegment {
    int index;
    AcGeDoubleArray lengths;
};

// The bar's variable segments with their lengths per variant: per bar, or per bundle group where
// the shape is cut in bundles, as its variant lengths are. The hooks keep their lengths.
std::vector<VariableSegment> variableSegments(const QZTRPosHeraus& shape)
{
    const AcArray<int> steps = shape.getDeltaPieces();
    const bool bundles = shape.hasBundle();
    const AcDbObjectIdArray ids = shape.getPosLaengeIds();
    constexpr int kFirstBarSegment = 2;
    std::vector<VariableSegment> segments;
    for (int position = kFirstBarSegment; position <= ids.length() - 3; ++position) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[position], AcDb::kForRead);
        if (label.openStatus() == Acad::eOk && label->isDelta())
            segments.push_back({position, variantLengths(*label, steps, bundles)});
    }
    return segments;
}

} // namespace

bool QZTRPosHeraus::hasLaengeOnIndex(int index) const
{
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() == Acad::eOk && label->index() == index)
            return true;
    }
    return false;
}

int QZTRPosHeraus::getSideAtIndex(int k) const
{
    AcDbObjectPointer<QZTRPosLaenge> label(getPosLaengeIdAt(k), AcDb::kForRead);
    return label.openStatus() == Acad::eOk ? label->textSide() : 0;
}

void QZTRPosHeraus::flipTextSide(AcDbObjectId labelId)
{
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (label.openStatus() == Acad::eOk)
        label->setTextSide(label->textSide() == 0 ? 1 : 0);
}

Acad::ErrorStatus QZTRPosHeraus::createPosLaengen()
{
    assertWriteEnabled();
    const int segments = static_cast<int>(numVerts()) - 1;
    for (int index = 0; index < segments; ++index) {
        const AcDbObjectId labelId = newPosLaenge(index);
        if (labelId.isNull())
            return Acad::eNotInDatabase;
        addPosLaenge(labelId);
    }
    return Acad::eOk;
}

AcDbObjectId QZTRPosHeraus::newPosLaenge(int index)
{
    assertWriteEnabled();
    if (objectId().isNull())
        return AcDbObjectId::kNull;
    KOBAR_ArxService* service = objectsService();
    auto* label = new QZTRPosLaenge();
    label->setIndex(static_cast<Adesk::Int16>(index));
    label->setTextSide(static_cast<Adesk::Int16>(getSideOnIndex(index)));
    label->setPosHeraus(objectId());
    label->calculatePosition(*this);
    label->setColorIndex(kColourByLayer);
    if (service != nullptr) {
        label->setLayer(service->getLayerId(kSegmentTextLayer));
        label->setStyleLaenge(service->getStyleId(kSegmentTextStyle));
    }
    AcDbObjectId labelId;
    if (!appendToModelSpace(labelId, label, true)) {
        delete label;
        return AcDbObjectId::kNull;
    }
    return labelId;
}

void QZTRPosHeraus::calculatePosLaenge() const
{
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk)
            label->calculatePosition(*this);
    }
}

void QZTRPosHeraus::transformPosLaenge(const AcGeMatrix3d& xform)
{
    if (objectId().isNull()) {
        // The host may transform its drag copy step by step: the copies follow every step.
        if (previewPosLaengen_.empty())
            copyPosLaengenForPreview();
        for (const std::unique_ptr<QZTRPosLaenge>& label : previewPosLaengen_)
            transformLabel(*label, xform);
        return;
    }
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() == Acad::eOk)
            transformLabel(*label.object(), xform);
    }
}

void QZTRPosHeraus::copyPosLaengenForPreview()
{
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        auto copy = std::make_unique<QZTRPosLaenge>();
        copy->copyFrom(label.object());
        copy->setShapeInMemory(this);
        previewPosLaengen_.push_back(std::move(copy));
    }
}

void QZTRPosHeraus::transformLabel(QZTRPosLaenge& label, const AcGeMatrix3d& xform) const
{
    label.setBasePoint(label.basePoint().transformBy(xform));
    // A mirrored straight segment has its inside where its outside was; an arc's text and the
    // circle's overlap keep their side.
    if (isMirrorMatrix(xform) && getRadiusOnIndex(label.index()) == 0 && label.lenType() != kLenTypeCircleOverlap)
        label.setTextSide(label.textSide() == 0 ? 1 : 0);
    // Its place on the moved shape is the one reading the drawing gives it.
    label.calculatePosition(*this);
}

void QZTRPosHeraus::updateDeltaLaenge()
{
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        bool variable = false;
        {
            AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
            variable = label.openStatus() == Acad::eOk && label->isDelta();
        }
        if (variable)
            markModified(ids[k]);
    }
}

void QZTRPosHeraus::updateLfmLaenge()
{
    constexpr int kRunningMeterSegment = 2;
    if (getPosLaengeIdsCount() > kRunningMeterSegment)
        markModified(getPosLaengeIdAt(kRunningMeterSegment));
}

void QZTRPosHeraus::drawPreviewPosLaengen(AcGiWorldDraw* worldDraw) const
{
    for (const std::unique_ptr<QZTRPosLaenge>& label : previewPosLaengen_)
        label->worldDraw(worldDraw);
}

std::vector<SegmentLengthEntry> QZTRPosHeraus::segmentLengthEntries() const
{
    std::vector<SegmentLengthEntry> entries;
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        SegmentLengthEntry entry;
        entry.lenType = label->lenType();
        entry.startLength = label->startLength();
        entry.endLength = label->endLength();
        // A label's place in the list is its segment.
        if (entry.lenType == kLenTypeFixed)
            entry.segmentLength = getLengthOnIndex(k);
        else if (entry.lenType == kLenTypeCircleEntry)
            entry.segmentLength = getLengthOnIndex(kCircleEntrySegment);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<int> QZTRPosHeraus::runningMeterLength() const
{
    AcDbObjectPointer<QZTRPosLaufmeter> run(laufMeter(), AcDb::kForRead);
    if (run.openStatus() != Acad::eOk)
        return std::nullopt;
    return run->calculateLaufmeter();
}

int QZTRPosHeraus::getLength() const
{
    std::optional<AcArray<int>> bundles;
    if (hasBundle())
        bundles = getBundleArray();
    return barTotalLength(segmentLengthEntries(), bundles, runningMeterLength());
}

int QZTRPosHeraus::getStartLength() const
{
    return barStartLength(segmentLengthEntries(), runningMeterLength());
}

int QZTRPosHeraus::getEndLength() const
{
    return barEndLength(segmentLengthEntries(), runningMeterLength());
}

int QZTRPosHeraus::getTotalDelta() const
{
    return barTotalDelta(segmentLengthEntries());
}

int QZTRPosHeraus::getCountDelta() const
{
    int count = 0;
    for (const SegmentLengthEntry& entry : segmentLengthEntries())
        if (isVariableLenType(entry.lenType))
            ++count;
    return count;
}

bool QZTRPosHeraus::hasDelta() const
{
    return getCountDelta() > 0;
}

bool QZTRPosHeraus::hasBundle() const
{
    return !getBundleId().isNull();
}

AcDbObjectId QZTRPosHeraus::getBundleId() const
{
    AcDbObjectId bundleId;
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() == Acad::eOk && label->isDelta() && label->isBundle() != 0)
            bundleId = ids[k];
    }
    return bundleId;
}

AcArray<int> QZTRPosHeraus::getBundleArray() const
{
    const int pieces = getPieces();
    if (pieces == 0)
        return {};
    AcDbObjectPointer<QZTRPosLaenge> bundle(getBundleId(), AcDb::kForRead);
    if (bundle.openStatus() != Acad::eOk)
        return {};
    return bundle->getBundleArray(pieces);
}

AcArray<int> QZTRPosHeraus::getDeltaPieces() const
{
    if (hasBundle())
        return getBundleArray();
    // The pieces are counted once: each count reads every label of the position.
    const int pieces = getPieces();
    AcArray<int> steps;
    for (int bar = 0; bar < pieces; ++bar)
        steps.append(1);
    return steps;
}

AcDbObjectIdArray QZTRPosHeraus::getDetaLengthIds(int& fixedSum) const
{
    fixedSum = 0;
    AcDbObjectIdArray variableIds;
    const AcDbObjectIdArray ids = getPosLaengeIds();
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        if (label->isDelta())
            variableIds.append(ids[k]);
        else
            fixedSum = addLengths(fixedSum, getLengthOnIndex(k));
    }
    return variableIds;
}

AcGeDoubleArray QZTRPosHeraus::getDeltaLengths() const
{
    const AcArray<int> steps = getDeltaPieces();
    const bool bundles = hasBundle();
    int fixedSum = 0;
    const AcDbObjectIdArray ids = getDetaLengthIds(fixedSum);
    std::vector<AcGeDoubleArray> variableLengths;
    for (int k = 0; k < ids.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[k], AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        variableLengths.push_back(variantLengths(*label, steps, bundles));
    }
    return variableBarLengths(fixedSum, variableLengths, steps.length());
}

CString QZTRPosHeraus::getDeltaString(int k) const
{
    const AcDbObjectIdArray ids = getPosLaengeIds();
    int variablesBefore = 0;
    for (int position = 0; position < k && position < ids.length(); ++position) {
        AcDbObjectPointer<QZTRPosLaenge> label(ids[position], AcDb::kForRead);
        if (label.openStatus() == Acad::eOk && label->isDelta())
            ++variablesBefore;
    }
    return variableSegmentLetter(variablesBefore);
}

AcDbPolyline* QZTRPosHeraus::getDeltaPoly(int n) const
{
    assertReadEnabled();
    std::unique_ptr<AcDbPolyline> bar(AcDbPolyline::cast(clone()));
    if (bar == nullptr)
        return nullptr;
    const int unit = shapeValues().unit;
    for (const VariableSegment& segment : variableSegments(*this))
        if (n >= 0 && n < segment.lengths.length())
            resizeSegment(*bar, segment.index, segment.lengths[n], unit);
    return bar.release();
}

void QZTRPosHeraus::getAbsGeomDataOfVariants(AcArray<AcGeDoubleArray>& values, AcArray<AcGeDoubleArray>& angles,
                                             AcArray<AcDbIntArray>& arcFlags) const
{
    assertReadEnabled();
    const std::vector<VariableSegment> segments = variableSegments(*this);
    std::unique_ptr<AcDbPolyline> bar(AcDbPolyline::cast(clone()));
    if (segments.empty() || bar == nullptr)
        return;
    // Each variant starts from the shape as drawn, so that no variant inherits another's rounding.
    std::vector<std::pair<AcGePoint2d, double>> drawn;
    for (unsigned int i = 0; i < bar->numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        bar->getPointAt(i, point);
        bar->getBulgeAt(i, bulge);
        drawn.emplace_back(point, bulge);
    }
    const BarShapeValues shape = shapeValues();
    const BendingRadiusLookup bendingRadius = serviceBendingRadius();
    for (int n = 0; n < segments.front().lengths.length(); ++n) {
        for (unsigned int i = 0; i < drawn.size(); ++i) {
            bar->setPointAt(i, drawn[i].first);
            bar->setBulgeAt(i, drawn[i].second);
        }
        for (const VariableSegment& segment : segments)
            if (n < segment.lengths.length())
                resizeSegment(*bar, segment.index, segment.lengths[n], shape.unit);
        BendingElements elements;
        appendBendingElements(*bar, shape, bendingRadius, elements);
        values.append(elements.values);
        angles.append(elements.angles);
        arcFlags.append(elements.arcFlags);
    }
}

int QZTRPosHeraus::getPieces() const
{
    int pieces = 0;
    const AcArray<int> uses = getSinglePieces();
    for (int i = 0; i < uses.length(); ++i)
        pieces = addPieces(pieces, uses[i]);
    return pieces;
}

void QZTRPosHeraus::calculateLfmLaenge()
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    {
        AcDbObjectPointer<QZTRPosLaufmeter> run(laufMeter(), AcDb::kForWrite);
        if (run.openStatus() != Acad::eOk)
            return;
        const int lap = service->getAnchorageLength(service->getStrData(L"dwgConcrete"),
                                                    service->getStrData(L"dwgSteel"), diameter(), 1.0, 1.0);
        run->setLfmStoss(static_cast<Adesk::UInt32>(std::max(lap, 0)));
    }
    updateLfmLaenge();
}

CString QZTRPosHeraus::getBiegeTextAt(int k) const
{
    // A segment without label (a shape whose labels are not made yet) has no text.
    if (k < 0 || k >= getPosLaengeIdsCount())
        return CString();
    AcDbObjectPointer<QZTRPosLaenge> label(getPosLaengeIdAt(k), AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return CString();
    ScheduleSegment segment;
    segment.lenType = label->lenType();
    segment.startLength = label->startLength();
    if (isVariableLenType(segment.lenType))
        segment.letter = getDeltaString(k);
    segment.length = getLengthOnIndex(k);
    segment.radius = getRadiusOnIndex(k);
    ScheduleRunningMeter runningMeter;
    if (segment.length == kRunningMeterLength) {
        AcDbObjectPointer<QZTRPosLaufmeter> run(laufMeter(), AcDb::kForRead);
        if (run.openStatus() == Acad::eOk) {
            runningMeter.run = run->calculateLaufmeter();
            runningMeter.base = static_cast<int>(run->lfmBasis());
        }
        if (KOBAR_ArxService* service = objectsService()) {
            runningMeter.runWord = service->getTranslation(L"Lfm", true);
            runningMeter.baseWord = service->getTranslation(L"Basislänge", true);
        }
    }
    return bendingScheduleText(segment, runningMeter);
}
