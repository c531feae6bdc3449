/*
 * Turns a book held in memory into an .xlsx file by way of libxlsxwriter. Sheets only record
 * widths, heights and cells; nothing reaches the library until save. Then writeWorkbook rebuilds
 * the formats and after them the sheets in a library workbook, which is written to a scratch file
 * when it is closed. Only a complete scratch file is copied on to the target. Cells refer to
 * formats by address, and that address is also the key to the library's counterpart.
 */
#include "xlsx/XlsxBook.h"

#include "win/AtomicFile.h"
#include "win/SystemError.h"
#include "win/UnwrittenFiles.h"
#include "win/Utf8.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <fstream>
#include <new>
#include <string>
#include <unordered_map>

#include <unistd.h>

namespace {

uint8_t horizontalAlignment(XlsxAlignH align)
{
    // Without a default label the compiler can warn when a new enumerator is not handled here.
    switch (align) {
    case XlsxAlignH::kLeft:
        return LXW_ALIGN_LEFT;
    case XlsxAlignH::kCentre:
        return LXW_ALIGN_CENTER;
    case XlsxAlignH::kRight:
        return LXW_ALIGN_RIGHT;
    case XlsxAlignH::kGeneral:
        break;
    }
    return LXW_ALIGN_NONE;
}

uint8_t verticalAlignment(XlsxAlignV align)
{
    switch (align) {
    case XlsxAlignV::kCentre:
        return LXW_ALIGN_VERTICAL_CENTER;
    case XlsxAlignV::kTop:
        return LXW_ALIGN_VERTICAL_TOP;
    case XlsxAlignV::kBottom:
        break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// A private file of the temp folder that libxlsxwriter writes the workbook into; removed at the end.
class ScratchFile {
public:
    ScratchFile()
    {
        // mkstemp writes the final name over the X's, so it needs a buffer it can change. It also
        // creates the file, which keeps the name taken once the descriptor is closed. On failure
        // path_ stays empty, and save checks for that.
        std::string pattern = (std::filesystem::temp_directory_path() / "kobar-xlsx-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            ::close(fd);
            path_ = pattern;
        }
    }
    ~ScratchFile()
    {
        // The overload with an error code does not throw, which a destructor must not do while an
        // exception is passing through.
        if (!path_.empty())
            std::filesystem::remove(path_, ignored_);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::error_code ignored_;
};

lxw_format* buildFormat(lxw_workbook* workbook, const XlsxFormat& source)
{
    // The workbook owns the format and frees it on closing, so the caller must not free it or use
    // it after that.
    lxw_format* format = workbook_add_format(workbook);
    if (format == nullptr)
        throw std::bad_alloc();
    if (source.font != nullptr) {
        format_set_font_name(format, toUtf8(source.font->name).c_str());
        format_set_font_size(format, source.font->size);
        if (source.font->bold)
            format_set_bold(format);
    }
    format_set_num_format(format, toUtf8(source.numberFormat).c_str());
    if (source.alignH != XlsxAlignH::kGeneral)
        format_set_align(format, horizontalAlignment(source.alignH));
    // The same setter serves both directions: the library tells horizontal from vertical by the
    // value, so this call leaves the one above in force.
    format_set_align(format, verticalAlignment(source.alignV));
    return format;
}

lxw_error writeSheet(lxw_workbook* workbook, const XlsxSheet& sheet,
                     const std::unordered_map<const XlsxFormat*, lxw_format*>& formats)
{
    // A name the library takes leaves it only memory to fail for.
    const std::string name = toUtf8(sheet.name());
    // Success is 0, so the branch is taken only for a refusal, such as the square brackets in
    // Tabelle[1].
    if (const lxw_error refused = workbook_validate_sheet_name(workbook, name.c_str()))
        return refused;
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, name.c_str());
    if (worksheet == nullptr)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const auto& [columns, width] : sheet.columnWidths())
        if (const lxw_error error = worksheet_set_column(worksheet, static_cast<lxw_col_t>(columns.first),
                                                        static_cast<lxw_col_t>(columns.second), width, nullptr))
            return error;
    for (const auto& [row, height] : sheet.rowHeights())
        if (const lxw_error error = worksheet_set_row(worksheet, static_cast<lxw_row_t>(row), height, nullptr))
            return error;
    for (const auto& [place, cell] : sheet.cells()) {
        // A cell without a format, or with one that is not from this book, is not found and gets
        // the library's default look.
        const auto found = formats.find(cell.format);
        lxw_format* format = found == formats.end() ? nullptr : found->second;
        const auto row = static_cast<lxw_row_t>(place.first);
        const auto column = static_cast<lxw_col_t>(place.second);
        const lxw_error error =
            std::holds_alternative<double>(cell.value)
                ? worksheet_write_number(worksheet, row, column, std::get<double>(cell.value), format)
                : worksheet_write_string(worksheet, row, column, toUtf8(std::get<std::wstring>(cell.value)).c_str(),
                                         format);
        // The sheet's upper limits are checked by the library only here, so a row beyond the last
        // one ends the save rather than the earlier writeText or writeNumber.
        if (error != LXW_NO_ERROR)
            return error;
    }
    return LXW_NO_ERROR;
}

// The errors of libxlsxwriter's own files, which the system's error number tells better (a full
// disk, the file-size limit).
bool isFileError(lxw_error error)
{
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return true;
    default:
        return false;
    }
}

std::wstring wide(const char* text)
{
    // Widens byte by byte, which is right for ASCII text only; a UTF-8 ä would become two
    // characters.
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

} // namespace

void XlsxSheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (firstColumn >= 0 && lastColumn >= firstColumn)
        columnWidths_[{firstColumn, lastColumn}] = width;
}

