/*
 * Draws the table of a shape's variable bar lengths and keeps it placed beside that shape. The
 * entity files just its place, its direction, the id of the shape and the layers and styles. Texts
 * and sizes are read from the shape, its length labels and the data module at every draw, so the
 * table follows the shape without being told. drawTable lays out the whole table and leaves its
 * four corners in a cache, on which grips, end snaps and the orientation check rely. Erasing the
 * list normally reaches back into the shape and turns its labels into fixed lengths.
 */
#include "QZTRDeltaListe.h"

#include "CentimetreLengths.h"
#include "DrawingLoadPass.h"
#include "DrawingScale.h"
#include "ListTablePen.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "SegmentLengthTypes.h"
#include "ShownPosition.h"
#include "VariableLengthTexts.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "LockedLayers.h"
#include "NumberText.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRDeltaListe, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRDELTALISTE, kObjectsDbAppText)

namespace {

// Written ahead of the fields by dwgOutFields. A change to the order or number of filed fields
// needs a higher version here and a branch in dwgInFields, or older records are read out of step.
constexpr Adesk::UInt16 kDeltaListeVersion = 2;
// Records before version 2 kept no layer of their own for the column lines.
constexpr Adesk::UInt16 kVersionVerticalLayer = 2;
constexpr int kVerticalLayerNumber = 12;

// The shipped sizes of the "DeltaListe" geometry table, for a drawing without the data module.
constexpr double kDefaultTitleHeight = 3.5;
// Like the title height, this holds in plotted millimetres until readLook multiplies it by the
// factor.
constexpr double kDefaultListHeight = 2.5;
// The shown position's lists stand out in this colour.
constexpr int kShownListColour = 153;

// deltaType: how the variable lengths are shown.
constexpr Adesk::Int16 kSummaryOnly = 0;
// A deltaType that is neither of these two gets the full width of 88 but no segment rows: just the
// two summary lines in a frame 11 high.
constexpr Adesk::Int16 kSegmentTable = 1;
// modeDeltaSum: rest and sum rows, or only a closing line.
constexpr int kRestAndSumRows = 1;

// Table units (mm on paper).
constexpr double kTableWidth = 88.0;
constexpr double kSummaryMargin = 1.8;
// Also the distance from the top edge to the line under the summary text.
constexpr double kRowHeight = 5.5;
// A bent segment shows its radius on a second text line inside the same ruled row, which grows
// from 5.5 to 9.5.
constexpr double kRadiusRowExtra = 4.0;
constexpr double kBundleColumn = 14.0;

// A quarter turn counterclockwise in the XY plane: (1, 0) becomes (0, 1). For a table running
// along u this points from its bottom edge to its top edge.
AcGeVector3d turnedLeft(const AcGeVector3d& u)
{
    return AcGeVector3d(-u.y, u.x, 0.0);
}

// The sizes and the looks of the table, read once per draw.
struct DeltaListeLook {
    // Drawing units per plotted millimetre, scale / unit: a valid scale of 50 with unit 10 gives
    // 5, so a title of 3.5 mm becomes 17.5 units high.
    double factor = 1.0;
    double titleHeight = kDefaultTitleHeight;
    double listHeight = kDefaultListHeight;
    // Stays 0 without the data module, which means neither rest and sum rows nor a closing line.
    int sumMode = 0;
};

// The text heights come back already multiplied by the factor, whereas the positions in the
// drawing methods stay in table units and the pen is given the factor for them.
DeltaListeLook readLook(const QZTRPosHeraus& shape)
{
    DeltaListeLook look;
    look.factor = static_cast<double>(validDrawingScale(shape.scale())) / shape.shapeValues().unit;
    if (KOBAR_ArxService* service = objectsService()) {
        // The table has to be chosen first: the two getDblGeom calls name a value but no table.
        service->getTblGeom(L"DeltaListe");
        look.titleHeight = service->getDblGeom(L"heightTextTitle");
        look.listHeight = service->getDblGeom(L"heightTextList");
        look.sumMode = service->getIntData(L"modeDeltaSum");
    }
    look.titleHeight *= look.factor;
    look.listHeight *= look.factor;
    return look;
}

// The four numbers end at 30, 48, 64 and 84, to the left of the column lines at 32, 50 and 66 and
// of the right edge at 88. Whoever moves a column line in drawSegmentTable has to move these with
// it.
void drawRow(ListTablePen& pen, const VariableLengthRow& row, double baseline)
{
    pen.text(row.label, 2.0, baseline, TextAlign::Left);
    pen.text(row.from, 30.0, baseline, TextAlign::Right);
    pen.text(row.to, 48.0, baseline, TextAlign::Right);
    pen.text(row.step, 64.0, baseline, TextAlign::Right);
    pen.text(row.mean, 84.0, baseline, TextAlign::Right);
}

} // namespace

