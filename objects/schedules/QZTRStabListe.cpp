#include "QZTRStabListe.h"

#include "DrawingLoadPass.h"
#include "KOBAR_Diameters.h"
#include "ListTableLayers.h"
#include "ListTablePen.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "ReadableTable.h"
#include "ScheduleChanges.h"
#include "ScheduleRows.h"
#include "ScheduleSettings.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/DrawnReads.h"
#include "db/EntityFiling.h"
#include "db/GraphicsRefresh.h"
#include "rx/AcRxClass.h"

#include <vector>

ACRX_DXF_DEFINE_MEMBERS(QZTRStabListe, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRSTABLISTE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kStabListeVersion = 3;
// Version 2 added the style of the position numbers, version 3 the number range.
constexpr Adesk::UInt16 kVersionNumberStyle = 2;
constexpr Adesk::UInt16 kVersionRange = 3;
constexpr int kNumberStyle = 17;
// A drag copy's outline is drawn in white.
constexpr int kPreviewColour = 7;

// One column block is 90 wide; rows 5.5 under a heading ending at 17.
constexpr double kBlockWidth = 90.0;
constexpr double kHeadingBottom = 17.0;
constexpr double kRowHeight = 5.5;
constexpr double kTitleTextHeight = 3.0;
constexpr double kTextHeight = 2.5;
constexpr double kColumnLines[] = {10.0, 22.0, 32.0, 49.0, 70.0};

CString upper(CString text)
{
    text.MakeUpper();
    return text;
}

CString spaced(CString text)
{
    return spaceOutText(text);
}

// The list follows the positions it lists itself (markWhereRowsChanged): the graphics the drawing
// keeps of it do not follow them.
std::optional<ShownPositions> readListedRows(int start, int end)
{
    const ReadsFollowedByTheEntity followed;
    return ShownPositions::read(start, end);
}

} // namespace

QZTRStabListe::QZTRStabListe() = default;
QZTRStabListe::~QZTRStabListe() = default;

AcGePoint3d QZTRStabListe::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRStabListe::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    // The table goes along: a list dragged into place is counted once, not at every move.
    const AcGeVector3d moved = point - basePoint_;
    for (AcGePoint3d& corner : cornerPoints_)
        corner += moved;
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d QZTRStabListe::baseVector() const
{
    assertReadEnabled();
    return baseVector_;
}

Acad::ErrorStatus QZTRStabListe::setBaseVector(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    baseVector_ = vector;
    cornerPoints_.removeAll();
    return Acad::eOk;
}

void QZTRStabListe::takeSystemLayersAndStyles()
{
    assertWriteEnabled();
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    takeListTableSymbols(*service, *this,
                         {layerFrame_, layerHorizontal_, layerVertikal_, layerTitle_, layerText_, styleTitle_, styleText_});
    styleNumber_ = service->getStyleId(kNumberStyle);
}

#define KOBAR_STABLISTE_ID(getter, setter, member)                                                                     \
    AcDbObjectId QZTRStabListe::getter() const                                                                         \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return member;                                                                                                 \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRStabListe::setter(AcDbObjectId id)                                                           \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        member = id;                                                                                                   \
        return Acad::eOk;                                                                                              \
    }

KOBAR_STABLISTE_ID(layerFrame, setLayerFrame, layerFrame_)
KOBAR_STABLISTE_ID(layerHorizontal, setLayerHorizontal, layerHorizontal_)
KOBAR_STABLISTE_ID(layerVertikal, setLayerVertikal, layerVertikal_)
KOBAR_STABLISTE_ID(layerTitle, setLayerTitle, layerTitle_)
KOBAR_STABLISTE_ID(layerText, setLayerText, layerText_)
KOBAR_STABLISTE_ID(styleTitle, setStyleTitle, styleTitle_)
KOBAR_STABLISTE_ID(styleText, setStyleText, styleText_)
KOBAR_STABLISTE_ID(styleNumber, setStyleNumber, styleNumber_)

#undef KOBAR_STABLISTE_ID

Adesk::UInt16 QZTRStabListe::startNumber() const
{
    assertReadEnabled();
    return startNumber_;
}

