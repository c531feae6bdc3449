/*
 * Lays out, draws and files a table whose place, direction and scale are basePoint_ and
 * baseVector_. layout() turns the column settings, the user text and the number of listed points
 * into widths and a height; cornerPoints() and subWorldDraw() both measure from it, so that snaps,
 * grips and outline fit the drawn lines. coordPoints_ holds the ids in listed order and listed_
 * the same ids for lookup: a change to one must reach the other and drop the cached name order. A
 * drawing picks its rows with rowsShown(), orders the ids with sortCoordPoints() and then reads
 * the points of those rows.
 */
#include "QZTRCoordPointList.h"

#include "AnnotationDrawing.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordReactor.h"
#include "ReadableTable.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(QZTRCoordPointList, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRCOORDPOINTLIST, kObjectsDbAppText)

namespace {

// Written ahead of the list's own fields. A new field needs this raised and a first-version
// constant like the two below, by which dwgInFields knows whether an older record holds it.
constexpr Adesk::UInt16 kListVersion = 3;
constexpr Adesk::UInt16 kFirstWithUserText = 2;
constexpr Adesk::UInt16 kFirstWithShowZ = 3;

// The table in multiples of its row direction: the title cell, the row pitch, where texts stand
// in their rows and how far the coordinates end before their column's right line.
constexpr double kTitleCell = 7.0;
constexpr double kRowPitch = 5.5;
constexpr double kTitleBaseline = 2.0;
constexpr double kUserTextBaseline = 2.1;
constexpr double kHeaderBaseline = 4.0;
constexpr double kRowBaselineAbove = 1.5;
constexpr double kCoordinateGap = 1.5;
// Text sizes in table units: the base vector's length makes them drawing units, as it does every
// distance of the table.
constexpr double kTitleSize = 3.0;
constexpr double kRowSize = 2.5;
// Serves both as the value of system_ that selects the points' own coordinates and as the mode
// handed to getCoordText.
constexpr int kOwnSystem = 1;

// A fixed German text in the drawing's text language; the text itself without the service.
CString workText(const wchar_t* key)
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr ? service->getTranslation(key, true) : CString(key);
}

// A column's width in table units from the settings. Without the service it is 0, which leaves a
// table without width rather than an error.
int columnWidth(const wchar_t* key)
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr ? service->getIntData(key) : 0;
}

} // namespace

// The measures of one moment, computed afresh for each use. x and up both have the base vector's
// length, so a table distance times either of them is already a drawing distance and must not be
// multiplied by size again.
struct QZTRCoordPointList::Layout {
    AcGeVector3d x;
    AcGeVector3d up;
    // Drawing units per table unit: the base vector's length.
    double size = 0.0;
    // The columns' widths: name, first and second coordinate, z when it is shown.
    std::vector<double> columns;
    double width = 0.0;
    double height = 0.0;
    int rows = 0;
};

QZTRCoordPointList::QZTRCoordPointList() = default;
QZTRCoordPointList::~QZTRCoordPointList() = default;

AcGeVector3d QZTRCoordPointList::baseVector() const
{
    assertReadEnabled();
    return baseVector_;
}

Acad::ErrorStatus QZTRCoordPointList::setBaseVector(const AcGeVector3d& baseVector)
{
    // Comes before the change in every setter: it checks that the list is open for write and lets
    // the database record the old state for undo.
    assertWriteEnabled();
    // Not normalised, because the length is the scale: a vector of length 10 draws the row pitch
    // of 5.5 as 55 drawing units.
    baseVector_ = baseVector;
    return Acad::eOk;
}

