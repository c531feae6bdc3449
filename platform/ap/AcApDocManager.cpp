#include "ap/AcApDocManager.h"

#include "ap/AcApDocumentIterator.h"
#include "ap/DrawingChanges.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/CommandRunner.h"
#include "ed/EntityFinder.h"
#include "ed/SelectionSets.h"
#include "ed/Transcript.h"
#include "mfc/Resources.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDynamicLinker.h"
#include "rx/SwallowedShortage.h"
#include "win/PlatformMessages.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <filesystem>
#include <new>

ACRX_BUILTIN_DEFINE_MEMBERS(AcApDocManager, AcRxObject, nullptr, nullptr)

namespace {

// Runs a function with the document current, as the host does for work that belongs to one
// drawing, and puts the current document back without telling anyone.
class CurrentFor {
public:
    CurrentFor(AcApDocument*& current, AcApDocument* document) : current_(current), previous_(current)
    {
        set(document);
    }
    ~CurrentFor() { set(previous_); }

private:
    void set(AcApDocument* document)
    {
        current_ = document;
        acdbHostApplicationServices()->setWorkingDatabase(document ? document->database() : nullptr);
    }
    AcApDocument*& current_;
    AcApDocument* previous_;
};

// Runs the delivery of a notification to a reactor. While a drawing closes, a reactor that runs
// short of memory misses it, the command line says so, and the closing goes on: it cannot stop
// halfway. The shortage is noted for whoever closes the drawing (the command, the session's end).
// Else the shortage goes on to the caller, and ends the command that met it.
template <class Delivery> void deliver(bool closing, const Delivery& delivery)
{
    if (!closing) {
        delivery();
        return;
    }
    try {
        delivery();
    } catch (const std::bad_alloc&) {
        noteSwallowedShortage();
        Transcript::instance().shortOfMemoryLine(
            [] { return std::wstring(L"Out of memory while a drawing closed: a module missed a notification of it."); },
            "Out of memory while a drawing closed: a module missed a notification of it.\n");
    }
}

} // namespace

// The name goes through the mapping that the drawing's read and save go through, so that what is
// decided about a name is decided about the file it reaches.
std::wstring documentFilePath(const std::wstring& fileName)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(toLinuxPath(fileName), error);
    if (error)
        return fileName;
    return pathText(absolute.lexically_normal());
}

AcApDocManager::AcApDocManager()
{
    // Walked without a copy of the list: a module is unloaded, also after its load ran short, however
    // short of memory the host is.
    AcRxDynamicLinker::DrawingVisitor visitor = [this](const std::function<void()>& perDrawing) {
        for (size_t i = 0; i < documents_.size(); ++i) {
            CurrentFor scope(current_, documents_[i].get());
            perDrawing();
        }
    };
    CommandRunner::ScopeHook enter = [this](const std::wstring& name) { lockForCommand(name); };
    CommandRunner::ScopeHook leave = [this](const std::wstring&) { endCommand(); };
    // Handed over only once all is made, which takes memory: a manager whose making ran short is
    // freed, and no hook may be left on it.
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    CommandRunner& runner = CommandRunner::instance();
    linker->setDrawingVisitor(std::move(visitor));
    runner.setScopeHooks(std::move(enter), std::move(leave));
}

