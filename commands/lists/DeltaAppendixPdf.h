#pragma once
// The last section of the PDF bending schedule: for each bar shape with variable lengths, a table
// of its bars' lengths, under the title "Anhang - Deltalängen", two columns of tables a page. A
// shape cut in bundle groups gets one row per group and one column per variable segment; any other
// one row per variable segment with its first and last length, step and mean, then its fixed rest
// and the sums. Tables never run off the page: one wider than a column starts in the left column
// and takes both; one taller than a column goes on in the next column or page under its title and
// header again.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
class PdfDocument;

// Adds the appendix's pages after the pageCount pages of the document and finishes the last one;
// the new page count. Nothing for an empty list; an id that does not open as a bar shape is passed
// over.
int drawDeltaAppendix(KOBAR_ArxService& service, PdfDocument& document, int pageCount,
                      const AcDbObjectIdArray& deltaPositionIds);
