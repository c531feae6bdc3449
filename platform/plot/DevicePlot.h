#pragma once
// The host's plot of one layout through a plot device into a file, as the devices' drivers do it:
// - the host's own PDF output (a configuration with "device=PDF") writes the path it is given,
//   before the call returns;
// - the PDF-XChange 5 printer ("PDF-XChange Printer 2012") ignores the path: it writes
//   <Path>\<File>.pdf from the "Save" values of its profile (the configuration's "profile=") below
//   HKEY_CURRENT_USER, as they stand when the job is handed over;
// - the PDF-XChange 6 printer ("PDF-XChange Standard V6") ignores the path too: it writes
//   C:\Kobar_Temp\<drawing name> <layout>.pdf.
// A printer must be installed, and writes after the call has returned, as a spooling driver does
// (win/HostIdle.h); the job waits in the printer's queue (win/Printers.h) until then. Any other
// device plots nothing.
#include <string>

class AcDbDatabase;

inline constexpr const wchar_t* kHostPdfDriver = L"PDF";
inline constexpr const wchar_t* kXchg5Printer = L"PDF-XChange Printer 2012";
inline constexpr const wchar_t* kXchg6Printer = L"PDF-XChange Standard V6";
inline constexpr const wchar_t* kXchg5ProfilesKey =
    L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles";
inline constexpr const wchar_t* kXchg6OutputFolder = L"C:\\Kobar_Temp";

// The layout of the drawing (named drawingName, without folder and extension) plotted with its own
// plot settings on the device; false, noted as a file the running command did not write
// (win/UnwrittenFiles.h), when the device cannot take the job or the host's PDF output cannot write
// the file.
bool plotLayoutThroughDevice(AcDbDatabase* database, const std::wstring& drawingName, const std::wstring& layoutName,
                             const std::wstring& device, const std::wstring& path);

// Whether the device writes the path the plot is given (the host's own PDF output); the printers
// name their files themselves.
bool deviceWritesGivenPath(const std::wstring& device);

// A test switch: the printers take every job and write nothing, as a printer whose output went
// astray.
void setPrintersWriteNothing(bool writeNothing);
