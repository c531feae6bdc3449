/*
 * Runs an embedded openpyxl script on a workbook through the shell, collects all it prints and
 * sorts that output into a Workbook. The script prints one record per line, its fields separated
 * by tabs and the first one naming its kind; readWorkbook fills the matching member and passes
 * over a record whose field count does not fit. Script and parser therefore have to change
 * together: a field added to the cell record needs a new count and a new place in Cell.
 */
#pragma once
// Workbooks of the tests read back by an independent reader: openpyxl, run by the system's
// Python, as a spreadsheet program reads them. Each cell comes with its kind, value, font and
// format as the file says them.
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace xlsx_reader {

struct Cell {
    // A formula or a date comes as "s" too: openpyxl hands over the one as its text and the other
    // as a date object, neither of them a Python number.
    std::string kind; // "n" number, "s" text
    std::string value;
    std::string font; // "Arial bold 12"
    std::string numberFormat;
    // Python prints an alignment that the file leaves unset as the text "None".
    std::string alignH;
    std::string alignV;
};

struct Workbook {
    bool read = false;
    // What the script printed before it failed, its traceback included; empty when the shell could
    // not be started at all.
    std::string error;
    std::vector<std::string> sheets;
    // Of the first sheet.
    std::map<std::string, double> columnWidths; // "A" -> 15, as a spreadsheet program shows it
    std::map<int, double> rowHeights;           // 1 -> 25
    // The script skips cells without a value, so a cell that is only formatted has no entry.
    std::map<std::string, Cell> cells;          // "B3" -> ...
    int maxRow = 0;
    int maxColumn = 0;
};

// A stored width of 15.71 is printed as 15.0: (15.71 * 7 - 5) / 7 is 14.996, rounded to two
// places. One column record of the file can span several columns; each gets its own line.
inline constexpr const char* kReaderScript = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print('sheets\t' + '\t'.join(wb.sheetnames))
ws = wb.worksheets[0]
print('size\t%d\t%d' % (ws.max_row, ws.max_column))
for key, dim in sorted(ws.column_dimensions.items()):
    if dim.width is not None and dim.customWidth:
        for col in range(dim.min, dim.max + 1):
            # The width a spreadsheet program shows: the file's less the padding of 5 pixels of
            # a 7-pixel digit of the default font.
            print('col\t%s\t%r' % (openpyxl.utils.get_column_letter(col), round((dim.width * 7 - 5) / 7, 2)))
for key, dim in sorted(ws.row_dimensions.items()):
    if dim.ht is not None:
        print('row\t%d\t%r' % (key, dim.ht))
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        kind = 'n' if isinstance(c.value, (int, float)) else 's'
        font = '%s %s %s' % (c.font.name, 'bold' if c.font.b else 'regular', ('%g' % c.font.sz))
        value = repr(c.value) if kind == 'n' else c.value
        print('cell\t%s\t%s\t%s\t%s\t%s\t%s\t%s' % (c.coordinate, kind, value, font, c.number_format,
              c.alignment.horizontal, c.alignment.vertical))
)";

// Makes the text one word for the shell. Within single quotes only the quote itself is special, so
// it closes the quoting, adds an escaped quote and opens again: it's becomes 'it'\''s'.
inline std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    // A tab at the very end adds no empty field: "a\tb\t" gives two.
    for (std::string field; std::getline(in, field, '\t');)
        out.push_back(field);
    return out;
}

inline Workbook readWorkbook(const std::filesystem::path& file)
{
    Workbook book;
    const std::string command = "/usr/bin/python3 -c " + quoted(kReaderScript) + " " + quoted(file.string()) + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return book;
    std::string output;
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose waits for the script, which could otherwise block
    // on a full pipe.
    for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), read);
    // Python ends with a status other than 0 after an uncaught exception, such as a missing
    // openpyxl or an unreadable file.
    book.read = ::pclose(pipe) == 0;
    if (!book.read) {
        book.error = output;
        return book;
    }
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> f = fields(line);
        if (f.empty())
            continue;
        if (f[0] == "sheets")
            book.sheets.assign(f.begin() + 1, f.end());
        else if (f[0] == "size" && f.size() == 3) {
            book.maxRow = std::stoi(f[1]);
            book.maxColumn = std::stoi(f[2]);
        } else if (f[0] == "col" && f.size() == 3)
            book.columnWidths[f[1]] = std::stod(f[2]);
        else if (f[0] == "row" && f.size() == 3)
            book.rowHeights[std::stoi(f[1])] = std::stod(f[2]);
        else if (f[0] == "cell" && f.size() == 8)
            book.cells[f[1]] = Cell{f[2], f[3], f[4], f[5], f[6], f[7]};
    }
    return book;
}

} // namespace xlsx_reader
