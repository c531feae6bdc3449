#include "PdfPageFrame.h"

#include "ListPdfPen.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "pdf/PdfDocument.h"

namespace {

constexpr double kLogoLeft = 115.0;
constexpr double kLogoBottom = 267.5;
constexpr double kLogoWidth = 84.0;
constexpr double kLogoHeight = 21.0;
constexpr double kLabelsX = 17.0;
constexpr double kValuesX = 32.0;

void drawCompany(const ListPdfPen& pen)
{
    KOBAR_ArxService& service = pen.service();
    if (service.getIntData(L"pictureShow") >= 1) {
        // A picture that cannot be read leaves the company part empty.
        const CString path = service.getStrData(L"picturePath");
        int width = 0;
        int height = 0;
        if (pen.document().pictureSize(path.str(), width, height, 1) == 0 && width > 0 && height > 0) {
            const LogoPlacement logo = logoPlacement(width, height);
            pen.document().placePicture(logo.x, logo.y, logo.width, logo.height, path.str(), 1);
        }
        return;
    }
    pen.font(4.5);
    pen.text(kLogoLeft, 283, service.getStrData(L"companyName"));
    pen.font(2.5);
    pen.text(kLogoLeft, 278, service.getStrData(L"companyData2"));
    pen.text(kLogoLeft, 273.5, service.getStrData(L"companyData3"));
    pen.text(kLogoLeft, 269, service.getStrData(L"companyData4"));
}

} // namespace

LogoPlacement logoPlacement(int width, int height)
{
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

    pen.font(3);
    pen.text(kLabelsX, 284, pen.word(L"Projekt") + L":");
    pen.text(kLabelsX, 278, pen.word(L"Plan") + L" " + pen.word(L"Nr.") + L":");
    pen.text(kLabelsX, 272.8, pen.word(L"Inhalt") + L":");
    pen.text(kLabelsX, 268, pen.word(L"Datum") + L":");
    pen.text(kValuesX, 268, service.getStrData(L"drawingDate"));

    pen.text(190, 2.5, pen.word(L"Seite") + L":");
    pen.rightAligned(204, 2.5, intToString(page) + L"/" + intToString(pageCount));

    pen.font(4);
    pen.text(kValuesX, 284, service.getStrData(L"drawingProject"));
    pen.text(kValuesX, 278, service.getStrData(L"drawingNumber"));
    pen.font(3.5);
    pen.text(kValuesX, 272.8, service.getStrData(L"drawingContent"));
    document.paintPath(PdfDocument::kStroke);
}

void drawPageFrames(KOBAR_ArxService& service, PdfDocument& document, int pageCount)
{
    for (int page = 1; page <= pageCount; ++page) {
        document.reopenPage(page);
        setListPageFormat(document);
        drawPageFrame(service, document, page, pageCount);
        document.finishPage();
    }
}