QZTRDeltaListe::QZTRDeltaListe() = default;
QZTRDeltaListe::~QZTRDeltaListe() = default;

AcGePoint3d QZTRDeltaListe::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRDeltaListe::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d QZTRDeltaListe::baseVector() const
{
    assertReadEnabled();
    return baseVector_;
}

Acad::ErrorStatus QZTRDeltaListe::setBaseVector(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    baseVector_ = vector;
    return Acad::eOk;
}

// One getter and setter pair per id. The setters take an id as it is, null included, and report
// eOk; a wrong layer or style is not noticed here.
#define KOBAR_DELTALISTE_ID(getter, setter, member)                                                                    \
    AcDbObjectId QZTRDeltaListe::getter() const                                                                        \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return member;                                                                                                 \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRDeltaListe::setter(AcDbObjectId id)                                                          \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        member = id;                                                                                                   \
        return Acad::eOk;                                                                                              \
    }

KOBAR_DELTALISTE_ID(posHeraus, setPosHeraus, posHeraus_)
KOBAR_DELTALISTE_ID(layerFrame, setLayerFrame, layerFrame_)
KOBAR_DELTALISTE_ID(layerHorizontal, setLayerHorizontal, layerHorizontal_)
KOBAR_DELTALISTE_ID(layerVertikal, setLayerVertikal, layerVertikal_)
KOBAR_DELTALISTE_ID(layerTitle, setLayerTitle, layerTitle_)
KOBAR_DELTALISTE_ID(layerText, setLayerText, layerText_)
KOBAR_DELTALISTE_ID(styleTitle, setStyleTitle, styleTitle_)
KOBAR_DELTALISTE_ID(styleText, setStyleText, styleText_)

#undef KOBAR_DELTALISTE_ID

AcGePoint3dArray QZTRDeltaListe::cornerPoints() const
{
    assertReadEnabled();
    // A draw without a target runs the same layout just to fill the cache, so measured and drawn
    // corners cannot differ. If the shape cannot be opened the array remains without its four
    // points, which is why checkListOrient tests the length again.
    if (cornerPoints_.length() != 4)
        drawTable(nullptr);
    return cornerPoints_;
}

Adesk::Boolean QZTRDeltaListe::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The result is not needed: a list whose shape cannot be opened draws nothing, and that is no
    // error for the regeneration.
    drawTable(worldDraw);
    return Adesk::kTrue;
}

