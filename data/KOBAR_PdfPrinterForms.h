#pragma once
// The custom paper forms of the PDF printer driver (PDF-XChange, versions 5 and 6) in the current
// user's registry, filled with the application's paper list so that plots find its formats.
class KOBAR_PaperList;

namespace KOBAR_PdfPrinterForms {

inline constexpr const wchar_t* kPlotConfigVersion5 = L"Kobar_XCHG_PDF.pc3";
inline constexpr const wchar_t* kPlotConfigVersion6 = L"Kobar_XCH6_PDF.pc3";

bool isVersion5Installed();
bool isVersion6Installed();

// Replace the driver's numbered forms 0001, 0002, ... by the paper list; false when the driver is
// missing or a key or value cannot be opened, created or written (forms written before stay).
bool writePdfPaperSizes5(const KOBAR_PaperList& papers);
bool writePdfPaperSizes6(const KOBAR_PaperList& papers);

} // namespace KOBAR_PdfPrinterForms
