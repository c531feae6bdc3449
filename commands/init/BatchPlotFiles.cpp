#include "BatchPlotFiles.h"

#include "com/HostAutomation.h"
#include "win/FileApi.h"

namespace {
constexpr const wchar_t* kPlotSubfolderSuffix = L"_Plotdateien";
constexpr const wchar_t* kCharactersNoFileNameHolds = L"\\/:*?\"<>|";
} // namespace

CString plotSubfolderPath(const CString& drawingFolder, const CString& drawingName)
{
    return drawingFolder + L"\\" + drawingName + kPlotSubfolderSuffix;
}

bool isPlainFileNamePart(const CString& part, bool mayBeEmpty)
{
    if (part.IsEmpty())
        return mayBeEmpty;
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
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    CreateDirectoryW(folder, nullptr);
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
    IHostPlot* plot = nullptr;
    if (FAILED(document->get_Plot(&plot)) || plot == nullptr)
        return false;

    VARIANT layouts;
    VariantInit(&layouts);
    layouts.vt = VT_ARRAY | VT_BSTR;
    layouts.parray = SafeArrayCreateVector(VT_BSTR, 0, 1);
    const LONG first = 0;
    BSTR name = SysAllocString(layoutName);
    SafeArrayPutElement(layouts.parray, &first, name);
    SysFreeString(name);

    VARIANT config;
    VariantInit(&config);
    config.vt = VT_BSTR;
    config.bstrVal = SysAllocString(plotConfig);
    BSTR target = SysAllocString(folder + L"\\" + fileName);

    VARIANT_BOOL plotted = VARIANT_FALSE;
    const bool succeeded = SUCCEEDED(plot->put_QuietErrorMode(VARIANT_TRUE)) &&
                           SUCCEEDED(plot->put_ShowProgress(VARIANT_FALSE)) &&
                           SUCCEEDED(plot->SetLayoutsToPlot(layouts)) && SUCCEEDED(plot->put_NumberOfCopies(1)) &&
                           SUCCEEDED(plot->PlotToFile(target, config, &plotted));
    SysFreeString(target);
    VariantClear(&config);
    VariantClear(&layouts);
    plot->Release();
    return succeeded && plotted == VARIANT_TRUE;
}