// Rows are laid out downwards from the base point, so y is negative in the pen's calls while
// heights are kept as positive numbers. Returns false, with the cached corners untouched, when the
// shape cannot be opened.
bool QZTRDeltaListe::drawTable(AcGiWorldDraw* worldDraw) const
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return false;
    VariableLengthShape values = readVariableLengthShape(*shape);
    // A negative position number is shown as 0. This has to come before the texts are made from
    // the values.
    values.number = std::max(values.number, 0);
    const bool bundle = shape->hasBundle();
    const DeltaListeLook look = readLook(*shape);
    const VariableLengthTexts texts(objectsService(), values);
    const int colour = isShownPosition(posHeraus_) ? kShownListColour : colorIndex();

    ListTablePen pen(worldDraw, *this, basePoint_, baseVector_, look.factor, colour);
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, look.titleHeight);
    const CString summary =
        texts.translate(L"Pos.") + intToString(values.number) + L"  " + texts.pieceDescription();
    pen.text(summary, kSummaryMargin, -4.0, TextAlign::Left);

    double width = kTableWidth;
    double height = 0.0;
    if (bundle) {
        // drawBundleTable opens the shape itself and sets the width from its number of columns, so
        // the shape is released here and the width of 88 is replaced.
        shape.close();
        height = drawBundleTable(pen, width);
    } else {
        const CString range = texts.rangeDescription();
        pen.text(range, kSummaryMargin, -9.5, TextAlign::Left);
        // Without a segment table the frame shrinks to the longer of the two lines: a text 60 wide
        // gives a width of 63, that is 1.8 of margin on the left and 1.2 on the right. It is
        // measured here, while the pen still has the title style.
        if (shape->deltaType() == kSummaryOnly)
            width = std::max(pen.textWidth(summary), pen.textWidth(range)) + 3.0;
        pen.useLayer(layerHorizontal_);
        pen.line(0.0, -kRowHeight, width, -kRowHeight);
        height = drawSegmentTable(pen, *shape, width);
    }

    // The frame comes last because its height is known only once the rows are laid out.
    pen.useLayer(layerFrame_);
    pen.polyline({{0.0, -height}, {0.0, 0.0}, {width, 0.0}, {width, -height}, {0.0, -height}});
    // The order is fixed: bottom left, top left, top right, bottom right. checkListOrient takes
    // the height from the first two points and the width from the second and third.
    cornerPoints_.removeAll();
    cornerPoints_.append(pen.point(0.0, -height));
    cornerPoints_.append(pen.point(0.0, 0.0));
    cornerPoints_.append(pen.point(width, 0.0));
    cornerPoints_.append(pen.point(width, -height));
    return true;
}

// Returns the height of the whole table, summary lines included, as a positive number. The width
// is only read here; unlike drawBundleTable, this method leaves it as the caller set it.
double QZTRDeltaListe::drawSegmentTable(ListTablePen& pen, const QZTRPosHeraus& shape, double& width) const
{
    // Two lines of text at the row height of 5.5 each.
    constexpr double kSummaryHeight = 11.0;
    if (shape.deltaType() != kSegmentTable)
        return kSummaryHeight;
    const VariableLengthShape values = readVariableLengthShape(shape);
    const AcDbObjectIdArray labelIds = shape.getPosLaengeIds();
    const DeltaListeLook look = readLook(shape);
    const VariableLengthTexts texts(objectsService(), values);
    const CString unit = L"[" + texts.cellUnit() + L"]";

    pen.useLayer(layerFrame_);
    pen.line(0.0, -kSummaryHeight, width, -kSummaryHeight);
    pen.useLayer(layerText_);
    pen.useStyle(styleText_, look.listHeight);
    // The first four headings stand in the middle of their columns: 7 between 0 and 14, 23 between
    // 14 and 32, 41 between 32 and 50, 58 between 50 and 66.
    pen.text(texts.translate(L"Bez."), 7.0, -15.0, TextAlign::Centre);
    pen.text(texts.translate(L"von") + unit, 23.0, -15.0, TextAlign::Centre);
    pen.text(texts.translate(L"bis") + unit, 41.0, -15.0, TextAlign::Centre);
    pen.text(texts.translate(L"dl") + L"[mm]", 58.0, -15.0, TextAlign::Centre);
    pen.text(texts.translate(L"i.M.") + unit, 76.0, -15.0, TextAlign::Centre);

    // The running lower edge of what is drawn so far, as a distance from the top: 11 for the
    // summary plus 5.5 for the headings.
    double bottom = 16.5;
    int fixedLength = 0;
    for (const AcDbObjectId& labelId : labelIds) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        // A fixed segment gets no row of its own; its length is added up and appears only in the
        // rest row, if the sum mode asks for one.
        if (!isVariableLenType(label->lenType())) {
            fixedLength = addLengths(fixedLength, label->getLength());
            continue;
        }
        const VariableSegment segment = readVariableSegment(*label);
        const double top = bottom;
        pen.useLayer(layerHorizontal_);
        pen.line(0.0, -top, width, -top);
        // Starting at 16.5, a straight segment ends at 22 with its text at 20.5. A bent one ends
        // at 26, with the length at 20.5 and the radius at 24.5.
        bottom = top + kRowHeight + (segment.isBent() ? kRadiusRowExtra : 0.0);
        pen.useLayer(layerText_);
        drawRow(pen, texts.lengthRow(segment), -(top + 4.0));
        if (segment.isBent())
            drawRow(pen, texts.radiusRow(segment), -(top + 8.0));
    }

    // With the segments ending at 22, lines are drawn at 22 and 27.5, the rest stands at 26, the
    // sum at 31.5, and the table ends at 33.
    if (look.sumMode == kRestAndSumRows) {
        pen.useLayer(layerHorizontal_);
        pen.line(0.0, -bottom, width, -bottom);
        pen.line(0.0, -(bottom + kRowHeight), width, -(bottom + kRowHeight));
        pen.useLayer(layerText_);
        drawRow(pen, texts.restRow(fixedLength), -(bottom + 4.0));
        drawRow(pen, texts.sumRow(), -(bottom + 9.5));
        bottom += 2.0 * kRowHeight;
    } else if (look.sumMode > 0) {
        // Other positive modes add no height: the line falls on the lower edge, where the frame's
        // bottom edge is drawn too.
        pen.useLayer(layerHorizontal_);
        pen.line(0.0, -bottom, width, -bottom);
    }

    // Drawn after the rows, since the column lines run from the summary down to the final lower
    // edge.
    pen.useLayer(layerVertikal_);
    for (double x : {14.0, 32.0, 50.0, 66.0})
        pen.line(x, -kSummaryHeight, x, -bottom);
    return bottom;
}