void XlsxSheet::setRowHeight(int row, double height)
{
    if (row >= 0)
        rowHeights_[row] = height;
}

bool XlsxSheet::writeText(int row, int column, const std::wstring& text, const XlsxFormat* format)
{
    if (row < 0 || column < 0)
        return false;
    // A second write replaces value and format together, even a number by a text. The cell keeps
    // only the pointer to the format, so changes made to the format before save still count.
    cells_.insert_or_assign({row, column}, Cell{text, format});
    return true;
}

bool XlsxSheet::writeNumber(int row, int column, double value, const XlsxFormat* format)
{
    if (row < 0 || column < 0)
        return false;
    cells_.insert_or_assign({row, column}, Cell{value, format});
    return true;
}

XlsxSheet* XlsxBook::addSheet(const std::wstring& name)
{
    for (const XlsxSheet& sheet : sheets_)
        if (sheet.name() == name)
            return nullptr;
    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid; a vector would move them. The name itself is checked only on saving.
    return &sheets_.emplace_back(name);
}

XlsxFont* XlsxBook::addFont()
{
    return &fonts_.emplace_back();
}

XlsxFormat* XlsxBook::addFormat()
{
    return &formats_.emplace_back();
}

Acad::ErrorStatus XlsxBook::save(const std::filesystem::path& target, std::wstring& problem) const
{
    const FileBeingWritten writing;
    const ScratchFile scratch;
    Acad::ErrorStatus status = Acad::eFileAccessErr;
    if (scratch.path().empty())
        problem = L"no temporary file for the workbook";
    else
        status = writeWorkbook(scratch.path(), problem);
    if (status != Acad::eOk) {
        noteUnwrittenFile(problem);
        return status;
    }
    const ContentWriter copy = [&scratch](const ByteSink& sink) {
        std::ifstream in(scratch.path(), std::ios::binary);
        char buffer[1 << 16];
        // The last read usually falls short and fails, yet its bytes count. A file of 150000 bytes
        // comes as 65536, 65536 and 18928; the next read yields 0 and ends the loop.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
            if (!sink(reinterpret_cast<const Adesk::UInt8*>(buffer), static_cast<std::size_t>(in.gcount())))
                return false;
        // Reaching the end also sets the fail state, so bad() is asked instead.
        return !in.bad();
    };
    return writeFileAtomically(target, copy, problem);
}

Acad::ErrorStatus XlsxBook::writeWorkbook(const std::filesystem::path& file, std::wstring& problem) const
{
    // The library's memory running short is a shortage, never a workbook that could not be written.
    lxw_workbook_options options{};
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr)
        throw std::bad_alloc();
    lxw_error error = LXW_NO_ERROR;
    try {
        // Filled before any sheet is written, because writeSheet looks up each cell's format here.
        std::unordered_map<const XlsxFormat*, lxw_format*> formats;
        for (const XlsxFormat& format : formats_)
            formats[&format] = buildFormat(workbook, format);
        for (const XlsxSheet& sheet : sheets_)
            if ((error = writeSheet(workbook, sheet, formats)) != LXW_NO_ERROR)
                break;
    } catch (...) {
        // Closed to be freed: what it writes is a scratch file, which goes with the exception.
        workbook_close(workbook);
        throw;
    }
    // Closing writes the file and frees the workbook, whatever went before.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    // Kept at once, since later calls may change errno.
    const int systemError = errno;
    // The first error wins: a sheet's refusal is not hidden by the result of closing.
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error == LXW_NO_ERROR)
        return Acad::eOk;
    if (error == LXW_ERROR_MEMORY_MALLOC_FAILED)
        throw std::bad_alloc();
    // The system's number explains file errors only. A refused sheet name keeps the library's own
    // text, whatever errno closing left behind.
    if (isFileError(error) && systemError != 0) {
        problem = L"cannot write the workbook: " + systemErrorText(systemError);
        return fileErrorStatus(systemError);
    }
    problem = wide(lxw_strerror(error));
    return Acad::eFileAccessErr;
}
