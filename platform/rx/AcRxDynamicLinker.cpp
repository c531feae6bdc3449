#include "rx/AcRxDynamicLinker.h"

#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxService.h"
#include "rx/FolderEntryNames.h"
#include "rx/LastingWork.h"
#include "rx/SwallowedShortage.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <exception>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// wchar_t is UTF-32 here; the char32_t forms of path convert without regard to the process locale.
fs::path pathOf(const std::wstring& text) { return fs::path(std::u32string(text.begin(), text.end())); }

std::wstring wideOf(const fs::path& path)
{
    std::u32string text = path.u32string();
    return std::wstring(text.begin(), text.end());
}

std::wstring lowered(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

std::wstring stemOf(const std::wstring& fileName)
{
    size_t dot = fileName.rfind(L'.');
    return dot == std::wstring::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// An exact file name (any case) wins over a file whose name without extension fits, so that
// "KOBAR_DataDB.dbx" finds that file and "KOBAR_DataDB" finds it as well.
fs::path findInFolder(const fs::path& folder, const std::wstring& fileName)
{
    std::error_code error;
    if (fileName.empty() || !fs::is_directory(folder, error))
        return {};
    const std::wstring wanted = lowered(fileName);
    const std::wstring wantedStem = lowered(stemOf(fileName));
    std::vector<fs::path> byStem;
    for (const std::string& entry : folderEntryNames(folder)) {
        const fs::path path = folder / entry;
        const std::wstring name = lowered(wideOf(path.filename()));
        const bool exact = name == wanted;
        if ((!exact && stemOf(name) != wantedStem) || !fs::is_regular_file(path, error))
            continue;
        if (exact)
            return path;
        byStem.push_back(path);
    }
    if (byStem.empty())
        return {};
    return *std::min_element(byStem.begin(), byStem.end());
}

// Where the shared library holding an address is loaded; nullptr for an address of none.
const void* libraryBase(const void* address)
{
    Dl_info info{};
    return address != nullptr && ::dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

// Collects the mapped library of a file name (compared without case, as module names are).
struct MappedSearch {
    std::wstring fileName;
    std::string found;
    // What the comparison threw (memory running short): no exception may pass through the C
    // library that calls it, so the search stops and the caller throws it again.
    std::exception_ptr failure;
};

int matchMapped(struct dl_phdr_info* info, size_t, void* data) noexcept
{
    auto* search = static_cast<MappedSearch*>(data);
    if (info->dlpi_name == nullptr || *info->dlpi_name == '\0')
        return 0;
    try {
        const fs::path mapped(info->dlpi_name);
        if (lowered(wideOf(mapped.filename())) != search->fileName)
            return 0;
        search->found = info->dlpi_name;
    } catch (...) {
        search->failure = std::current_exception();
    }
    return 1;
}

// A handle of the library of that file name that the process has mapped already, wherever from: a
// module's dependency, or a module whose code stays mapped after it was unloaded (a library that
// defines unique symbols is never unmapped). Null when there is none.
void* mappedLibrary(const fs::path& file)
{
    MappedSearch search{lowered(wideOf(file.filename())), {}, {}};
    ::dl_iterate_phdr(matchMapped, &search);
    if (search.failure)
        std::rethrow_exception(search.failure);
    return search.found.empty() ? nullptr : ::dlopen(search.found.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
}

} // namespace

struct AcRxDynamicLinker::Module {
    fs::path path;
    void* handle = nullptr;
    AcRxEntryPointFunction entryPoint = nullptr;
    bool locked = true;
    bool mdiAware = false;
    // Counts the loads from 1: modules_ is in this order.
    std::uint64_t loadNumber = 0;

    std::wstring fileName() const { return wideOf(path.filename()); }
};

AcRxClass* AcRxDynamicLinker::desc()
{
    static AcRxClass* self = [] {
        AcRxObject::desc();
        return newAcRxClass(L"AcRxDynamicLinker", L"AcRxObject", 0, 0, 0, nullptr, nullptr, L"ObjectDBX Classes");
    }();
    return self;
}

AcRxDynamicLinker::AcRxDynamicLinker() = default;

AcRxDynamicLinker::~AcRxDynamicLinker() = default;

void AcRxDynamicLinker::setModuleFolder(const fs::path& folder) { moduleFolder_ = folder; }

fs::path AcRxDynamicLinker::findModule(const std::wstring& moduleName) const
{
    std::wstring spelled = moduleName;
    std::replace(spelled.begin(), spelled.end(), L'\\', L'/');
    const size_t slash = spelled.rfind(L'/');
    if (slash == std::wstring::npos)
        return findInFolder(moduleFolder_, spelled);
    const std::wstring folder = moduleName.substr(0, slash == 0 ? 1 : slash);
    const fs::path local = folderResolver_ ? folderResolver_(folder) : pathOf(spelled.substr(0, slash == 0 ? 1 : slash));
    return findInFolder(local, spelled.substr(slash + 1));
}

bool AcRxDynamicLinker::loadModule(const ACHAR* moduleName, bool printit, bool)
{
    const std::wstring name = moduleName ? moduleName : L"";
    const fs::path path = findModule(name);
    if (path.empty())
        return fail(printit, L"Unable to load " + name + L": no such module.");
    // As in a CAD host, a module is known by its file name: one of that name is loaded once,
    // wherever another file of the name lies.
    if (Module* loaded = moduleNamed(wideOf(path.filename()))) {
        if (printit)
            print(loaded->fileName() + L" is already loaded.");
        return true;
    }
    // A second copy of a mapped library would split the module's state in two, and its dependants
    // would go on using the first: the mapped one becomes the module, known by this path.
    void* handle = mappedLibrary(path);
    if (handle == nullptr)
        handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        std::string text = reason ? reason : "unknown error";
        return fail(printit, L"Unable to load " + wideOf(path) + L": " + wideOf(fs::path(text)));
    }
    auto entry = reinterpret_cast<AcRxEntryPointFunction>(::dlsym(handle, "acrxEntryPoint"));
    if (entry == nullptr) {
        ::dlclose(handle);
        return fail(printit, L"Unable to load " + wideOf(path) + L": it has no acrxEntryPoint.");
    }
    auto module = std::make_unique<Module>();
    module->path = path;
    module->handle = handle;
    module->entryPoint = entry;
    module->loadNumber = ++loads_;
    Module& added = *module;
    modules_.push_back(std::move(module));
    // A shortage its start met is no failure of the module's: the line that loaded it ran short.
    const SwallowedShortageScope swallowing;
    if (send(added, AcRx::kInitAppMsg) != AcRx::kRetOK) {
        if (swallowing.swallowed()) {
            release(added);
            throw std::bad_alloc();
        }
        const std::wstring file = added.fileName();
        release(added);
        return fail(printit, L"Unable to load " + file + L": its initialization failed.");
    }
    try {
        if (swallowing.swallowed())
            throw std::bad_alloc();
        sendLoadDrawing(added);
    } catch (const std::bad_alloc&) {
        // Unloading takes no memory: the module goes as it came, and the line that loaded it ran short.
        if (drawingVisitor_)
            drawingVisitor_([&] { send(added, AcRx::kUnloadDwgMsg); });
        send(added, AcRx::kUnloadAppMsg);
        release(added);
        throw;
    }
    noteLastingWork();
    if (printit)
        print(added.fileName() + L" loaded.");
    return true;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* moduleName, bool printit, bool)
{
    const std::wstring name = moduleName ? moduleName : L"";
    Module* module = moduleNamed(name);
    if (module == nullptr)
        return fail(printit, L"Unable to unload " + name + L": it is not loaded.");
    if (module->locked)
        return fail(printit, L"Unable to unload " + module->fileName() + L": it is locked.");
    // A handler that ran short did not refuse: the line that unloads runs short. A module that
    // agreed to go goes all the same, and its line then ran short after its work.
    const SwallowedShortageScope swallowing;
    if (drawingVisitor_)
        drawingVisitor_([&] { send(*module, AcRx::kUnloadDwgMsg); });
    const bool agreed = send(*module, AcRx::kUnloadAppMsg) == AcRx::kRetOK;
    const bool shortOfMemory = swallowing.swallowed();
    if (!agreed && shortOfMemory)
        throw std::bad_alloc();
    if (!agreed)
        return fail(printit, L"Unable to unload " + module->fileName() + L": it refused.");
    // Its name is taken, not copied, which could run short before the module went.
    const fs::path path = std::move(module->path);
    release(*module);
    noteLastingWork();
    if (shortOfMemory || swallowing.swallowed())
        throw std::bad_alloc();
    if (printit)
        print(wideOf(path.filename()) + L" unloaded.");
    return true;
}

void AcRxDynamicLinker::unloadAll()
{
    while (!modules_.empty()) {
        Module& module = *modules_.back();
        if (drawingVisitor_)
            drawingVisitor_([&] { send(module, AcRx::kUnloadDwgMsg); });
        send(module, AcRx::kUnloadAppMsg);
        release(module);
    }
}

bool AcRxDynamicLinker::unlockApplication(void* appId)
{
    Module* module = moduleOf(appId);
    if (module != nullptr)
        module->locked = false;
    return module != nullptr;
}

bool AcRxDynamicLinker::lockApplication(void* appId)
{
    Module* module = moduleOf(appId);
    if (module != nullptr)
        module->locked = true;
    return module != nullptr;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* moduleName) const
{
    Module* module = moduleNamed(moduleName ? moduleName : L"");
    return module != nullptr && module->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    Module* module = moduleOf(appId);
    if (module != nullptr)
        module->mdiAware = true;
    return module != nullptr;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId)
{
    Module* module = moduleOf(appId);
    if (module != nullptr)
        module->mdiAware = false;
    return module != nullptr;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* moduleName) const
{
    Module* module = moduleNamed(moduleName ? moduleName : L"");
    return module != nullptr && module->mdiAware;
}

AcRxObject* AcRxDynamicLinker::registerService(const ACHAR* serviceName, AcRxService* service)
{
    if (serviceName == nullptr || service == nullptr)
        return nullptr;
    AcRxDictionary* services = acrxServiceDictionaryPtr();
    if (AcRxObject* existing = services->at(serviceName))
        return existing;
    services->atPut(serviceName, service);
    return service;
}

std::vector<std::wstring> AcRxDynamicLinker::loadedModules() const
{
    std::vector<std::wstring> names;
    for (const auto& module : modules_)
        names.push_back(module->fileName());
    return names;
}

fs::path AcRxDynamicLinker::loadedFrom(const void* libraryAddress) const
{
    for (const auto& module : modules_)
        if (libraryBase(reinterpret_cast<const void*>(module->entryPoint)) == libraryAddress)
            return module->path;
    return {};
}

std::wstring AcRxDynamicLinker::runningModulePath() const
{
    return running_.empty() ? std::wstring() : wideOf(running_.back()->path);
}

void AcRxDynamicLinker::sendToAllModules(AcRx::AppMsgCode msg)
{
    // Walked in load order without a copy of the list, since drawings close however short of memory
    // the host is. A module loaded by another module's handler gets its own messages when it loads,
    // and one unloaded by a handler hears no more.
    const std::uint64_t loadedBefore = loads_;
    std::uint64_t sentTo = 0;
    for (;;) {
        const auto next = std::partition_point(modules_.begin(), modules_.end(),
                                               [&](const auto& module) { return module->loadNumber <= sentTo; });
        if (next == modules_.end() || (*next)->loadNumber > loadedBefore)
            return;
        sentTo = (*next)->loadNumber;
        send(**next, msg);
    }
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::moduleOf(void* appId) const
{
    for (const auto& module : modules_)
        if (module.get() == appId)
            return module.get();
    return nullptr;
}

// A loaded module answers to its full path or its file name, with or without extension, any case.
AcRxDynamicLinker::Module* AcRxDynamicLinker::moduleNamed(const std::wstring& moduleName) const
{
    std::wstring spelled = moduleName;
    std::replace(spelled.begin(), spelled.end(), L'\\', L'/');
    const std::wstring fileName = lowered(spelled.substr(spelled.rfind(L'/') + 1));
    const bool byPath = spelled.find(L'/') != std::wstring::npos;
    const fs::path path = byPath ? findModule(moduleName) : fs::path();
    for (const auto& module : modules_) {
        if (byPath) {
            if (!path.empty() && module->path == path)
                return module.get();
            continue;
        }
        const std::wstring loaded = lowered(module->fileName());
        if (loaded == fileName || stemOf(loaded) == stemOf(fileName))
            return module.get();
    }
    return nullptr;
}

AcRx::AppRetCode AcRxDynamicLinker::send(Module& module, AcRx::AppMsgCode msg)
{
    running_.push_back(&module);
    AcRx::AppRetCode result = AcRx::kRetError;
    const SwallowedShortageScope swallowing;
    try {
        result = module.entryPoint(msg, &module);
        if (msg == AcRx::kLoadDwgMsg && swallowing.swallowed())
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        // A drawing that a module could not set up is not loaded: whoever brought it in takes it back.
        if (msg == AcRx::kLoadDwgMsg) {
            running_.pop_back();
            throw;
        }
        // No failure of the module's: whoever sent the message takes the shortage as its own, and an
        // unload or a close goes on.
        noteSwallowedShortage();
    } catch (...) {
        reportEscape(module);
    }
    running_.pop_back();
    return result;
}

// Said from a catch, which the unloads at the session's end reach however short of memory the host
// is: a report that runs short is noted as a shortage instead.
void AcRxDynamicLinker::reportEscape(const Module& module) const noexcept
{
    noteShortageOf([&] { print(module.fileName() + L": an exception escaped its message handler."); });
}

void AcRxDynamicLinker::sendLoadDrawing(Module& module)
{
    if (drawingVisitor_)
        drawingVisitor_([&] { send(module, AcRx::kLoadDwgMsg); });
}

void AcRxDynamicLinker::release(Module& module)
{
    if (releaseListener_) {
        const void* base = libraryBase(reinterpret_cast<const void*>(module.entryPoint));
        releaseListener_([base](const void* address) { return base != nullptr && libraryBase(address) == base; });
    }
    void* handle = module.handle;
    modules_.erase(std::find_if(modules_.begin(), modules_.end(), [&](const auto& m) { return m.get() == &module; }));
    ::dlclose(handle);
}

bool AcRxDynamicLinker::fail(bool printit, std::wstring message)
{
    lastError_ = std::move(message);
    if (printit)
        print(lastError_);
    return false;
}

void AcRxDynamicLinker::print(const std::wstring& line) const
{
    if (messageSink_)
        messageSink_(line);
    else
        std::fprintf(stderr, "%s\n", pathOf(line).c_str());
}

AcRxDynamicLinker* acrxDynamicLinkerPtr()
{
    static AcRxDynamicLinker* linker = [] {
        auto* created = new AcRxDynamicLinker();
        acrxSysRegistry()->atPut(L"DynamicLinker", created);
        return created;
    }();
    return linker;
}

bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd)
{
    return acrxDynamicLinkerPtr()->loadModule(moduleName, printit, asCmd);
}

bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd)
{
    return acrxDynamicLinkerPtr()->unloadModule(moduleName, false, asCmd);
}