// One row per bundle and one column per label, between the columns for position and pieces on the
// left and those for rest and sum on the right. Returns the height and sets the width. If the
// shape cannot be opened it returns 0 and leaves the width alone.
double QZTRDeltaListe::drawBundleTable(ListTablePen& pen, double& width) const
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return 0.0;
    // Only getDetaLengthIds can change this value; every row is then given the same one.
    int fixedLength = 0;
    const AcDbObjectIdArray labelIds = shape->getDetaLengthIds(fixedLength);
    const AcArray<int> groups = shape->getBundleArray();
    const VariableLengthShape values = readVariableLengthShape(*shape);
    const DeltaListeLook look = readLook(*shape);
    // Everything needed from the shape has been copied by now, so it is closed before its labels
    // are opened.
    shape.close();
    const VariableLengthTexts texts(objectsService(), values);

    // A label that cannot be opened has no lengths to show: its column is left out.
    std::vector<CString> designations;
    // Filled in step with the designations: index k means the same label in both, and each entry
    // holds that label's lengths for all the bundles.
    std::vector<AcGeDoubleArray> groupLengths;
    for (const AcDbObjectId& labelId : labelIds) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            continue;
        designations.push_back(label->getDeltaString());
        groupLengths.push_back(label->getBundleLengths(groups));
    }
    const double segments = static_cast<double>(designations.size());
    // Positions take 0 to 14 and pieces 14 to 26, then come the labels at 14 each. Two labels put
    // the rest column at 54 and make the table 86 wide, with 14 for the rest and 18 for the sum.
    const double restX = 26.0 + kBundleColumn * segments;
    width = restX + 2.0 * kBundleColumn + 4.0;
    // The headings end at 15, so three bundles give 31.5.
    const double height = kRowHeight * groups.length() + 15.0;
    const CString unit = L"[" + texts.cellUnit() + L"]";

    pen.useLayer(layerText_);
    pen.useStyle(styleText_, look.listHeight);
    pen.text(texts.translate(L"Pos."), 7.0, -9.5, TextAlign::Centre);
    pen.text(texts.translate(L"Stk."), 20.0, -9.5, TextAlign::Centre);
    for (std::size_t k = 0; k < designations.size(); ++k) {
        const double centre = 26.0 + kBundleColumn * static_cast<double>(k) + 7.0;
        pen.text(designations[k] + L" " + texts.translate(L"lg."), centre, -9.5, TextAlign::Centre);
        pen.text(unit, centre, -13.5, TextAlign::Centre);
    }
    pen.text(texts.translate(L"Rest"), restX + 7.0, -9.5, TextAlign::Centre);
    pen.text(unit, restX + 7.0, -13.5, TextAlign::Centre);
    pen.text(texts.translate(L"Summe"), restX + 23.0, -9.5, TextAlign::Centre);
    pen.text(unit, restX + 23.0, -13.5, TextAlign::Centre);

    pen.useLayer(layerVertikal_);
    pen.line(14.0, -kRowHeight, 14.0, -height);
    // Runs one step past the last label, because that line is the left edge of the rest column:
    // 26, 40 and 54 for two labels.
    for (std::size_t k = 0; k <= designations.size(); ++k) {
        const double x = 26.0 + kBundleColumn * static_cast<double>(k);
        pen.line(x, -kRowHeight, x, -height);
    }
    pen.line(restX + kBundleColumn, -kRowHeight, restX + kBundleColumn, -height);

    for (int g = 0; g < groups.length(); ++g) {
        // Each row draws the line above itself: the second one at 20.5, with its text at 24.5. The
        // frame closes the last row.
        const double top = 15.0 + kRowHeight * g;
        pen.useLayer(layerHorizontal_);
        pen.line(0.0, -top, width, -top);
        pen.useLayer(layerText_);
        // The cells must come as position, pieces, one per label, rest and sum. The last two are
        // taken from the end, the labels from index 2 on.
        const std::vector<CString> cells = texts.bundleRow(g, groups[g], groupLengths, fixedLength);
        const double baseline = -(top + 4.0);
        pen.text(cells[0], 7.0, baseline, TextAlign::Centre);
        pen.text(cells[1], 20.0, baseline, TextAlign::Centre);
        for (std::size_t k = 0; k < designations.size(); ++k)
            pen.text(cells[2 + k], 26.0 + kBundleColumn * static_cast<double>(k) + 12.0, baseline, TextAlign::Right);
        pen.text(cells[cells.size() - 2], restX + 12.0, baseline, TextAlign::Right);
        pen.text(cells.back(), restX + 30.0, baseline, TextAlign::Right);
    }
    // drawTable draws the line under the summary only for the other kinds of table, so the bundle
    // table brings its own.
    pen.useLayer(layerFrame_);
    pen.line(0.0, -kRowHeight, width, -kRowHeight);
    return height;
}

