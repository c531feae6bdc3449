// How the mesh list draws its table: title, header, rows, a sum row per type and the total.
#include "QZTRMatteListe.h"

#include "ListTablePen.h"
#include "MatteListeLayout.h"
#include "ObjectsService.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/GraphicsRefresh.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

namespace {

using namespace MatteListeLayout;

// The preview's frame colour: white on the host's dark background.
constexpr Adesk::UInt16 kPreviewColour = 7;

// Without the service a question mark stands in for each term, so the table keeps its form and
// still draws.
CString translated(const wchar_t* term)
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr ? service->getTranslation(term, true) : CString(L"?");
}

CString twoDecimals(double value)
{
    return doubleToString(value, 2, 0);
}

// x along the top edge, depth downwards from it.
class TablePen : public ListTablePen {
public:
    // Fixes origin and direction at the list's top left corner, so every position below is
    // relative to the table and turns with it.
    TablePen(AcGiWorldDraw* worldDraw, const QZTRMatteListe& list)
        : ListTablePen(worldDraw, list, list.basePoint(), list.baseVec(), 1.0, list.colorIndex())
    {
    }

    // Depths are positive downwards while the pen's y goes up, hence the minus: across(10.0) draws
    // at y = -10. Depth is turned into y only in these three methods.
    void across(double depth) { line(0.0, -depth, kWidth, -depth); }
    void down(double x, double top, double bottom) { line(x, -top, x, -bottom); }
    void write(const CString& content, double x, double depth, TextAlign align) { text(content, x, -depth, align); }
};

void drawHeader(TablePen& pen)
{
    struct Header {
        double centre;
        const wchar_t* term;
        double baseline;
        bool translate;
    };
    // Headings of one, two and three lines are all centred on depth 15: a single line at 15, two
    // at 13 and 17, three at 11, 15 and 19. Each line is translated as a term of its own; the
    // units are not.
    const Header headers[] = {
        {5.0, L"Pos.", 15.0, true},      {15.5, L"Stk.", 15.0, true},     {33.5, L"Typ", 15.0, true},
        {53.75, L"Länge", 13.0, true},   {53.75, L"[cm]", 17.0, false},   {69.25, L"Breite", 13.0, true},
        {69.25, L"[cm]", 17.0, false},   {87.0, L"Gesamt", 11.0, true},   {87.0, L"Fläche", 15.0, true},
        {87.0, L"[m²]", 19.0, false},    {107.0, L"Gesamt", 11.0, true},  {107.0, L"Gewicht", 15.0, true},
        {107.0, L"[kg]", 19.0, false},
    };
    // Layer and text style are those the caller has set on the pen.
    for (const Header& header : headers)
        pen.write(header.translate ? translated(header.term) : CString(header.term), header.centre, header.baseline,
                  TextAlign::Centre);
}

} // namespace

