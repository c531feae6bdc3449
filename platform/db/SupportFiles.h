#pragma once
// Where the host finds its support files (linetype definitions, ...) when a module names one
// without a folder: the drawing's own folder first, then the application folder's support/.
#include <filesystem>
#include <string_view>

class AcDbDatabase;

// The support folder; by default app/support beside the program's bin/ folder, as the build lays
// out the application.
std::filesystem::path supportFolder();
void setSupportFolder(const std::filesystem::path& folder);

// A name with a folder (Windows or Linux spelling) is taken as it is; a bare name is looked for
// in the drawing's folder, then in the support folder. Empty when no such file exists.
std::filesystem::path findSupportFile(std::wstring_view fileName, const AcDbDatabase* db);
