/*
 * Builds the report of the drawing check as a list of text lines. checkDrawing() runs the chosen
 * checks one after another on the same collected positions, and each returns how many cases it
 * found, which decides between a summary and a "none" text. The first two checks write a line for
 * each case through the shared Report, while the label check marks objects in the drawing and only
 * counts them. Objects that cannot be opened are passed over without a line.
 */
#include "DrawingChecks.h"

#include "InfoTexts.h"
#include "UnlabelledColour.h"

#include "BarShapeValues.h"
#include "KOBAR_SteelBars.h"
#include "NumberText.h"
#include "QZTRAus.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A straight bar without hooks: two hook vertices at each end and one bar segment between them.
constexpr int kStraightBarVertices = 6;
// The index that follows the two hook vertices 0 and 1 at the start of the bar.
constexpr int kBarSegment = 2;
// Not a CString: a global is made as the library is mapped, where running short of memory can only
// end the program.
constexpr const wchar_t* kDashLine = L"---------------------------------";

// Gathers the lines in the order of the calls, so the caller's sequence is the layout. It keeps a
// reference to the service, which must outlive it.
class Report {
public:
    explicit Report(KOBAR_ArxService& service) : service_(service) {}

    void text(int number) { lines_.append(service_.getDialogText(kReportTextGroup, number)); }
    void line(const CString& line) { lines_.append(line); }
    void empty() { lines_.append(CString()); }
    void heading(int number)
    {
        text(number);
        line(kDashLine);
        empty();
    }
    void summary(int count, int number)
    {
        // A count of 3 gives "> 3 " followed by the text of that number.
        line(L"> " + intToString(count) + L" " + service_.getDialogText(kReportTextGroup, number));
    }
    CString reportText(int number) const { return service_.getDialogText(kReportTextGroup, number); }
    AcArray<CString> lines() const { return lines_; }

private:
    KOBAR_ArxService& service_;
    AcArray<CString> lines_;
};

int checkZeroPieces(const KOBAR_SteelBars& positions, Report& report)
{
    int found = 0;
    for (int i = 0; i < positions.count(); ++i) {
        AcDbEntityPointer position(positions.getIdAt(i), AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            continue;
        // Stays -1 for a position of neither class, which is then not taken for one with 0 pieces.
        int pieces = -1;
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(position.object()))
            pieces = shape->getPieces();
        else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(position.object()))
            pieces = special->getPieces();
        if (pieces != 0)
            continue;
        report.line(report.reportText(kZeroPiecesLine) + L" " + intToString(positions.getNumberAt(i)));
        ++found;
    }
    return found;
}

// The values are copied out of the position, so no object has to stay open while the bars are
// compared.
struct StraightBar {
    int index = 0;
    int number = 0;
    int diameter = 0;
    int length = 0;
};

// Every condition must hold: a bar with a varying length, a hook or a bent segment is not
// compared, as its length alone does not describe it.
bool isStraightBar(const QZTRPosHeraus& shape)
{
    return shape.posType() == kPosTypeBar && !shape.hasDelta() &&
           shape.numVerts() == kStraightBarVertices && shape.getRadiusOnIndex(kBarSegment) == 0 &&
           shape.firstHook() == 0 && shape.secondHook() == 0;
}

std::vector<StraightBar> straightBars(const KOBAR_SteelBars& positions)
{
    std::vector<StraightBar> bars;
    for (int i = 0; i < positions.count(); ++i) {
        AcDbObjectPointer<QZTRPosHeraus> shape(positions.getIdAt(i), AcDb::kForRead);
        if (shape.openStatus() == Acad::eOk && isStraightBar(*shape.object()))
            bars.push_back({i, positions.getNumberAt(i), shape->diameter(), shape->getLength()});
    }
    return bars;
}

CString signedText(int value)
{
    // Only the plus needs adding; 0 stays without a sign.
    return value > 0 ? L"+" + intToString(value) : intToString(value);
}

