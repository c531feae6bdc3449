#pragma once
#include "rx/AcRxObject.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AcRxService;

// The module's exported entry point; the linker hands it every application message.
using AcRxEntryPointFunction = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* pkt);

// Loads and unloads module libraries and sends them the application messages. Registered in the
// system registry under "DynamicLinker". A module is named by path, or by file name (with or
// without extension, any case) in the module folder. The packet of every message is the module's
// application id, which is what unlockApplication and registerAppMDIAware take.
class AcRxDynamicLinker : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override { return desc(); }

    AcRxDynamicLinker();
    ~AcRxDynamicLinker() override;

    // Loads the module and sends it kInitAppMsg, then kLoadDwgMsg once per open drawing. A module
    // of the file name that is already loaded (from any folder) stays as it is and counts as
    // loaded. A library of the name that the process has mapped already is not mapped a second
    // time: the mapped one becomes the module. printit puts the outcome on the command line; a
    // failure's reason is kept in lastError() either way. Memory running short in the module's
    // start or its set-up of a drawing is no failure of the module's: the module goes again, and
    // the shortage goes on to the caller as std::bad_alloc.
    bool loadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
    // Refused for a module that did not unlock itself, or whose kUnloadAppMsg answers an error.
    // Memory running short in its handlers is no refusal: it goes on to the caller as
    // std::bad_alloc, the module staying loaded unless its kUnloadAppMsg answered that it may go.
    bool unloadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(const ACHAR* moduleName) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    bool isAppMDIAware(const ACHAR* moduleName) const;
    // Publishes the service in the service dictionary; answers it, or the one already there.
    AcRxObject* registerService(const ACHAR* serviceName, AcRxService* service);

    // The host's side.
    void setModuleFolder(const std::filesystem::path& folder);
    const std::filesystem::path& moduleFolder() const { return moduleFolder_; }
    // Where a module name leads: an existing file, or empty when none fits.
    std::filesystem::path findModule(const std::wstring& moduleName) const;
    // The file a loaded module was loaded from, by the address its library is mapped at; empty
    // when no loaded module is mapped there.
    std::filesystem::path loadedFrom(const void* libraryAddress) const;
    // The file names (with extension) of the loaded modules, in load order.
    std::vector<std::wstring> loadedModules() const;
    // The full path of the module whose message handler runs now; empty outside of one.
    std::wstring runningModulePath() const;
    const std::wstring& lastError() const { return lastError_; }
    // Sends a message to every loaded module, e.g. kLoadDwgMsg when a drawing has been opened. An
    // exception that escapes a handler is reported and swallowed, except a shortage of memory: in
    // the set-up of a drawing (kLoadDwgMsg) it goes on to the caller, and the drawing is not
    // loaded; in any other message it is noted (rx/SwallowedShortage.h) for the sender to take.
    void sendToAllModules(AcRx::AppMsgCode msg);
    // Runs a function once with each open drawing made current; the document manager installs it.
    using DrawingVisitor = std::function<void(const std::function<void()>& perDrawing)>;
    void setDrawingVisitor(DrawingVisitor visitor) { drawingVisitor_ = std::move(visitor); }
    // Turns a module's own spelling of a folder (Windows separators, any case) into an existing
    // local folder; the host installs the platform's path helper. Without one, separators only.
    using FolderResolver = std::function<std::filesystem::path(const std::wstring& folder)>;
    void setFolderResolver(FolderResolver resolver) { folderResolver_ = std::move(resolver); }
    // Where printed outcomes go; the editor connects its command line.
    using MessageSink = std::function<void(const std::wstring& line)>;
    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    // Unloads every module, last loaded first, whether locked or not: the end of a host session. A
    // handler that runs short of memory is noted, and its module goes all the same.
    void unloadAll();
    // Hears of each module whose code is about to go (after its kUnloadAppMsg, before the library
    // is closed), with a test of whether an address is in that module's code, so that whoever
    // holds objects made by the module (the clipboard) can let them go while their code is there.
    using ModuleCode = std::function<bool(const void* address)>;
    using ReleaseListener = std::function<void(const ModuleCode& isModuleCode)>;
    void setReleaseListener(ReleaseListener listener) { releaseListener_ = std::move(listener); }

private:
    struct Module;
    Module* moduleOf(void* appId) const;
    Module* moduleNamed(const std::wstring& moduleName) const;
    AcRx::AppRetCode send(Module& module, AcRx::AppMsgCode msg);
    void reportEscape(const Module& module) const noexcept;
    void sendLoadDrawing(Module& module);
    void release(Module& module);
    bool fail(bool printit, std::wstring message);
    void print(const std::wstring& line) const;

    std::filesystem::path moduleFolder_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::uint64_t loads_ = 0;
    std::vector<Module*> running_;
    DrawingVisitor drawingVisitor_;
    FolderResolver folderResolver_;
    MessageSink messageSink_;
    ReleaseListener releaseListener_;
    std::wstring lastError_;
};

AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker acrxDynamicLinkerPtr()

bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd = false);