Acad::ErrorStatus QZTRStabListe::setStartNumber(Adesk::UInt16 number)
{
    assertWriteEnabled();
    startNumber_ = number;
    cornerPoints_.removeAll();
    shown_.reset();
    return Acad::eOk;
}

Adesk::UInt16 QZTRStabListe::endNumber() const
{
    assertReadEnabled();
    return endNumber_;
}

Acad::ErrorStatus QZTRStabListe::setEndNumber(Adesk::UInt16 number)
{
    assertWriteEnabled();
    endNumber_ = number;
    cornerPoints_.removeAll();
    shown_.reset();
    return Acad::eOk;
}

AcGePoint3dArray QZTRStabListe::cornerPoints() const
{
    assertReadEnabled();
    if (cornerPoints_.length() != 4)
        drawTable(nullptr);
    return cornerPoints_;
}

bool QZTRStabListe::isPreviewAllowed() const
{
    return !isCommandCopy() && !isCommandGripScale();
}

bool QZTRStabListe::markWhereRowsChanged(const ListChanges& changes)
{
    assertReadEnabled();
    if (!shown_) {
        if (!ShownPositions::mayChange(changes))
            return false;
    } else {
        const ShownPositions::Change change = shown_->follow(changes, startNumber_, endNumber_);
        if (change == ShownPositions::Change::kNone)
            return false;
        if (change == ShownPositions::Change::kUnknown)
            shown_.reset();
    }
    recordGraphicsModified();
    return true;
}

const ShownPositions* QZTRStabListe::currentRows() const
{
    // The lists' pass brought the rows up to date with everything noted before it settled.
    AcDbDatabase* drawing = database();
    if (!shown_ || drawing == nullptr)
        return nullptr;
    const std::optional<ScheduleChanges::Settling> settled = ScheduleChanges::settled(drawing);
    if (!settled || ScheduleChanges::notedSince(drawing, settled->mark))
        return nullptr;
    return &*shown_;
}

AcRxObject* QZTRStabListe::clone() const
{
    if (!isPreviewAllowed())
        return nullptr;
    auto* copy = static_cast<QZTRStabListe*>(AcDbEntity::clone());
    if (copy != nullptr)
        copy->cornerPoints_ = cornerPoints();
    return copy;
}

Adesk::Boolean QZTRStabListe::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (objectId().isNull()) {
        const AcGePoint3dArray corners = cornerPoints();
        if (corners.length() == 4) {
            ListTablePen pen(worldDraw, *this, basePoint_, baseVector_, 1.0, kPreviewColour);
            // The corners lie in drawing units, the outline is drawn in table units.
            const double size = baseVector_.length();
            const double a = size > 0.0 ? corners[0].distanceTo(corners[1]) / size : 0.0;
            const double b = size > 0.0 ? corners[0].distanceTo(corners[2]) / size : 0.0;
            pen.useLayer(layerId());
            pen.polyline({{0.0, 0.0}, {a, 0.0}, {a, -b}, {0.0, -b}, {0.0, 0.0}});
            return Adesk::kTrue;
        }
    }
    drawTable(worldDraw);
    return Adesk::kTrue;
}

