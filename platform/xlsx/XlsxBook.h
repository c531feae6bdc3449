#pragma once
// The spreadsheet library the coordinate lists are exported with, over libxlsxwriter. A book
// collects its sheets, fonts, cell formats and cells in memory; save writes them at once as an
// .xlsx workbook, which replaces a file of that name only when it was written completely.
// Rows and columns count from 0 (row 0, column 0 is A1). Objects a book hands out live as long as
// the book.
#include "rx/Acad.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

// The spreadsheet programs' built-in number format that shows a cell as text.
inline constexpr const wchar_t* kXlsxTextNumberFormat = L"@";

struct XlsxFont {
    std::wstring name = L"Calibri";
    bool bold = false;
    double size = 11.0;
};

enum class XlsxAlignH { kGeneral, kLeft, kCentre, kRight };
enum class XlsxAlignV { kBottom, kCentre, kTop };

struct XlsxFormat {
    const XlsxFont* font = nullptr;
    // A built-in format ("General", "@", "0.00") or a custom one ("0.000").
    std::wstring numberFormat = L"General";
    XlsxAlignH alignH = XlsxAlignH::kGeneral;
    XlsxAlignV alignV = XlsxAlignV::kBottom;
};

class XlsxSheet {
public:
    using Value = std::variant<std::wstring, double>;
    struct Cell {
        Value value;
        const XlsxFormat* format;
    };

    explicit XlsxSheet(std::wstring name) : name_(std::move(name)) {}

    const std::wstring& name() const { return name_; }
    // Widths in characters, heights in points.
    void setColumnWidth(int firstColumn, int lastColumn, double width);
    void setRowHeight(int row, double height);
    // A cell written twice keeps the last value. Negative places are refused.
    bool writeText(int row, int column, const std::wstring& text, const XlsxFormat* format);
    bool writeNumber(int row, int column, double value, const XlsxFormat* format);

    const std::map<std::pair<int, int>, double>& columnWidths() const { return columnWidths_; }
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    // By row, then column.
    const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }

private:
    std::wstring name_;
    std::map<std::pair<int, int>, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::map<std::pair<int, int>, Cell> cells_;
};

class XlsxBook {
public:
    XlsxSheet* addSheet(const std::wstring& name);
    XlsxFont* addFont();
    XlsxFormat* addFormat();

    // Writes the workbook. On failure the target stays as it was, the problem is described and the
    // file noted as one the running command did not write (win/UnwrittenFiles.h). Memory running
    // short, the library's too, goes on as std::bad_alloc.
    Acad::ErrorStatus save(const std::filesystem::path& target, std::wstring& problem) const;

private:
    // The workbook written by libxlsxwriter into the file.
    Acad::ErrorStatus writeWorkbook(const std::filesystem::path& file, std::wstring& problem) const;

    std::deque<XlsxSheet> sheets_;
    std::deque<XlsxFont> fonts_;
    std::deque<XlsxFormat> formats_;
};