AcApDocManager::~AcApDocManager() = default;

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const
{
    for (const auto& document : documents_)
        if (database != nullptr && document->database() == database)
            return document.get();
    return nullptr;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const
{
    std::vector<AcApDocument*> open;
    for (const auto& document : documents_)
        open.push_back(document.get());
    return new AcApDocumentIterator(std::move(open));
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor)
{
    if (reactor != nullptr && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end())
        reactors_.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor)
{
    reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

void AcApDocManager::notify(const std::function<void(AcApDocManagerReactor&)>& event)
{
    const bool closing = closing_ > 0;
    std::vector<AcApDocManagerReactor*> listeners;
    deliver(closing, [&] { listeners = reactors_; });
    for (AcApDocManagerReactor* reactor : listeners)
        if (std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end())
            deliver(closing, [&] { event(*reactor); });
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const ACHAR*)
{
    lastError_.clear();
    const std::wstring name = L"Drawing" + std::to_wstring(++drawingNumber_) + kDrawingFileExtension;
    add(std::make_unique<AcApDocument>(std::make_unique<AcDbDatabase>(true, false), name));
    return Acad::eOk;
}

// A drawing never saved holds no file. A file is its own by its name (it may be gone, or replaced
// by another program) or by device and inode, however a link or a second hard link spells it.
AcApDocument* AcApDocManager::documentOfFile(const ACHAR* fileName) const
{
    const std::filesystem::path file = pathFromText(documentFilePath(fileName));
    for (const auto& open : documents_) {
        const std::filesystem::path held = pathFromText(open->fileName());
        std::error_code error;
        if (held.is_absolute() && (held == file || std::filesystem::equivalent(held, file, error)))
            return open.get();
    }
    return nullptr;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* fileName)
{
    lastError_.clear();
    if (fileName == nullptr || *fileName == 0) {
        lastError_ = L"No drawing file was named.";
        return Acad::eInvalidInput;
    }
    if (AcApDocument* open = documentOfFile(fileName))
        return activateDocument(open);
    const std::wstring path = documentFilePath(fileName);
    auto database = std::make_unique<AcDbDatabase>(false, false);
    const Acad::ErrorStatus status = database->readDwgFile(path.c_str());
    if (status != Acad::eOk) {
        lastError_ = database->lastFileError().empty() ? L"Cannot open " + path : database->lastFileError();
        return status;
    }
    AcApDocument* before = current_;
    AcApDocument* document = add(std::make_unique<AcApDocument>(std::move(database), path));
    try {
        EntityFinder::measureCurrentSpace();
    } catch (const std::bad_alloc&) {
        withdraw(document, before);
        throw;
    }
    return Acad::eOk;
}

AcApDocument* AcApDocManager::add(std::unique_ptr<AcApDocument> created)
{
    AcApDocument* before = current_;
    AcApDocument* document = documents_.emplace_back(std::move(created)).get();
    try {
        // A shortage that a module's object pointer swallowed as it closed is one in the drawing's
        // coming too.
        const SwallowedShortageScope swallowing;
        notify([&](AcApDocManagerReactor& r) { r.documentCreateStarted(document); });
        notify([&](AcApDocManagerReactor& r) { r.documentCreated(document); });
        if (current_ != nullptr)
            notify([&](AcApDocManagerReactor& r) { r.documentToBeDeactivated(current_); });
        notify([&](AcApDocManagerReactor& r) { r.documentToBeActivated(document); });
        makeCurrent(document);
        acrxDynamicLinker->sendToAllModules(AcRx::kLoadDwgMsg);
        notify([&](AcApDocManagerReactor& r) { r.documentActivated(document); });
        // What the modules set up in a drawing as it comes (an old drawing converted as it is
        // activated) is no change of the user's; brought by a command (OPEN, NEW), it comes with
        // what they do at the command's end.
        if (!CommandRunner::instance().isActive())
            document->changes_->cameIn();
        if (swallowing.swallowed())
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        withdraw(document, before);
        throw;
    }
    return document;
}

void AcApDocManager::withdraw(AcApDocument* document, AcApDocument* before)
{
    closeDocument(document);
    if (before != nullptr && current_ != before)
        switchTo(before);
}

void AcApDocManager::makeCurrent(AcApDocument* document)
{
    current_ = document;
    acdbHostApplicationServices()->setWorkingDatabase(document ? document->database() : nullptr);
    SelectionSets::instance().clearPickfirst();
    SelectionSets::instance().setPrevious({});
    if (document != nullptr)
        notify([&](AcApDocManagerReactor& r) { r.documentBecameCurrent(document); });
}

void AcApDocManager::switchTo(AcApDocument* document)
{
    if (current_ != nullptr)
        notify([&](AcApDocManagerReactor& r) { r.documentToBeDeactivated(current_); });
    notify([&](AcApDocManagerReactor& r) { r.documentToBeActivated(document); });
    makeCurrent(document);
    notify([&](AcApDocManagerReactor& r) { r.documentActivated(document); });
    if (!document->heldStrings_.empty()) {
        CommandRunner::instance().sendItems(std::move(document->heldStrings_));
        document->heldStrings_.clear();
    }
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document, bool)
{
    if (document == nullptr || this->document(document->database()) != document)
        return Acad::eInvalidInput;
    if (document != current_)
        switchTo(document);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* document, AcAp::DocLockMode mode, bool activate)
{
    if (document == nullptr || this->document(document->database()) != document)
        return Acad::eInvalidInput;
    if (activate)
        activateDocument(document);
    else if (document != current_)
        makeCurrent(document);
    if (mode != AcAp::kNone)
        return lockDocument(document, mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document)
{
    auto found = std::find_if(documents_.begin(), documents_.end(), [&](const auto& d) { return d.get() == document; });
    if (found == documents_.end())
        return Acad::eInvalidInput;
    ++closing_;
    struct ClosingEnds {
        int& closing;
        ~ClosingEnds() { --closing; }
    } closingEnds{closing_};
    notify([&](AcApDocManagerReactor& r) { r.documentToBeDestroyed(document); });
    {
        CurrentFor scope(current_, document);
        acrxDynamicLinker->sendToAllModules(AcRx::kUnloadDwgMsg);
    }
    // The document goes: its name is taken, not copied, which could run short.
    const std::wstring fileName = std::move(document->fileName_);
    CommandRunner::instance().forgetDatabase(document->database());
    if (commandLock_ == document)
        commandLock_ = nullptr;
    const bool wasCurrent = current_ == document;
    std::unique_ptr<AcApDocument> closing = std::move(*found);
    documents_.erase(found);
    if (wasCurrent) {
        current_ = nullptr;
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }
    closing.reset();
    if (wasCurrent && !documents_.empty())
        switchTo(documents_.back().get());
    notify([&](AcApDocManagerReactor& r) { r.documentDestroyed(fileName.c_str()); });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::saveDocument(AcApDocument* document, const ACHAR* fileName)
{
    lastError_.clear();
    if (document == nullptr)
        return Acad::eNullObjectPointer;
    const FileBeingWritten writing;
    const std::wstring path = documentFilePath(fileName && *fileName ? fileName : document->fileName());
    if (AcApDocument* holder = documentOfFile(path.c_str()); holder != nullptr && holder != document) {
        lastError_ = path + L" is open in another window; it was not replaced.";
        noteUnwrittenFile(lastError_);
        return Acad::eFileAccessErr;
    }
    const Acad::ErrorStatus status = document->database()->saveAs(path.c_str());
    if (status != Acad::eOk) {
        const std::wstring& reason = document->database()->lastFileError();
        lastError_ = reason.empty() ? L"Cannot save " + path : reason;
        return status;
    }
    document->setFileName(path);
    document->changes_->forget();
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode,
                                               const ACHAR* globalCmdName, const ACHAR*, bool)
{
    if (document == nullptr || this->document(document->database()) != document)
        return Acad::eNullObjectPointer;
    changeLock(document, mode, true, globalCmdName);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document)
{
    if (document == nullptr || document->locks_.empty())
        return Acad::eNotApplicable;
    changeLock(document, AcAp::kNotLocked, false, nullptr);
    return Acad::eOk;
}

void AcApDocManager::changeLock(AcApDocument* document, AcAp::DocLockMode mode, bool locking,
                                const ACHAR* globalCmdName)
{
    const AcAp::DocLockMode before = document->lockMode();
    const AcAp::DocLockMode after =
        locking ? mode : (document->locks_.size() > 1 ? document->locks_[document->locks_.size() - 2] : AcAp::kNotLocked);
    const ACHAR* name = globalCmdName ? globalCmdName : L"";
    try {
        notify([&](AcApDocManagerReactor& r) { r.documentLockModeWillChange(document, before, after, before, name); });
    } catch (const std::bad_alloc&) {
        // A lock is taken only when its notifications let it; an unlock happens whatever they meet.
        if (!locking)
            document->locks_.pop_back();
        throw;
    }
    if (locking)
        document->locks_.push_back(mode);
    else
        document->locks_.pop_back();
    notify([&](AcApDocManagerReactor& r) { r.documentLockModeChanged(document, before, after, after, name); });
}

void AcApDocManager::lockForCommand(const std::wstring& globalName)
{
    AcApDocument* document = current_;
    if (document == nullptr)
        return;
    // The lock is the command's once it is held, even when a notification after it runs short.
    const size_t held = document->locks_.size();
    try {
        changeLock(document, AcAp::kAutoWrite, true, globalName.c_str());
    } catch (const std::bad_alloc&) {
        if (document->locks_.size() > held)
            commandLock_ = document;
        throw;
    }
    commandLock_ = document;
}

void AcApDocManager::endCommand()
{
    // First, as the unlock's notifications may run short.
    for (const auto& document : documents_)
        document->changes_->cameIn();
    unlockAfterCommand();
}

void AcApDocManager::unlockAfterCommand()
{
    AcApDocument* locked = commandLock_;
    commandLock_ = nullptr;
    if (locked != nullptr)
        unlockDocument(locked);
}

int AcApDocManager::inputPending(AcApDocument* document) const
{
    if (document == nullptr)
        return 0;
    const std::size_t waiting =
        document == current_ ? CommandRunner::instance().inputPending() : document->heldStrings_.size();
    return static_cast<int>(waiting);
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate,
                                                      bool, bool echoString)
{
    if (document == nullptr || this->document(document->database()) != document || text == nullptr)
        return Acad::eInvalidInput;
    if (document != current_ && !activate) {
        std::vector<InputItem> items = CommandRunner::typedItems(text, echoString);
        document->heldStrings_.insert(document->heldStrings_.end(), items.begin(), items.end());
        return Acad::eOk;
    }
    if (document != current_)
        activateDocument(document);
    CommandRunner::instance().sendString(text, echoString);
    return Acad::eOk;
}

void AcApDocManager::pushResourceHandle(HINSTANCE resources)
{
    resources_.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(resources);
}

void AcApDocManager::popResourceHandle()
{
    if (resources_.empty()) {
        platformMessage(L"popResourceHandle without a pushResourceHandle: nothing to pop.");
        return;
    }
    AfxSetResourceHandle(resources_.back());
    resources_.pop_back();
}

HINSTANCE AcApDocManager::currentResourceHandle() const { return AfxGetResourceHandle(); }

void AcApDocManager::closeAll()
{
    while (!documents_.empty())
        closeDocument(documents_.back().get());
    drawingNumber_ = 0;
}

AcApDocManager* acDocManagerPtr()
{
    static AcApDocManager* manager = new AcApDocManager();
    return manager;
}
