/*
 * Draws the header block and page number onto pages whose lists are already there. drawPageFrames
 * reopens the pages one by one, and drawPageFrame puts the outline, company part, labels, page
 * number and project values on each. Fonts stay set on the pen between these steps, so their order
 * decides the text sizes. Positions are fixed page coordinates with y growing upwards, except
 * where a wide label or page number shifts its neighbour.
 */
#include "PdfPageFrame.h"

#include "ListPdfPen.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "pdf/PdfDocument.h"

#include <algorithm>
#include <utility>

namespace {

// The box ends at x 199 and y 288.5, inside the header outline drawn by drawPageFrame. Its left
// edge is also where the company's text lines start.
constexpr double kLogoLeft = 115.0;
constexpr double kLogoBottom = 267.5;
constexpr double kLogoWidth = 84.0;
constexpr double kLogoHeight = 21.0;
constexpr double kLabelsX = 17.0;
constexpr double kValuesX = 32.0;
// The least room between a label and what follows it.
constexpr double kLabelGap = 1.5;
constexpr double kPageLabelX = 190.0;
constexpr double kPageNumberRight = 204.0;

void drawCompany(const ListPdfPen& pen)
{
    KOBAR_ArxService& service = pen.service();
    if (service.getIntData(L"pictureShow") >= 1) {
        // A picture that cannot be read leaves the company part empty.
        const CString path = service.getStrData(L"picturePath");
        int width = 0;
        int height = 0;
        // Both sizes must be positive, because logoPlacement divides by them.
        if (pen.document().pictureSize(path.str(), width, height, 1) == 0 && width > 0 && height > 0) {
            const LogoPlacement logo = logoPlacement(width, height);
            pen.document().placePicture(logo.x, logo.y, logo.width, logo.height, path.str(), 1);
        }
        // Leaves in either case, so the text lines never appear together with a picture or in
        // place of an unreadable one.
        return;
    }
    pen.font(4.5);
    pen.text(kLogoLeft, 283, service.getStrData(L"companyName"));
    pen.font(2.5);
    pen.text(kLogoLeft, 278, service.getStrData(L"companyData2"));
    pen.text(kLogoLeft, 273.5, service.getStrData(L"companyData3"));
    pen.text(kLogoLeft, 269, service.getStrData(L"companyData4"));
}

// The project part's labels, one above the other; answers where their values start: at their usual
// place, or clear of the widest label where a language needs more room for it.
double drawProjectLabels(const ListPdfPen& pen)
{
    // Set before the widths are measured below, and still in force afterwards for the date and the
    // page number.
    pen.font(3);
    const std::pair<double, CString> labels[] = {
        {284, pen.word(L"Projekt") + L":"},
        {278, pen.word(L"Plan") + L" " + pen.word(L"Nr.") + L":"},
        {272.8, pen.word(L"Inhalt") + L":"},
        {268, pen.word(L"Datum") + L":"},
    };
    double valuesX = kValuesX;
    for (const auto& [y, label] : labels) {
        pen.text(kLabelsX, y, label);
        // All values share one column. A label 20 wide moves it to 17 + 20 + 1.5 = 38.5; up to a
        // width of 13.5 it stays at 32.
        valuesX = std::max(valuesX, kLabelsX + pen.width(label) + kLabelGap);
    }
    return valuesX;
}

// "Page: 3/12" at the bottom right, in the labels' font; a long page number pushes its label to
// the left.
void drawPageNumber(const ListPdfPen& pen, int page, int pageCount)
{
    const CString label = pen.word(L"Seite") + L":";
    const CString number = intToString(page) + L"/" + intToString(pageCount);
    // With a number 10 wide and a label 8 wide, the label starts at 204 - 10 - 1.5 - 8 = 184.5
    // instead of 190. Both widths depend on the font set by the caller.
    pen.text(std::min(kPageLabelX, kPageNumberRight - pen.width(number) - kLabelGap - pen.width(label)), 2.5, label);
    pen.rightAligned(kPageNumberRight, 2.5, number);
}

} // namespace

LogoPlacement logoPlacement(int width, int height)
{
    // The cast avoids integer division, which would turn 300 x 200 into a ratio of 1. The box
    // itself has the ratio 4. A picture of 800 x 100 takes the full width, is 10.5 high and sits
    // at y 272.75; one of 200 x 100 takes the full height, is 42 wide and sits at x 136.
    const double ratio = static_cast<double>(width) / height;
    if (ratio > kLogoWidth / kLogoHeight)
        return {kLogoLeft, kLogoBottom + (kLogoHeight - kLogoWidth * height / width) / 2.0, kLogoWidth, 0.0};
    return {kLogoLeft + (kLogoWidth - kLogoHeight * width / height) / 2.0, kLogoBottom, 0.0, kLogoHeight};
}

void drawPageFrame(KOBAR_ArxService& service, PdfDocument& document, int page, int pageCount)
{
    const ListPdfPen pen(document, service);
    document.paintPath(PdfDocument::kStroke);
    pen.strokeWidth(0.5);
    pen.path({{15, 266}, {15, 291}, {204, 291}, {204, 266}, {15, 266}}, PdfDocument::kStroke);

    drawCompany(pen);

    // Has to run before the date and the page number, which use its font, and before the values,
    // which use its column.
    const double valuesX = drawProjectLabels(pen);
    pen.text(valuesX, 268, service.getStrData(L"drawingDate"));

    drawPageNumber(pen, page, pageCount);

    // Changes the font only now, after the page number is drawn; the project and plan number are
    // larger than the content line.
    pen.font(4);
    pen.text(valuesX, 284, service.getStrData(L"drawingProject"));
    pen.text(valuesX, 278, service.getStrData(L"drawingNumber"));
    pen.font(3.5);
    pen.text(valuesX, 272.8, service.getStrData(L"drawingContent"));
    document.paintPath(PdfDocument::kStroke);
}

void drawPageFrames(KOBAR_ArxService& service, PdfDocument& document, int pageCount)
{
    // Pages count from 1 up to and including pageCount; with 0 nothing is reopened. The list
    // format is set again after each reopening, before the frame is drawn.
    for (int page = 1; page <= pageCount; ++page) {
        document.reopenPage(page);
        setListPageFormat(document);
        drawPageFrame(service, document, page, pageCount);
        document.finishPage();
    }
}