AcGePoint3d QZTRCoordPointList::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRCoordPointList::setBasePoint(const AcGePoint3d& basePoint)
{
    assertWriteEnabled();
    basePoint_ = basePoint;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::layerFrame() const
{
    assertReadEnabled();
    return layerFrame_;
}

// The layer of the outer frame and of the lines under the title, the user text and the header.
Acad::ErrorStatus QZTRCoordPointList::setLayerFrame(AcDbObjectId layerFrame)
{
    assertWriteEnabled();
    layerFrame_ = layerFrame;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::layerHorizontal() const
{
    assertReadEnabled();
    return layerHorizontal_;
}

// The layer of the lines between the point rows; the line below the last row belongs to the frame.
Acad::ErrorStatus QZTRCoordPointList::setLayerHorizontal(AcDbObjectId layerHorizontal)
{
    assertWriteEnabled();
    layerHorizontal_ = layerHorizontal;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::layerVertikal() const
{
    assertReadEnabled();
    return layerVertikal_;
}

// The layer of the lines between the columns; the table's left and right sides belong to the
// frame.
Acad::ErrorStatus QZTRCoordPointList::setLayerVertikal(AcDbObjectId layerVertikal)
{
    assertWriteEnabled();
    layerVertikal_ = layerVertikal;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::layerTitle() const
{
    assertReadEnabled();
    return layerTitle_;
}

// Used for the title alone: the user text below it is drawn on the text layer.
Acad::ErrorStatus QZTRCoordPointList::setLayerTitle(AcDbObjectId layerTitle)
{
    assertWriteEnabled();
    layerTitle_ = layerTitle;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::layerText() const
{
    assertReadEnabled();
    return layerText_;
}

// The layer of the user text, the column headers and the cells.
Acad::ErrorStatus QZTRCoordPointList::setLayerText(AcDbObjectId layerText)
{
    assertWriteEnabled();
    layerText_ = layerText;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::styleTitle() const
{
    assertReadEnabled();
    return styleTitle_;
}

// The style of the title and also of the user text, although the latter lies on the text layer.
Acad::ErrorStatus QZTRCoordPointList::setStyleTitle(AcDbObjectId styleTitle)
{
    assertWriteEnabled();
    styleTitle_ = styleTitle;
    return Acad::eOk;
}

AcDbObjectId QZTRCoordPointList::styleText() const
{
    assertReadEnabled();
    return styleText_;
}

Acad::ErrorStatus QZTRCoordPointList::setStyleText(AcDbObjectId styleText)
{
    assertWriteEnabled();
    styleText_ = styleText;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPointList::number() const
{
    assertReadEnabled();
    return number_;
}

// Stores the number alone. The listed points stay as they are, so a caller that changes the group
// must also exchange the points.
Acad::ErrorStatus QZTRCoordPointList::setNumber(Adesk::UInt16 number)
{
    assertWriteEnabled();
    number_ = number;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPointList::format() const
{
    assertReadEnabled();
    return format_;
}

// Changes the headers only: the cells keep their columns, so the first coordinate is headed X for
// 0 and Y otherwise.
Acad::ErrorStatus QZTRCoordPointList::setFormat(Adesk::UInt16 format)
{
    assertWriteEnabled();
    format_ = format;
    return Acad::eOk;
}

Adesk::UInt16 QZTRCoordPointList::system() const
{
    assertReadEnabled();
    return system_;
}

// Any value other than 1 shows world coordinates.
Acad::ErrorStatus QZTRCoordPointList::setSystem(Adesk::UInt16 system)
{
    assertWriteEnabled();
    system_ = system;
    return Acad::eOk;
}

Adesk::UInt8 QZTRCoordPointList::showZ() const
{
    assertReadEnabled();
    return showZ_;
}

// Any value other than 0 shows the column; the table gets wider by it, and its right corners move
// along.
Acad::ErrorStatus QZTRCoordPointList::setShowZ(Adesk::UInt8 showZ)
{
    assertWriteEnabled();
    showZ_ = showZ;
    return Acad::eOk;
}

CString QZTRCoordPointList::userText() const
{
    assertReadEnabled();
    return userText_;
}

// Going from an empty to a filled text or back changes the table's height by one row pitch and
// shifts the header and all rows.
Acad::ErrorStatus QZTRCoordPointList::setUserText(const CString& userText)
{
    assertWriteEnabled();
    userText_ = userText;
    return Acad::eOk;
}

void QZTRCoordPointList::appendCoordPoint(AcDbObjectId pointId)
{
    assertWriteEnabled();
    forgetNameOrder();
    // The set decides whether the id is new, so that a long list is not searched for each point
    // appended.
    if (listed_.insert(pointId).second)
        coordPoints_.append(pointId);
}

void QZTRCoordPointList::removeCoordPoint(AcDbObjectId pointId)
{
    assertWriteEnabled();
    forgetNameOrder();
    // Takes out one entry at most; an id that is not listed changes nothing here.
    coordPoints_.remove(pointId);
    // A damaged file may have listed a point twice.
    if (!coordPoints_.contains(pointId))
        listed_.erase(pointId);
}

bool QZTRCoordPointList::hasCoordPoint(AcDbObjectId pointId) const
{
    assertReadEnabled();
    return listed_.contains(pointId);
}

AcDbObjectIdArray QZTRCoordPointList::getCoordPoints() const
{
    assertReadEnabled();
    return coordPoints_;
}

AcDbObjectIdArray QZTRCoordPointList::sortCoordPoints() const
{
    assertReadEnabled();
    // Sorted again only when a point or the list changed since: a pick or a drawing of a long list
    // then costs its rows, not the opening of every point.
    const std::optional<std::uint64_t> changes = coordPointChanges();
    // Without a change count there is nothing to compare with, so the points are sorted on every
    // call.
    if (changes && nameOrderAt_ == changes)
        return nameOrder_;
    // The names are read once before sorting, so that comparing them does not open points again
    // and again.
    std::vector<std::pair<CString, AcDbObjectId>> named;
    named.reserve(static_cast<size_t>(coordPoints_.length()));
    for (const AcDbObjectId& id : coordPoints_) {
        AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForRead);
        named.emplace_back(point.openStatus() == Acad::eOk ? point->coordName() : CString(), id);
    }
    // Stable, so that points of the same name keep their listed order and do not swap rows between
    // drawings.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first.str() < b.first.str(); });
    nameOrder_.removeAll();
    for (const auto& entry : named)
        nameOrder_.append(entry.second);
    // The count was taken before the points were opened: a change counted in the meantime makes
    // the next call sort again.
    nameOrderAt_ = changes;
    return nameOrder_;
}

void QZTRCoordPointList::forgetNameOrder()
{
    nameOrderAt_.reset();
}

// Example: three points and a user text give a height of 7 + 5.5 + 5.5 * (3 + 1) = 34.5 table
// units, the extra row being the header; without points and text only the title cell of 7 remains.
QZTRCoordPointList::Layout QZTRCoordPointList::layout() const
{
    Layout table;
    table.x = baseVector_;
    table.size = baseVector_.length();
    table.up = baseVector_;
    // A quarter turn counterclockwise about the z axis keeps the length, so the rows run down
    // along -up at the same scale as the columns along x.
    table.up.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    for (const wchar_t* key : {L"coordListCol1", L"coordListCol2", L"coordListCol3", L"coordListCol4"})
        table.columns.push_back(columnWidth(key));
    // The z column is the last one, so dropping it leaves the other indices valid; the loops over
    // the columns then skip its header and cells too.
    if (showZ_ == 0)
        table.columns.pop_back();
    for (const double column : table.columns)
        table.width += column;
    // Counts every listed id, also one whose point cannot be opened: that row stays in the table
    // and is left blank.
    table.rows = coordPoints_.length();
    // A list without points still frames its user text.
    table.height =
        kTitleCell + (userText_.IsEmpty() ? 0.0 : kRowPitch) + (table.rows > 0 ? kRowPitch * (table.rows + 1) : 0.0);
    return table;
}

// Row i lies between 5.5 * (i + 1) and 5.5 * (i + 2) table units below y0, the header taking the
// first pitch. Example at scale 1 with ten points: an area from 20 to 22 below y0 gives floor((20
// - 5) / 5.5 - 2) = 0 and ceil((22 + 5 + 1.5) / 5.5 - 2) = 4, so rows 0 to 4 are drawn around the
// touched row 2.
QZTRCoordPointList::RowRange QZTRCoordPointList::rowsShown(const AcGiWorldDraw* worldDraw, const AcGePoint3d& y0,
                                                           const Layout& table) const
{
    const RowRange all{0, table.rows - 1};
    AcGePoint2d min;
    AcGePoint2d max;
    const double unit = table.up.length();
    if (!worldDraw->pickArea(min, max) || unit <= 0.0)
        return all;
    // Where the area lies along the rows' up direction below the header line, in drawing units;
    // divided by the scale, in the table's units, which the rows and their texts are drawn in. A
    // row's texts stay between its lines: the margin (two text heights, in drawing units, so
    // fewer rows the larger the scale) and the rounding out to whole rows keep every row the
    // area touches.
    const AcGeVector3d up = table.up / unit;
    double lowest = 0.0;
    double highest = 0.0;
    bool first = true;
    // All four corners are needed because the table may be turned: then any of them can be the
    // lowest or highest along the row direction.
    for (const AcGePoint2d& corner : {min, max, AcGePoint2d(min.x, max.y), AcGePoint2d(max.x, min.y)}) {
        const double along = (AcGePoint3d(corner.x, corner.y, y0.z) - y0).dotProduct(up);
        lowest = first ? along : std::min(lowest, along);
        highest = first ? along : std::max(highest, along);
        first = false;
    }
    const double reach = 2.0 * kRowSize;
    const double below = (-highest - reach) / unit / kRowPitch - 2.0;
    const double above = ((reach - lowest) / unit + kRowBaselineAbove) / kRowPitch - 2.0;
    // An unbounded area gives values that cannot be turned into a row number.
    if (!std::isfinite(below) || !std::isfinite(above))
        return all;
    // Clamped while still a double, since converting a value outside the range of int is
    // undefined. The limits -1 and rows lie just outside the table, so an area above or below it
    // yields a range with first behind last, and the loops draw nothing.
    const auto row = [&](double at) { return static_cast<int>(std::clamp(at, -1.0, static_cast<double>(table.rows))); };
    return {std::max(all.first, row(std::floor(below))), std::min(all.last, row(std::ceil(above)))};
}

// Example: base point (0, 0), base vector (10, 0), columns of 80 in all and three points without
// user text give a height of 29 and the corners (0, 0), (800, 0), (0, -290) and (800, -290).
AcGePoint3dArray QZTRCoordPointList::cornerPoints() const
{
    assertReadEnabled();
    const Layout table = layout();
    const AcGeVector3d across = table.x * table.width;
    const AcGeVector3d down = -table.up * table.height;
    AcGePoint3dArray corners;
    corners.append(basePoint_);
    corners.append(basePoint_ + across);
    corners.append(basePoint_ + down);
    corners.append(basePoint_ + down + across);
    return corners;
}

Adesk::Boolean QZTRCoordPointList::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const Layout table = layout();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setColor(colorIndex());
    traits.setLineWeight(lineWeight());
    const AcGeVector3d across = table.x * table.width;
    if (objectId().isNull() || worldDraw->measuresBox()) {
        // Dragged before it joins the drawing, or measured for where it lies: its outline alone,
        // which holds every row.
        const AcGePoint3dArray c = cornerPoints();
        // The corners come row by row, so the lower two are swapped here to go round the table
        // instead of crossing it.
        const AcGePoint3d outline[5] = {c[0], c[1], c[3], c[2], c[0]};
        worldDraw->geometry().polyline(5, outline);
        return Adesk::kTrue;
    }
    auto line = [&](const AcGePoint3d& from, const AcGeVector3d& along) {
        drawAnnotationLine(worldDraw, from, from + along);
    };
    // A text centred in a column (or the whole width) or ending before the column's right line.
    auto text = [&](const CString& shown, AcDbObjectId styleId, double size, const AcGePoint3d& baseline,
                    double columnStart, double column, bool centred) {
        // A base vector of length zero has no direction for the texts, and the width would be
        // divided by zero.
        if (table.size <= 0.0)
            return;
        const double drawnSize = size * table.size;
        // Measured at the drawn size and divided back into table units, in which the columns are
        // given.
        const double width = annotationTextWidth(styleId, shown, drawnSize) / table.size;
        // Example: a text 12 wide in a column that starts at 20 and is 30 wide begins at 20 + 15 -
        // 6 = 29 when centred, and at 20 + 30 - 1.5 - 12 = 36.5 when it ends at the right.
        const double at =
            centred ? columnStart + column / 2.0 - width / 2.0 : columnStart + column - kCoordinateGap - width;
        drawAnnotationText(worldDraw, baseline + table.x * at, table.x / table.size, shown,
                           annotationTextStyle(styleId, drawnSize));
    };

    traits.setLayer(layerFrame_);
    line(basePoint_, across);
    // The lower edge of the title cell, from which the header and rows are measured. With a user
    // text it moves down one pitch further on, and the line is drawn only there, so that title and
    // user text share one box.
    AcGePoint3d y0 = basePoint_ - table.up * kTitleCell;
    if (userText_.IsEmpty())
        line(y0, across);
    traits.setLayer(layerTitle_);
    CString title = workText(L"Koordinatenliste");
    text(spaceOutText(title), styleTitle_, kTitleSize, y0 + table.up * kTitleBaseline, 0.0, table.width, true);
    traits.setLayer(layerFrame_);
    // The sides run over the full height at once, so they also enclose the rows a pick leaves out.
    line(basePoint_, -table.up * table.height);
    line(basePoint_ + across, -table.up * table.height);
    if (!userText_.IsEmpty()) {
        y0 -= table.up * kRowPitch;
        traits.setLayer(layerText_);
        text(userText_, styleTitle_, kTitleSize, y0 + table.up * kUserTextBaseline, 0.0, table.width, true);
        traits.setLayer(layerFrame_);
        line(y0, across);
    }
    // A host that wants no more (it took the first point) is spared the points.
    if (table.rows < 1 || worldDraw->regenAbort())
        return Adesk::kTrue;

    // The header's lower line and the table's bottom line, both still on the frame layer set
    // above; a list without points has neither.
    line(y0 - table.up * kRowPitch, across);
    line(basePoint_ - table.up * table.height, across);
    const RowRange shown = rowsShown(worldDraw, y0, table);
    traits.setLayer(layerHorizontal_);
    // The line below row i. The last row is left out because the bottom line closes it: three
    // points get lines at 11 and 16.5 below y0, and the bottom lies at 22.
    for (int i = shown.first; i <= shown.last && i + 1 < table.rows; ++i)
        line(y0 - table.up * (kRowPitch * (i + 2)), across);
    traits.setLayer(layerVertikal_);
    // Filled along with the lines: widths of 20, 30 and 30 give the starts 0, 20 and 50, with
    // lines at 20 and 50 only. The header and cell texts below rely on one start for each column.
    std::vector<double> columnStarts = {0.0};
    for (size_t i = 0; i + 1 < table.columns.size(); ++i) {
        columnStarts.push_back(columnStarts.back() + table.columns[i]);
        line(y0 + table.x * columnStarts.back(), -table.up * (kRowPitch * (table.rows + 1)));
    }

    traits.setLayer(layerText_);
    // Swaps the names of the two coordinate columns, not their values, which are filled in the
    // same order further down.
    const bool geodetic = format_ != 0;
    std::vector<CString> headers = {workText(L"Pkt.Nr."), workText(geodetic ? L"Y-Koord" : L"X-Koord"),
                                    workText(geodetic ? L"X-Koord" : L"Y-Koord"), workText(L"Z-Koord")};
    for (size_t column = 0; column < table.columns.size(); ++column)
        text(headers[column], styleText_, kRowSize, y0 - table.up * kHeaderBaseline, columnStarts[column],
             table.columns[column], true);
    // The row numbers of the range are positions in this order, not in coordPoints_.
    const AcDbObjectIdArray sorted = sortCoordPoints();
    for (int i = shown.first; i <= shown.last && i < sorted.length(); ++i) {
        AcDbObjectPointer<QZTRCoordPoint> point(sorted[i], AcDb::kForRead);
        // Leaves the row empty instead of closing the gap, as the height and lines count it.
        // Having no name, such points are sorted to the top.
        if (point.openStatus() != Acad::eOk)
            continue;
        // Row 0 has its baseline 5.5 * 2 - 1.5 = 9.5 below y0.
        const AcGePoint3d baseline = y0 - table.up * (kRowPitch * (i + 2) - kRowBaselineAbove);
        std::vector<CString> cells(4);
        cells[0] = point->coordName();
        // All three coordinates are fetched; without the z column the loop below ends before the
        // last cell.
        point->getCoordText(cells[1], cells[2], cells[3], system_ == kOwnSystem ? kOwnSystem : 0);
        for (size_t column = 0; column < table.columns.size(); ++column)
            text(cells[column], styleText_, kRowSize, baseline, columnStarts[column], table.columns[column],
                 column == 0);
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRCoordPointList::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                   Adesk::Boolean) const
{
    // No clone together with eOk lets the copying of a selection go on without the list; an error
    // could stop the other objects too.
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                     Adesk::Boolean) const
{
    // As in subDeepClone: the list is passed over and the block is still written.
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subTransformBy(const AcGeMatrix3d& xform)
{
    // Base point and base vector are all that places the table, so only they are transformed; the
    // listed points are not touched.
    assertWriteEnabled();
    // The corners as the list stands now, also when it was never drawn.
    transformReadableTable(basePoint_, baseVector_, cornerPoints(), xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                       Adesk::GsMarker, Adesk::GsMarker) const
{
    // Reports success without points: the table's lines offer no intersections to other entities.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                       AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                        const AcGePoint3d&, const AcGeMatrix3d&,
                                                        AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    // Only the end point snap finds the table, at its four corners; the other modes add nothing.
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    // In the order of cornerPoints(); no snap modes or marks are added, as the move does not
    // depend on the grip.
    gripPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRCoordPointList::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset)
{
    // Every grip moves the whole table.
    return subTransformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus QZTRCoordPointList::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The order from here on is the record's format and must match dwgInFields item by item, with
    // the version first, since it decides which fields follow.
    filer->writeItem(kListVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVector_);
    filer->writeItem(layerFrame_);
    filer->writeItem(layerHorizontal_);
    filer->writeItem(layerVertikal_);
    filer->writeItem(layerTitle_);
    filer->writeItem(layerText_);
    filer->writeItem(styleTitle_);
    filer->writeItem(styleText_);
    filer->writeItem(number_);
    filer->writeItem(format_);
    filer->writeItem(system_);
    filer->writeItem(showZ_);
    filer->writeItem(userText_);
    // The count precedes the ids so that the reader knows where they end. They go out in listed
    // order, which decides between points of the same name; the sorted order is not written.
    filer->writeItem(static_cast<Adesk::UInt32>(coordPoints_.length()));
    for (const AcDbObjectId& id : coordPoints_)
        filer->writeItem(AcDbSoftPointerId(id));
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRCoordPointList::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // Leaves before any field of the list is changed when the version cannot be read or accepted.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kListVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    filer->readItem(&layerFrame_);
    filer->readItem(&layerHorizontal_);
    filer->readItem(&layerVertikal_);
    filer->readItem(&layerTitle_);
    filer->readItem(&layerText_);
    filer->readItem(&styleTitle_);
    filer->readItem(&styleText_);
    filer->readItem(&number_);
    filer->readItem(&format_);
    filer->readItem(&system_);
    // Set first because the object may hold older values, as when undo reads into it. Version 1
    // has neither the z flag nor the user text, version 2 the text alone.
    showZ_ = 0;
    if (version >= kFirstWithShowZ)
        filer->readItem(&showZ_);
    userText_.Empty();
    if (version >= kFirstWithUserText)
        filer->readItem(userText_);
    Adesk::UInt32 count = 0;
    filer->readItem(&count);
    // The ids, their lookup set and the cached order are emptied together; ids left from before
    // would otherwise mix with those read.
    coordPoints_.setLogicalLength(0);
    listed_.clear();
    forgetNameOrder();
    // A damaged count ends at the record's end with a read error.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        // Null references are dropped, so the list may end up shorter than the count. An id filed
        // twice stays twice in coordPoints_ but once in listed_, which removeCoordPoint allows
        // for.
        if (id.isValid()) {
            coordPoints_.append(id);
            listed_.insert(id);
        }
    }
    // Reads are not checked one by one: a failure in any of them shows here, after the list has
    // taken what came before it.
    return filer->filerStatus();
}
