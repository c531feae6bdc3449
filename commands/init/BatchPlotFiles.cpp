/*
 * Carries out the file side of the batch plot and drives the plot itself. The caller makes the
 * subfolder and checks a layout's name before it asks for a plot; plotLayoutToFile then hands one
 * layout, one target path and one configuration to the host's plot object over COM. The functions
 * share no state, so the order of calls rests with the caller.
 */
#include "BatchPlotFiles.h"

#include "com/HostAutomation.h"
#include "win/FileApi.h"

#include <new>

namespace {
constexpr const wchar_t* kPlotSubfolderSuffix = L"_Plotdateien";
constexpr const wchar_t* kCharactersNoFileNameHolds = L"\\/:*?\"<>|";

// A string handed to the host's automation, freed on every way out. Memory too short for it is a
// shortage, not a plot that failed.
class PlotString {
public:
    explicit PlotString(const CString& text) : string_(SysAllocString(text))
    {
        // For a text that is not null, SysAllocString returns null only when memory runs out.
        if (string_ == nullptr)
            throw std::bad_alloc();
    }
    ~PlotString() { SysFreeString(string_); }
    PlotString(const PlotString&) = delete;
    PlotString& operator=(const PlotString&) = delete;

    BSTR get() const { return string_; }

private:
    BSTR string_;
};
} // namespace

CString plotSubfolderPath(const CString& drawingFolder, const CString& drawingName)
{
    return drawingFolder + L"\\" + drawingName + kPlotSubfolderSuffix;
}

bool isPlainFileNamePart(const CString& part, bool mayBeEmpty)
{
    if (part.IsEmpty())
        return mayBeEmpty;
    // Two dots are refused anywhere in the part, so A..B is turned down as well as a bare step to
    // the parent folder.
    if (part.Find(L"..") >= 0)
        return false;
    for (int i = 0; i < part.GetLength(); ++i) {
        const wchar_t c = part.GetAt(i);
        if (c < L' ' || c == 0x7F || CString(kCharactersNoFileNameHolds).Find(c) >= 0)
            return false;
    }
    return true;
}

bool createPlotSubfolder(const CString& drawingFolder, const CString& drawingName)
{
    const CString folder = plotSubfolderPath(drawingFolder, drawingName);
    const DWORD attributes = GetFileAttributesW(folder);
    // A folder already there counts as success, a file of the same name as failure.
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    CreateDirectoryW(folder, nullptr);
    // The disk decides, not the result of CreateDirectoryW, so a folder another process made in
    // between still counts.
    const DWORD made = GetFileAttributesW(folder);
    return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void deleteFolderFile(const CString& folder, const CString& fileName)
{
    DeleteFileW(folder + L"\\" + fileName);
}

bool plotLayoutToFile(IHostDocument* document, const CString& plotConfig, const CString& layoutName,
                      const CString& folder, const CString& fileName)
{
    if (document == nullptr)
        return false;
    const PlotString name(layoutName);
    const PlotString target(folder + L"\\" + fileName);
    const PlotString configName(plotConfig);
    ScopedVariant layouts;
    VARIANT* list = &layouts;
    list->parray = SafeArrayCreateVector(VT_BSTR, 0, 1);
    list->vt = VT_ARRAY | VT_BSTR;
    const LONG first = 0;
    // SafeArrayPutElement copies the BSTR, so name still owns and frees its own string.
    SafeArrayPutElement(list->parray, &first, name.get());
    VARIANT config;
    VariantInit(&config);
    config.vt = VT_BSTR;
    // Borrowed from configName, so config must not be cleared: the string would be freed twice.
    config.bstrVal = configName.get();

    IHostPlot* plot = nullptr;
    if (FAILED(document->get_Plot(&plot)) || plot == nullptr)
        return false;
    VARIANT_BOOL plotted = VARIANT_FALSE;
    bool succeeded = false;
    try {
        // The chain stops at the first call that fails, so PlotToFile runs only once every setting
        // was accepted.
        succeeded = SUCCEEDED(plot->put_QuietErrorMode(VARIANT_TRUE)) &&
                    SUCCEEDED(plot->put_ShowProgress(VARIANT_FALSE)) && SUCCEEDED(plot->SetLayoutsToPlot(*layouts)) &&
                    SUCCEEDED(plot->put_NumberOfCopies(1)) && SUCCEEDED(plot->PlotToFile(target.get(), config, &plotted));
    } catch (...) {
        // No destructor releases plot, so it is released here before the exception travels on.
        plot->Release();
        throw;
    }
    plot->Release();
    // A successful HRESULT is not enough; the host must also have set plotted to VARIANT_TRUE.
    return succeeded && plotted == VARIANT_TRUE;
}
