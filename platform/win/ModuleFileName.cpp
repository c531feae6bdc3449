/*
 * Finds the file behind a loaded module and reports it in Windows form. A handle can come from
 * moduleHandleContaining, which gives the base address of the module that holds a code or data
 * address. moduleFile asks the dynamic linker's own record first and then searches the loader's
 * list for that base.
 */
#include "win/ModuleFileName.h"

#include "rx/AcRxDynamicLinker.h"

#include "win/WinError.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>

namespace {

struct ModuleSearch {
    std::uintptr_t base;
    std::filesystem::path file;
};

int matchModule(struct dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<ModuleSearch*>(data);
    if (info->dlpi_addr != search->base)
        return 0;
    // The program itself is listed without a name.
    std::error_code error;
    search->file = info->dlpi_name && *info->dlpi_name ? std::filesystem::path(info->dlpi_name)
                                                       : std::filesystem::read_symlink("/proc/self/exe", error);
    // A non-zero answer ends dl_iterate_phdr's walk, so the first module with this base is the one
    // taken.
    return 1;
}

} // namespace

HMODULE moduleHandleContaining(const void* address)
{
    Dl_info info{};
    if (!address || ::dladdr(address, &info) == 0)
        return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

std::filesystem::path moduleFile(HMODULE module)
{
    std::error_code error;
    // A null handle means the running program, as it does on Windows.
    if (!module)
        return std::filesystem::read_symlink("/proc/self/exe", error);
    // A module is where the host loaded it from, also when its code was mapped from another file.
    const std::filesystem::path loaded = acrxDynamicLinker->loadedFrom(module);
    if (!loaded.empty())
        return loaded;
    ModuleSearch search{reinterpret_cast<std::uintptr_t>(module), {}};
    ::dl_iterate_phdr(matchModule, &search);
    if (search.file.empty())
        return {};
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(search.file, error);
    // Links are resolved where possible; otherwise the name the loader listed is used.
    return error ? search.file : canonical;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    const std::filesystem::path file = moduleFile(module);
    if (file.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const std::wstring path = toWindowsPath(file);
    // One place is kept for the terminator. The test for size 0 above matters here, because size -
    // 1 would wrap round to a huge count.
    const auto copied = static_cast<DWORD>(std::min<size_t>(path.size(), size - 1));
    std::copy_n(path.begin(), copied, buffer);
    buffer[copied] = L'\0';
    if (copied < path.size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        // A cut path answers size itself, a complete one always less. With 10 characters and a
        // size of 8, 7 are copied and the answer is 8; with a size of 11 the answer is 10.
        return size;
    }
    SetLastError(ERROR_SUCCESS);
    return copied;
}