// Draws from the top down in one pass, with slotTop as the running depth. The pen keeps its layer
// and style until they are changed, so each block sets its own before drawing.
Adesk::Boolean QZTRMatteListe::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (objectId().isNull()) {
        // Dragged into place: the meshes cannot change meanwhile, so they are counted once.
        if (!previewHeight_)
            previewHeight_ = content().height();
        const AcGePoint3dArray corners = cornerPoints(*previewHeight_);
        worldDraw->subEntityTraits().setColor(kPreviewColour);
        // The corners come in rows (top left, top right, bottom left, bottom right); taking 3
        // before 2 goes round the frame instead of crossing it, and the first is repeated to close
        // it.
        const AcGePoint3d frame[5] = {corners[0], corners[1], corners[3], corners[2], corners[0]};
        worldDraw->geometry().polyline(5, frame);
        return Adesk::kTrue;
    }
    const MatteListeContent rows = content();
    // Taken from the same rows that are drawn below. It has to equal kHeaderBottom, one kRowHeight
    // for each row and each group's sum, and kTotalHeight, or the bottom line misses the end of
    // the table.
    const double height = rows.height();
    // Drawn while no current graphics are kept, the rows are what the list shows from now on.
    if (!keepsGraphicsOf(this))
        shown_ = rows;

    TablePen pen(worldDraw, *this);
    pen.useLayer(layerFrame_);
    pen.across(0.0);
    pen.across(kTitleHeight);
    pen.useLayer(layerTitle_);
    pen.useStyle(styleTitle_, kTitleTextHeight);
    CString title = translated(L"Mengenliste");
    CString meshes = translated(L"Matten");
    pen.write(spaceOutText(title) + L"  -  " + spaceOutText(meshes), kTitleCentre, kTitleBaseline, TextAlign::Centre);
    // Without meshes only the title box is drawn: its top and bottom lines are there already, the
    // two sides close it.
    if (rows.groups.empty()) {
        pen.useLayer(layerFrame_);
        pen.down(0.0, 0.0, kTitleHeight);
        pen.down(kWidth, 0.0, kTitleHeight);
        return Adesk::kTrue;
    }

    pen.useLayer(layerFrame_);
    pen.across(kHeaderBottom);
    pen.useLayer(layerText_);
    pen.useStyle(styleText_, kTextHeight);
    drawHeader(pen);

    double slotTop = kHeaderBottom;
    // The first group's column lines start at the title's lower edge, so that they run through the
    // header too.
    double groupTop = kTitleHeight;
    for (const MatteListeGroup& group : rows.groups) {
        bool firstOfGroup = true;
        for (const MatteListeRow& row : group.rows) {
            // The first row of a group already has a line above it, from the header or from the
            // previous sum row.
            if (!firstOfGroup) {
                pen.useLayer(layerHorizontal_);
                pen.across(slotTop);
            }
            firstOfGroup = false;
            const double baseline = slotTop + kRowHeight - kRowBaselineLift;
            pen.useLayer(layerText_);
            pen.write(intToString(row.number), kNumberRight, baseline, TextAlign::Right);
            pen.write(intToString(row.pieces), kPiecesRight, baseline, TextAlign::Right);
            pen.write(row.typeText, kTypeCentre, baseline, TextAlign::Centre);
            // Lengths and widths are kept in mm and shown in cm, as the header says: 6000 is
            // written as 600.
            pen.write(intToString(row.length / 10), kLengthRight, baseline, TextAlign::Right);
            pen.write(intToString(row.width / 10), kWidthRight, baseline, TextAlign::Right);
            pen.write(twoDecimals(row.area), kAreaRight, baseline, TextAlign::Right);
            pen.write(twoDecimals(row.weight), kWeightRight, baseline, TextAlign::Right);
            slotTop += kRowHeight;
        }
        // slotTop now lies below the group's last row. With three rows from depth t and row height
        // h, the sum row runs from t + 3h to t + 4h, where the next group begins.
        const double sumBottom = slotTop + kRowHeight;
        pen.useLayer(layerFrame_);
        pen.across(slotTop);
        pen.across(sumBottom);
        pen.useLayer(layerText_);
        const double baseline = sumBottom - kRowBaselineLift;
        pen.write(translated(L"Summe") + L"   " + group.typeText + L" (" + twoDecimals(group.weightPerArea) + L" kg/m²)",
                  kTextIndent, baseline, TextAlign::Left);
        pen.write(twoDecimals(group.area), kAreaRight, baseline, TextAlign::Right);
        pen.write(twoDecimals(group.weight), kWeightRight, baseline, TextAlign::Right);
        pen.useLayer(layerVertikal_);
        // These lines stop above the sum row, which leaves its left part free for the long label.
        for (const double x : kGroupColumns)
            pen.down(x, groupTop, slotTop);
        groupTop = sumBottom;
        slotTop = sumBottom;
    }
    pen.useLayer(layerVertikal_);
    // Drawn after the loop, when slotTop is the bottom of the last sum row, so these columns run
    // unbroken through header, rows and sums.
    for (const double x : kTotalColumns)
        pen.down(x, kTitleHeight, slotTop);

    pen.useLayer(layerText_);
    pen.useStyle(styleText_, kTitleTextHeight);
    // The total has its own slot of kTotalHeight below the last sum row and is written in the
    // larger title height.
    const double totalBaseline = slotTop + kTotalHeight - kTotalBaselineLift;
    pen.write(translated(L"Gesamtgewicht") + L" [kg]", kTextIndent, totalBaseline, TextAlign::Left);
    pen.write(twoDecimals(rows.totalWeight), kWeightRight, totalBaseline, TextAlign::Right);

    pen.useLayer(layerFrame_);
    // The outer sides start at depth 0 and take in the title and the total, which the column lines
    // leave out.
    pen.down(0.0, 0.0, height);
    pen.down(kWidth, 0.0, height);
    pen.across(height);
    // True tells the host that the drawing is complete and needs no separate pass for each
    // viewport.
    return Adesk::kTrue;
}