bool QZTRStabListe::drawTable(AcGiWorldDraw* worldDraw) const
{
    const ShownPositions* shown = currentRows();
    std::optional<ShownPositions> read;
    if (shown == nullptr) {
        read = readListedRows(startNumber_, endNumber_);
        if (!read)
            return false;
        shown = &*read;
    }
    const std::vector<ShownPositions::Row>& bars = shown->rows();
    KOBAR_Diameters diameters;
    KOBAR_ArxService* service = objectsService();
    auto tr = [service](const wchar_t* term) {
        return service != nullptr ? service->getTranslation(term, true) : CString(term);
    };
    ListTablePen pen(worldDraw, *this, basePoint_, baseVector_, 1.0, colorIndex());

    const int count = static_cast<int>(bars.size());
    const int blocks = count <= 1 ? 1 : 2;
    const double width = kBlockWidth * blocks;
    const int rows = count - count / 2;
    cornerPoints_.removeAll();
    cornerPoints_.append(pen.point(0.0, 0.0));
    cornerPoints_.append(pen.point(width, 0.0));

    pen.useLayer(layerFrame_);
    pen.line(0.0, 0.0, width, 0.0);
    pen.line(0.0, -7.0, width, -7.0);
    if (count == 0) {
        pen.line(0.0, 0.0, 0.0, -7.0);
        pen.line(width, 0.0, width, -7.0);
    }
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, kTitleTextHeight);
    pen.text(spaced(tr(L"Mengenliste")) + L"  -  " + spaced(tr(L"Stabstahl")), width / 2.0, -5.0, TextAlign::Centre);
    if (count == 0) {
        cornerPoints_.append(pen.point(0.0, -7.0));
        cornerPoints_.append(pen.point(width, -7.0));
        keepRowsRead(std::move(read));
        return true;
    }
    const ScheduleSettings settings = readScheduleSettings(service);

    // Headings of each block.
    pen.useLayer(layerFrame_);
    pen.line(0.0, -kHeadingBottom, width, -kHeadingBottom);
    pen.useLayer(layerText_);
    pen.useStyle(styleText_, kTextHeight);
    const std::vector<ColumnHeading> headings = quantityHeadings(tr, settings.plainDiameterSign, 59.5, 80.0);
    for (int block = 0; block < blocks; ++block)
        for (const ColumnHeading& heading : headings) {
            pen.text(heading.first, kBlockWidth * block + heading.x, -11.0, TextAlign::Centre);
            if (!heading.second.IsEmpty())
                pen.text(heading.second, kBlockWidth * block + heading.x, -15.0, TextAlign::Centre);
        }

    // Rows: the lines under them, then their values.
    for (int r = 0; r < rows; ++r) {
        pen.useLayer(r + 1 < rows ? layerHorizontal_ : layerFrame_);
        const double y = -kHeadingBottom - kRowHeight * (r + 1);
        pen.line(0.0, y, width, y);
    }
    double totalWeight = 0.0;
    for (int entry = 0; entry < count; ++entry) {
        const int block = entry < rows ? 0 : 1;
        const double x = kBlockWidth * block;
        const double baseline = -21.0 - kRowHeight * (entry - block * rows);
        const ShownPositions::Row& row = bars[static_cast<std::size_t>(entry)];
        const SchedulePosition& position = row.values;
        const ScheduleRowTexts cells = scheduleRowTexts(position, diameters.getWeightPerMetre(position.diameter));
        pen.useLayer(layerText_);
        pen.useStyle(styleNumber_, kTextHeight);
        pen.text(intToString(row.number), x + 8.5, baseline, TextAlign::Right);
        pen.useStyle(styleText_, kTextHeight);
        pen.text(cells.pieces, x + 20.0, baseline, TextAlign::Right);
        pen.text(cells.diameter, x + 29.0, baseline, TextAlign::Right);
        pen.text((position.variable ? L"v " : L"") + cells.length, x + 47.0, baseline, TextAlign::Right);
        pen.text(cells.metres, x + 68.0, baseline, TextAlign::Right);
        pen.text(cells.weight, x + 88.0, baseline, TextAlign::Right);
        diameters.addLength(position.diameter, cells.printedMetres);
        totalWeight += cells.printedWeight;
    }

    // Total row, frame and column lines.
    const double tableBottom = -(24.0 + kRowHeight * rows);
    const double rowsBottom = -(kHeadingBottom + kRowHeight * rows);
    pen.useLayer(layerFrame_);
    pen.line(0.0, tableBottom, width, tableBottom);
    pen.line(0.0, 0.0, 0.0, tableBottom);
    pen.line(width, 0.0, width, tableBottom);
    if (blocks == 2)
        pen.line(kBlockWidth, -7.0, kBlockWidth, rowsBottom);
    pen.useLayer(layerText_);
    pen.useStyle(styleText_, kTitleTextHeight);
    pen.text(tr(L"Gesamtgewicht") + L" [kg]   " + twoDecimals(totalWeight), width - 2.0, -(22.0 + kRowHeight * rows),
             TextAlign::Right);
    pen.useLayer(layerVertikal_);
    for (int block = 0; block < blocks; ++block)
        for (double column : kColumnLines)
            pen.line(kBlockWidth * block + column, -7.0, kBlockWidth * block + column, rowsBottom);

    // Metres and weights per diameter, largest first.
    const double diameterTop = tableBottom - 5.0;
    std::vector<int> listed;
    for (int i = 0; i < diameters.getCount(); ++i)
        if (diameters.getTotal(diameters.getDiameterAt(i)) > 0.0)
            listed.push_back(diameters.getDiameterAt(i));
    const double diameterBottom = diameterTop - 7.0 - kRowHeight * static_cast<double>(listed.size());
    pen.useLayer(layerFrame_);
    pen.line(0.0, diameterTop, kBlockWidth, diameterTop);
    pen.line(0.0, diameterTop - 7.0, kBlockWidth, diameterTop - 7.0);
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, kTitleTextHeight);
    const CString metresHeading = upper(tr(L"Lfm"));
    pen.text(upper(tr(L"Dim")), 11.0, diameterTop - 5.0, TextAlign::Centre);
    pen.text(metresHeading, 33.5, diameterTop - 5.0, TextAlign::Centre);
    pen.text(L"KG/" + metresHeading, 56.0, diameterTop - 5.0, TextAlign::Centre);
    pen.text(L"KG", 78.5, diameterTop - 5.0, TextAlign::Centre);
    double groups[kWeightGroups] = {};
    for (std::size_t k = 0; k < listed.size(); ++k) {
        const int diameter = listed[k];
        const double y = diameterTop - 7.0 - kRowHeight * static_cast<double>(k + 1);
        pen.useLayer(k + 1 < listed.size() ? layerHorizontal_ : layerFrame_);
        pen.line(0.0, y, kBlockWidth, y);
        const double total = diameters.getTotal(diameter);
        const double perMetre = diameters.getWeightPerMetre(diameter);
        const CString weight = twoDecimals(perMetre * total);
        pen.useLayer(layerText_);
        pen.useStyle(styleText_, kTextHeight);
        pen.text(intToString(diameter), 13.0, y + 1.5, TextAlign::Right);
        pen.text(twoDecimals(total), 42.0, y + 1.5, TextAlign::Right);
        pen.text(doubleToString(perMetre, 3, 0), 62.0, y + 1.5, TextAlign::Right);
        pen.text(weight, 87.0, y + 1.5, TextAlign::Right);
        groups[weightGroup(diameter) - 1] += printedValue(weight);
    }
    pen.useLayer(layerFrame_);
    pen.line(0.0, diameterTop, 0.0, diameterBottom);
    pen.line(kBlockWidth, diameterTop, kBlockWidth, diameterBottom);
    pen.useLayer(layerVertikal_);
    for (double x : {22.0, 45.0, 67.0})
        pen.line(x, diameterTop, x, diameterBottom);

    // Weights per diameter group.
    const double groupTop = diameterBottom - 5.0;
    pen.useLayer(layerFrame_);
    for (double y : {groupTop, groupTop - 7.0, groupTop - 18.0})
        pen.line(0.0, y, kBlockWidth, y);
    for (double x : {0.0, 45.0, kBlockWidth})
        pen.line(x, groupTop, x, groupTop - 18.0);
    pen.useLayer(layerHorizontal_);
    pen.line(0.0, groupTop - 12.5, kBlockWidth, groupTop - 12.5);
    pen.useLayer(layerVertikal_);
    for (double x : {22.0, 67.0})
        pen.line(x, groupTop, x, groupTop - 18.0);
    cornerPoints_.append(pen.point(0.0, groupTop - 18.0));
    cornerPoints_.append(pen.point(width, groupTop - 18.0));
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, kTitleTextHeight);
    const CString diameterHeading = upper(tr(L"Dim"));
    pen.text(diameterHeading, 11.0, groupTop - 5.0, TextAlign::Centre);
    pen.text(L"KG", 33.5, groupTop - 5.0, TextAlign::Centre);
    pen.text(diameterHeading, 56.0, groupTop - 5.0, TextAlign::Centre);
    pen.text(L"KG", 78.5, groupTop - 5.0, TextAlign::Centre);
    pen.useLayer(layerText_);
    pen.useStyle(styleText_, kTextHeight);
    pen.text(L"8-10", 17.0, groupTop - 11.0, TextAlign::Right);
    pen.text(twoDecimals(groups[0]), 42.0, groupTop - 11.0, TextAlign::Right);
    pen.text(L"20-30", 62.0, groupTop - 11.0, TextAlign::Right);
    pen.text(twoDecimals(groups[2]), 87.0, groupTop - 11.0, TextAlign::Right);
    pen.text(L"12-16", 17.0, groupTop - 16.5, TextAlign::Right);
    pen.text(twoDecimals(groups[1]), 42.0, groupTop - 16.5, TextAlign::Right);
    pen.text(L"36-40", 62.0, groupTop - 16.5, TextAlign::Right);
    pen.text(twoDecimals(groups[3]), 87.0, groupTop - 16.5, TextAlign::Right);

    // Notes beside the weight tables, or under them when the list has one block.
    const double noteX = blocks == 2 ? 95.0 : 5.0;
    const double noteY = blocks == 2 ? tableBottom - 9.0 : groupTop - 18.0 - 9.0;
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, kTitleTextHeight);
    auto note = [&](const CString& label, const CString& value, int line) {
        if (!label.IsEmpty())
            pen.text(label, noteX, noteY - 6.0 * line, TextAlign::Left);
        if (!value.IsEmpty())
            pen.text(value, noteX + 35.0, noteY - 6.0 * line, TextAlign::Left);
    };
    note(tr(L"Stahlgruppe") + L":", settings.steel, 0);
    note(tr(L"Betonsorte") + L":", settings.concrete1, 1);
    int line = 2;
    if (!settings.concrete2.IsEmpty())
        note(CString(), settings.concrete2, line++);
    note(tr(L"Betondeckung") + L":", settings.cover1, line++);
    if (!settings.cover2.IsEmpty())
        note(CString(), settings.cover2, line++);
    note(tr(L"Anzahl") + L" " + tr(L"Ausführungen") + L":  " + intToString(settings.productions), CString(), line);
    if (settings.productions > 1)
        note(tr(L"Gesamtgewicht") + L" (" + intToString(settings.productions) + L" * " + twoDecimals(totalWeight) +
                 L") = " + twoDecimals(settings.productions * totalWeight) + L" kg",
             CString(), line + 1);
    keepRowsRead(std::move(read));
    return true;
}

