/*
 * Builds labels from the stored settings, edits them in the label dialog and keeps their links in
 * step. createBezVerlegt sets the common defaults, takes directions from a marker or the placement
 * from a source label, and puts free and linked labels into model space itself. Editing first
 * checks that the label and what it marks may be changed, then runs the dialog under a document
 * lock and ends in either updateBezLinks or the undo of the command. The two reactor functions
 * find the link reactor of a bar shape and add or remove one label id.
 */
#include "DescrLabels.h"

#include "KOBAR_DescrDlg.h"
#include "DescrModuleState.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivHerausReact.h"
#include "QZTRMark.h"
#include "QZTRMarkStrich.h"
#include "QZTRPosHerausReact.h"

#include "ChangeableEntities.h"
#include "CommandUndo.h"
#include "DrawOrder.h"
#include "EntityColours.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kLabelLayer = 33;
constexpr int kHighlightColourRow = 1;
// Colour index 256 is AutoCAD's ByLayer: the label shows the colour of the layer it is put on.
constexpr Adesk::UInt16 kByLayer = 256;

struct LabelLayers {
    int ring = 34;
    int number = 35;
    int text = 36;
    int pieces = 37;
    int memo = 38;
    int info = 55;
};

// Numbers that getStyleId turns into text styles; unlike in LabelLayers, the ring and the info
// part have no entry here.
struct LabelStyles {
    int number = 9;
    int text = 10;
    int pieces = 11;
    int memo = 12;
};

void setLayersAndStyles(KOBAR_ArxService& service, QZTRBezVerlegt& label)
{
    const LabelLayers layers;
    const LabelStyles styles;
    label.setLayer(service.getLayerId(kLabelLayer));
    label.setColorIndex(kByLayer);
    label.setLayerRing(service.getLayerId(layers.ring));
    label.setLayerNumber(service.getLayerId(layers.number));
    label.setLayerText(service.getLayerId(layers.text));
    label.setLayerPieces(service.getLayerId(layers.pieces));
    label.setLayerMemo(service.getLayerId(layers.memo));
    label.setLayerInfo(service.getLayerId(layers.info));
    label.setStyleNumber(service.getStyleId(styles.number));
    label.setStyleText(service.getStyleId(styles.text));
    label.setStylePieces(service.getStyleId(styles.pieces));
    label.setStyleMemo(service.getStyleId(styles.memo));
}


// A linked label starts where its source stands and shows what the source shows; it counts with
// the drawing's multiplier when the source labels a distribution.
int copySourcePlacement(KOBAR_ArxService& service, QZTRBezVerlegt& label, const QZTRBezVerlegt& source)
{
    label.setBasePoint(source.basePoint());
    label.setBaseVector(source.baseVector());
    label.setDirectMode(source.directMode());
    label.setOrthoMode(source.orthoMode());
    label.setSideMode(source.sideMode());
    // This is the link from the label to its source. The way back, from source to label, is
    // entered by placeLinkedBez once the user has placed the label.
    label.setBezVerlegt(source.objectId());
    label.setOnlySum(source.onlySum());
    label.setHidePieces(source.hidePieces());
    label.setHideGrid(source.hideGrid());
    const int sourceKind = source.markType();
    // A range test, so it depends on the order of the kind constants: any kind numbered between
    // kSpider and kSpiderSingle counts as a distribution. Other sources give the multiplier 0.
    const bool distributionSource = sourceKind >= QZTRBezVerlegt::kSpider && sourceKind <= QZTRBezVerlegt::kSpiderSingle;
    return distributionSource ? service.getIntData(L"defaultMulti") : 0;
}

struct DirectionKeys {
    const wchar_t* direct;
    const wchar_t* ortho;
};