// Turns the table round when its direction has come to run backwards, and moves the base point so
// that the table still covers the area it had been moved or mirrored to. It expects base point and
// direction to be transformed already.
void QZTRDeltaListe::checkListOrient()
{
    assertWriteEnabled();
    double rotation = 0.0;
    {
        // The inner block closes the shape before cornerPoints is called, which may open it again
        // to lay out the table.
        AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        rotation = shape->rotation();
    }
    KOBAR_ArxService* service = objectsService();
    AcGeVector3d relative = baseVector_;
    // The direction is judged relative to the shape, so a list turned together with its shape
    // keeps its reading direction. Without the service it never counts as backwards.
    relative.rotateBy(-rotation, AcGeVector3d::kZAxis);
    const bool backwards = service != nullptr && service->getVectorSide(relative, 0.0);
    const AcGePoint3dArray corners = cornerPoints();
    if (corners.length() != 4)
        return;
    // The cached corners may still be those from before the transformation. Only distances are
    // taken from them, and a move, turn or mirroring keeps those.
    const double height = corners[0].distanceTo(corners[1]);
    const double width = corners[1].distanceTo(corners[2]);
    if (getCommandNames() != L"MIRROR") {
        if (backwards) {
            // A half turn about the table's middle: the old bottom right corner becomes the new
            // base point. From (0, 0) along (1, 0) with width 88 and height 33, the direction
            // becomes (-1, 0) and the base point (88, -33).
            baseVector_ = -baseVector_;
            basePoint_ = basePoint_ - baseVector_.normal() * width + turnedLeft(baseVector_.normal()) * height;
        }
    } else if (backwards) {
        // Mirrored left to right: the base point has landed on the right end. With the direction
        // back at (1, 0) and a width of 88 it goes from (0, 0) to (-88, 0).
        baseVector_ = -baseVector_;
        basePoint_ = basePoint_ - baseVector_.normal() * width;
    } else {
        // Mirrored top to bottom: the direction still reads well, but the base point has landed on
        // the lower edge and is raised by the height, from (0, 0) to (0, 33).
        basePoint_ = basePoint_ + turnedLeft(baseVector_.normal()) * height;
    }
    cornerPoints_.removeAll();
}

Acad::ErrorStatus QZTRDeltaListe::copyFrom(const AcRxObject* other)
{
    AcDbEntity::copyFrom(other);
    return Acad::eOk;
}