// Compares only bars of one diameter whose lengths lie within the tolerance: sorted by diameter and
// length, each bar meets the few after it; the pairs are then reported in list order.
int checkIdenticalBars(const KOBAR_SteelBars& positions, int tolerance, Report& report)
{
    const std::vector<StraightBar> bars = straightBars(positions);
    // Sorts places in the list instead of the bars, so that bars keeps the list order needed for
    // the report.
    std::vector<size_t> order(bars.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&bars](size_t a, size_t b) {
        return std::pair(bars[a].diameter, bars[a].length) < std::pair(bars[b].diameter, bars[b].length);
    });
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < order.size(); ++i) {
        const StraightBar& bar = bars[order[i]];
        for (size_t j = i + 1; j < order.size(); ++j) {
            const StraightBar& other = bars[order[j]];
            // Lengths rise within a diameter, so no later bar can fit once one does not. With
            // tolerance 5 and lengths 1000, 1004 and 1007, the first pairs with 1004 and stops at
            // 1007, and 1004 then pairs with 1007.
            if (other.diameter != bar.diameter || other.length - bar.length > tolerance)
                break;
            // Puts the bar that comes earlier in the list first, whichever is shorter.
            pairs.emplace_back(std::min(order[i], order[j]), std::max(order[i], order[j]));
        }
    }
    std::sort(pairs.begin(), pairs.end());
    // The difference is the second bar less the first, so 1004 listed before 1000 is reported as
    // -4mm.
    for (const auto& [first, second] : pairs)
        report.line(report.reportText(kIdenticalBarsLine) + L" " + intToString(bars[first].number) + L" > " +
                    intToString(bars[second].number) + L" : " + signedText(bars[second].length - bars[first].length) +
                    L"mm");
    return static_cast<int>(pairs.size());
}

int checkMissingLabels(KOBAR_ArxService& service, const KOBAR_SteelBars& positions)
{
    int found = 0;
    for (int i = 0; i < positions.count(); ++i) {
        if (positions.getKindAt(i) != KOBAR_SteelBars::kBarShape)
            continue;
        // The reactor leads from the position to its placed bars and distributions; without it the
        // position is skipped.
        AcDbObjectPointer<QZTRPosHerausReact> reactor(service.getPosHerausReactor(positions.getIdAt(i)), AcDb::kForRead);
        if (reactor.openStatus() != Acad::eOk)
            continue;
        for (Adesk::UInt32 k = 0; k < reactor->countPosVerlegt(); ++k) {
            AcDbObjectPointer<QZTRPosVerlegt> placed(reactor->getPosVerlegtAt(static_cast<int>(k)), AcDb::kForRead);
            // Called for labelled objects as well, with the second argument telling whether a
            // label is there; what it returns decides whether the object counts.
            if (placed.openStatus() == Acad::eOk && markUnlabelled(*placed.object(), !placed->getBezVerlegt().isNull()))
                ++found;
        }
        for (Adesk::UInt32 k = 0; k < reactor->countPosAus(); ++k) {
            AcDbObjectPointer<QZTRAus> distribution(reactor->getPosAusAt(static_cast<int>(k)), AcDb::kForRead);
            if (distribution.openStatus() == Acad::eOk &&
                markUnlabelled(*distribution.object(), !distribution->getBezVerlegt().isNull()))
                ++found;
        }
    }
    return found;
}

} // namespace

// The bits are tested separately, so any mix works: checks = 5 runs the zero-piece and label
// checks. With 0 only the title and the end line remain.
AcArray<CString> checkDrawing(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, int checks, int tolerance)
{
    Report report(service);
    report.text(kReportTitle);
    report.empty();
    if (checks & kCheckZeroPieces) {
        report.heading(kZeroPiecesHeading);
        if (const int found = checkZeroPieces(positions, report); found > 0) {
            report.empty();
            report.summary(found, kZeroPiecesFound);
        } else {
            report.text(kNoZeroPieces);
        }
        report.empty();
    }
    if (checks & kCheckIdenticalBars) {
        report.heading(kIdenticalBarsHeading);
        if (const int found = checkIdenticalBars(positions, tolerance, report); found > 0) {
            report.empty();
            report.summary(found, kIdenticalBarsFound);
        } else {
            report.text(kNoIdenticalBars);
        }
        report.empty();
    }
    if (checks & kCheckMissingLabels) {
        report.heading(kMissingLabelsHeading);
        // This check adds no lines of its own, so the summary follows the heading without an empty
        // line.
        if (const int found = checkMissingLabels(service, positions); found > 0)
            report.summary(found, kMissingLabelsFound);
        else
            report.text(kNoMissingLabels);
        report.empty();
    }
    report.text(kReportEnd);
    return report.lines();
}