// The settings a marker label takes its text direction and ortho mode from: by the marker's kind,
// straight or curved.
DirectionKeys directionKeys(int markType, const AcDbEntity* object)
{
    const QZTRMark* marker = QZTRMark::cast(object);
    // A null object or one that is no marker counts as straight, so the linear settings are used
    // for it.
    const bool curved = marker != nullptr && marker->isAusArc();
    switch (markType) {
    case QZTRBezVerlegt::kDash: {
        // A dash is judged by its own segment type, where 0 means the linear settings, and not by
        // the curved flag above.
        const QZTRMarkStrich* dash = QZTRMarkStrich::cast(object);
        return dash != nullptr && dash->getSegmentType() != 0
                   ? DirectionKeys{L"dashRadialDirect", L"dashRadialOrtho"}
                   : DirectionKeys{L"dashLinearDirect", L"dashLinearOrtho"};
    }
    case QZTRBezVerlegt::kSpider:
        return curved ? DirectionKeys{L"spiderRadialDirect", L"spiderRadialOrtho"}
                      : DirectionKeys{L"spiderLinearDirect", L"spiderLinearOrtho"};
    case QZTRBezVerlegt::kComb:
        return curved ? DirectionKeys{L"combRadialDirect", L"combRadialOrtho"}
                      : DirectionKeys{L"combLinearDirect", L"combLinearOrtho"};
    case QZTRBezVerlegt::kLine:
        return curved ? DirectionKeys{L"lineRadialDirect", L"lineRadialOrtho"}
                      : DirectionKeys{L"lineLinearDirect", L"lineLinearOrtho"};
    case QZTRBezVerlegt::kSpiderSingle:
        return {L"spiderSingleDirect", L"spiderSingleOrtho"};
    default:
        // Free and linked labels end here. The null key tells createBezVerlegt to read no setting
        // and leave both values at 0.
        return {nullptr, nullptr};
    }
}

} // namespace

QZTRBezVerlegt* createBezVerlegt(KOBAR_ArxService& service, int markType, const AcDbEntity* object)
{
    // The unique_ptr deletes the label when the append to model space fails. Once the append has
    // worked the database owns the object, so no early return may come between it and the release
    // at the end.
    auto label = std::make_unique<QZTRBezVerlegt>();
    setLayersAndStyles(service, *label);
    label->setOnlySum(0);
    label->setHidePieces(0);
    label->setHideGrid(0);
    label->setMarkType(static_cast<Adesk::UInt16>(markType));
    label->setMemoPos(static_cast<Adesk::UInt16>(service.getIntData(L"remarkPosition")));
    int direct = 0;
    int ortho = 0;
    int multi = 0;
    // For a curved marker of kind kSpider this reads spiderRadialDirect and spiderRadialOrtho; for
    // a straight one spiderLinearDirect and spiderLinearOrtho.
    if (const DirectionKeys keys = directionKeys(markType, object); keys.direct != nullptr) {
        direct = service.getIntData(keys.direct);
        ortho = service.getIntData(keys.ortho);
    }
    if (markType == QZTRBezVerlegt::kFree)
        direct = QZTRBezVerlegt::kHorizontal;
    const QZTRBezVerlegt* source = markType == QZTRBezVerlegt::kLinked ? QZTRBezVerlegt::cast(object) : nullptr;
    if (source != nullptr)
        multi = copySourcePlacement(service, *label, *source);
    if (markType == QZTRBezVerlegt::kFree || markType == QZTRBezVerlegt::kLinked) {
        AcDbObjectId id;
        if (!appendToModelSpace(id, label.get(), false))
            return nullptr;
        // The multiplier stays 0 for a free label; for a linked one it is what copySourcePlacement
        // returned, so defaultMulti when the source labels a distribution.
        FreeBezVerlegtData data;
        data.multi = multi;
        data.drawSpace = service.activeDrawSpaceId();
        label->setFreeBezVerlegt(data);
        label->getDrawSpaceData();
    }
    // A linked label refuses the aligned mode and keeps the one it copied.
    label->setDirectMode(static_cast<Adesk::UInt16>(direct));
    label->setOrthoMode(static_cast<Adesk::UInt16>(ortho));
    label->setSideMode(0);
    return label.release();
}