void QZTRStabListe::keepRowsRead(std::optional<ShownPositions> read) const
{
    // Read while the drawing keeps no current graphics of the list, the rows are what it shows
    // from now on; beside current graphics, those it showed stay.
    if (read && !objectId().isNull() && !keepsGraphicsOf(this))
        shown_ = std::move(read);
}

Acad::ErrorStatus QZTRStabListe::subErase(Adesk::Boolean erasing)
{
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRStabListe::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    transformReadableTable(basePoint_, baseVector_, cornerPoints(), xform);
    cornerPoints_.removeAll();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                  Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                  AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    gripPoints.append(cornerPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRStabListe::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset)
{
    return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus QZTRStabListe::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kStabListeVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVector_);
    for (const AcDbHardPointerId& id :
         {layerFrame_, layerVertikal_, layerHorizontal_, layerTitle_, layerText_, styleTitle_, styleText_, styleNumber_})
        filer->writeItem(id);
    filer->writeItem(startNumber_);
    filer->writeItem(endNumber_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRStabListe::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kStabListeVersion, version); read != Acad::eOk)
        return read;
    cornerPoints_.removeAll();
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    for (AcDbHardPointerId* id :
         {&layerFrame_, &layerVertikal_, &layerHorizontal_, &layerTitle_, &layerText_, &styleTitle_, &styleText_})
        filer->readItem(id);
    if (version >= kVersionNumberStyle)
        filer->readItem(&styleNumber_);
    startNumber_ = 0;
    endNumber_ = 0;
    if (version >= kVersionRange) {
        filer->readItem(&startNumber_);
        filer->readItem(&endNumber_);
    }
    shown_.reset();
    if (version < kVersionNumberStyle && filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRStabListe::takeSystemNumberStyle);
    return filer->filerStatus();
}

void QZTRStabListe::takeSystemNumberStyle()
{
    if (KOBAR_ArxService* service = objectsService())
        styleNumber_ = service->getStyleId(kNumberStyle);
}
