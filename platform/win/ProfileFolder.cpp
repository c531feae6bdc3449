/*
 * Points drives, printers and registry at one folder and publishes that folder in the environment
 * for child processes.
 */
#include "win/ProfileFolder.h"

#include "win/Printers.h"
#include "win/Registry.h"
#include "win/WindowsPath.h"

#include <cstdlib>

void useProfileFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Made absolute because a child may run in another working folder, where a relative path would
    // lead elsewhere.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
    setDriveRoot(absolute / "drives");
    setPrinterListFile(absolute / "printers.txt");
    setRegistryFile(absolute / "registry.txt");
    ::setenv(kProfileVariable, absolute.c_str(), 1);
}

std::optional<std::filesystem::path> environmentPath(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::path(value);
}