void updateBezLinks(AcDbObjectId labelId)
{
    // Opening for read fails while the label is still open for write, and the update is then
    // skipped without a message. The placing functions therefore close the label before they call
    // this.
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return;
    label->updateLinked();
    label->updateHeraus();
}

// The shape is the label's first marked id, so addMarkId must have run before this call, and the
// label must no longer be open for write.
Acad::ErrorStatus addBezToShapeReactor(KOBAR_ArxService& service, AcDbObjectId labelId)
{
    // Only the id leaves the inner block; the label is closed again before the reactor is opened
    // for write.
    AcDbObjectId shapeId;
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return label.openStatus();
        shapeId = label->getMarkIdAt(0);
    }
    AcDbObjectPointer<AcDbObject> reactor(service.getPosHerausReactor(shapeId), AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return reactor.openStatus();
    // A shape's reactor is one of two classes with the same add call, so both are tried. A reactor
    // of any other class is reported as eNotThatKindOfClass and stays unchanged.
    if (QZTRPosHerausReact* shapeLinks = QZTRPosHerausReact::cast(reactor.object()))
        return shapeLinks->addBezVerlegt(labelId);
    if (QZTRDivHerausReact* specialLinks = QZTRDivHerausReact::cast(reactor.object()))
        return specialLinks->addBezVerlegt(labelId);
    return Acad::eNotThatKindOfClass;
}

// The shape id comes from the caller and is not read from the label, so the label need not be
// open, nor still name that shape.
Acad::ErrorStatus removeBezFromShapeReactor(KOBAR_ArxService& service, AcDbObjectId labelId, AcDbObjectId shapeId)
{
    AcDbObjectPointer<AcDbObject> reactor(service.getPosHerausReactor(shapeId), AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return reactor.openStatus();
    if (QZTRPosHerausReact* shapeLinks = QZTRPosHerausReact::cast(reactor.object()))
        return shapeLinks->removeBezVerlegt(labelId);
    if (QZTRDivHerausReact* specialLinks = QZTRDivHerausReact::cast(reactor.object()))
        return specialLinks->removeBezVerlegt(labelId);
    return Acad::eNotThatKindOfClass;
}

void editBezVerlegt(KOBAR_ArxService& service, AcDbObjectId labelId, const KOBAR_SteelBars& barMarks)
{
    // The dialog writes into the label and into what it marks.
    AcDbObjectIdArray changed{labelId};
    // The pointer lives only as long as this if statement, so the label is closed again before the
    // dialog runs. If it cannot be opened, the check below covers the label id alone.
    if (AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk)
        changed.append(label->getPosAusIds());
    // A refusal leaves before the highlight, the lock and the dialog, so there is nothing to undo
    // yet.
    if (!canChangeEntities(service, changed))
        return;
    HighlightedEntity highlighted(labelId, service.getColor(kHighlightColourRow));
    bringToFront(labelId);
    INT_PTR result = IDCANCEL;
    {
        AcApDocument* document = acDocManager->curDocument();
        acDocManager->lockDocument(document);
        // Declared before the dialog, so that the module's resources are in force from the
        // dialog's construction until after its destruction.
        DescrDialogResources resources;
        KOBAR_DescrDlg dialog(service, barMarks, nullptr);
        dialog.labelId = labelId;
        result = dialog.DoModal();
        acDocManager->unlockDocument(document);
    }
    // Only IDOK keeps the changes. Any other result, including the -1 that DoModal gives when the
    // dialog cannot be created, goes on to the undo.
    if (result == IDOK) {
        updateBezLinks(labelId);
        return;
    }
    // The undo of the whole command takes the highlight back with every other change.
    highlighted.release();
    undoLastCommand();
}

void editAfterPlacing(KOBAR_ArxService& service, AcDbObjectId labelId)
{
    // A setting of 0 or below leaves the new label as placed. When the dialog does open, its
    // Cancel undoes the running command, which takes the newly placed label away as well.
    if (service.getIntData(L"showDescrDialog") <= 0)
        return;
    KOBAR_SteelBars barMarks;
    if (barMarks.collectPositions(0, 0))
        editBezVerlegt(service, labelId, barMarks);
}