AcRxObject* QZTRDeltaListe::clone() const
{
    // The corners are not filed, so they are handed over separately; the copy can then show its
    // grips without another layout.
    auto* copy = static_cast<QZTRDeltaListe*>(AcDbEntity::clone());
    if (copy != nullptr)
        copy->cornerPoints_ = cornerPoints_;
    return copy;
}

Acad::ErrorStatus QZTRDeltaListe::subErase(Adesk::Boolean erasing)
{
    const CString command = getCommandNames();
    // Here the list goes alone and the labels keep their lengths. Undo restores shape and labels
    // from its own records, so changing them as well would disturb what it brings back.
    if (isCommandUndo() || command == L"SEGMREMOVE")
        return AcDbEntity::subErase(erasing);
    if (erasing && command == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // When the shape is selected too, its labels and its link to the list are left as they are.
    if (isInSelectionSet(posHeraus_))
        return Acad::eOk;
    AcDbObjectIdArray labelIds;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (shape.openStatus() != Acad::eOk)
            return AcDbEntity::subErase(erasing);
        // The ids are collected while the shape is open, and its link to this list is cleared; the
        // labels are changed after it is closed.
        labelIds = shape->getPosLaengeIds();
        shape->setDeltaListe(AcDbObjectId::kNull);
    }
    for (const AcDbObjectId& labelId : labelIds) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (label.openStatus() != Acad::eOk)
            continue;
        // Without the list the segments no longer vary: each label becomes fixed and loses its
        // start and end length. Labels that cannot be opened are passed over.
        label->setLenType(kLenTypeFixed);
        label->setStartLength(0.0);
        label->setEndLength(0.0);
    }
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRDeltaListe::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    // In other kinds of cloning the list is not copied: eOk is returned with the clone pointer as
    // it came, so a caller must be ready to find no clone.
    if (!isExplodeOrInsertClone(idMap))
        return Acad::eOk;
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus QZTRDeltaListe::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    basePoint_.transformBy(xform);
    baseVector_.transformBy(xform);
    // Has to follow both transformations, since it judges the new direction and corrects the new
    // base point.
    checkListOrient();
    // Cleared here once more because checkListOrient can return early and leave the old corners
    // standing.
    cornerPoints_.removeAll();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDeltaListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                   Adesk::GsMarker, Adesk::GsMarker) const
{
    // The list offers no intersection points, which is a valid result and not a failure.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDeltaListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                   AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDeltaListe::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    // The four table corners; none appear when the shape cannot be opened.
    gripPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDeltaListe::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset)
{
    // Whichever grip is pulled, the whole table moves; it cannot be stretched, as its size follows
    // from its contents.
    return subTransformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus QZTRDeltaListe::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRDeltaListe::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The fields follow in exactly the order in which dwgInFields reads them. The corners are left
    // out because they can be laid out again.
    filer->writeItem(kDeltaListeVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVector_);
    filer->writeItem(posHeraus_);
    filer->writeItem(layerFrame_);
    filer->writeItem(layerHorizontal_);
    filer->writeItem(layerVertikal_);
    filer->writeItem(layerTitle_);
    filer->writeItem(layerText_);
    filer->writeItem(styleTitle_);
    filer->writeItem(styleText_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRDeltaListe::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // An unreadable version ends the reading before a single field of the list is changed.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kDeltaListeVersion, version); read != Acad::eOk)
        return read;
    // The host also reads fields into an existing object, on undo for instance, where the cached
    // corners would belong to the former position.
    cornerPoints_.removeAll();
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    filer->readItem(&posHeraus_);
    filer->readItem(&layerFrame_);
    filer->readItem(&layerHorizontal_);
    // Version 1 has no id at this place; reading one regardless would shift the layers and styles
    // after it by one.
    if (version >= kVersionVerticalLayer)
        filer->readItem(&layerVertikal_);
    filer->readItem(&layerTitle_);
    filer->readItem(&layerText_);
    filer->readItem(&styleTitle_);
    filer->readItem(&styleText_);
    // The missing layer is not fetched in the middle of the filing but handed to afterDrawingRead,
    // and only if all the fields were read without error.
    if (version < kVersionVerticalLayer && filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRDeltaListe::takeSystemVerticalLayer);
    return filer->filerStatus();
}

void QZTRDeltaListe::takeSystemVerticalLayer()
{
    layerVertikal_ = serviceLayerId(kVerticalLayerNumber);
}
