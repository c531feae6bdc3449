#pragma once
// The frame of every page of the PDF lists: the header block with the project data of the drawing
// on the left and the company (its text lines or its logo) on the right, and the page number at
// the bottom right. The exports draw their pages first and then reopen each page for its frame.
class KOBAR_ArxService;
class PdfDocument;

// Draws onto the current page, which the caller has reopened with the list page settings and
// finishes afterwards. Pages count from 1.
void drawPageFrame(KOBAR_ArxService& service, PdfDocument& document, int page, int pageCount);
// The frame pass once every page of the document is drawn: each page reopened for its frame.
void drawPageFrames(KOBAR_ArxService& service, PdfDocument& document, int pageCount);

// The logo box of the header block: 84 x 21 mm from (115, 267.5).
struct LogoPlacement {
    double x;
    double y;
    // One of them 0: it follows from the other and the picture's aspect ratio.
    double width;
    double height;
};
// A picture of width x height pixels fills the box in one direction and is centred in the other.
LogoPlacement logoPlacement(int width, int height);
