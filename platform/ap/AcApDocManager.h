#pragma once
#include "ap/AcApDocManagerReactor.h"
#include "ap/AcApDocument.h"
#include "win/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class AcApDocumentIterator;

// The open drawings, the current one among them, and what belongs to the application rather
// than to one drawing: document reactors, the resource-handle stack, strings sent for execution.
// The working database is always the current document's. Modules loaded while drawings are open
// get the load-drawing message once per drawing with that drawing current, and every module gets
// it for a drawing opened later.
class AcApDocManager : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcApDocManager);

    AcApDocManager();
    ~AcApDocManager() override;

    AcApDocument* curDocument() const { return current_; }
    AcApDocument* mdiActiveDocument() const { return current_; }
    // The document of a database, or nullptr for a database no document holds.
    AcApDocument* document(const AcDbDatabase* database) const;
    int documentCount() const { return static_cast<int>(documents_.size()); }
    // A new iterator over the open documents in the order they were opened; the caller deletes it.
    AcApDocumentIterator* newAcApDocumentIterator() const;
    // The open document that holds the file the name reaches (documentFilePath), under whatever
    // name it was opened or saved; nullptr when none does.
    AcApDocument* documentOfFile(const ACHAR* fileName) const;

    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

    // A new drawing ("DrawingN" with the drawing extension), made current.
    Acad::ErrorStatus appContextNewDocument(const ACHAR* templateName = nullptr);
    // Opens a drawing file and makes it current; a drawing that is open already is activated.
    // A file that cannot be read answers its error status and leaves everything as it was;
    // lastError() says what was wrong. Memory that runs short while the drawing is read or taken
    // up leaves everything as it was too, and goes on to the caller as std::bad_alloc; so does
    // memory that runs short while a new drawing is taken up.
    Acad::ErrorStatus appContextOpenDocument(const ACHAR* fileName);
    // Closes the document whatever its notifications meet: a reactor or a module that runs short of
    // memory while it closes misses that notification, the shortage is noted for the caller to take
    // (rx/SwallowedShortage.h), and a reactor's shortage is said on the command line.
    Acad::ErrorStatus closeDocument(AcApDocument* document);
    // Saves the document's drawing under the file name (its own when nullptr) and takes that name.
    // The file of a drawing open in another document is not replaced: eFileAccessErr.
    Acad::ErrorStatus saveDocument(AcApDocument* document, const ACHAR* fileName = nullptr);
    Acad::ErrorStatus activateDocument(AcApDocument* document, bool passScript = false);
    Acad::ErrorStatus setCurDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kNone,
                                     bool activate = false);
    const std::wstring& lastError() const { return lastError_; }

    Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                   bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* document);

    // Queues the text as typed input of the document (see CommandRunner::sendString). A document
    // that is not current is activated first, or with activate false keeps the text until it is.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);
    // How many items of input sent for execution wait for the document: at a command's end, what
    // runs right after it as part of the same action of the user.
    int inputPending(AcApDocument* document) const;

    // The resources that dialogs load from: the module pushes its own around a dialog. A pop
    // without a push is reported and changes nothing.
    void pushResourceHandle(HINSTANCE resources);
    void popResourceHandle();
    HINSTANCE currentResourceHandle() const;
    int resourceHandleDepth() const { return static_cast<int>(resources_.size()); }

    // Closes every document: the end of a host session (the next new drawing is Drawing1 again).
    void closeAll();

private:
    void notify(const std::function<void(AcApDocManagerReactor&)>& event);
    AcApDocument* add(std::unique_ptr<AcApDocument> document);
    // A drawing that memory kept from being taken up whole goes again, and the one current before
    // it is current again: what was to bring the drawing did not happen.
    void withdraw(AcApDocument* document, AcApDocument* before);
    void makeCurrent(AcApDocument* document);
    void switchTo(AcApDocument* document);
    void lockForCommand(const std::wstring& globalName);
    void unlockAfterCommand();
    // After an outermost command: the drawings it brought have come in, and its lock goes.
    void endCommand();
    void changeLock(AcApDocument* document, AcAp::DocLockMode mode, bool locking, const ACHAR* globalCmdName);

    std::vector<std::unique_ptr<AcApDocument>> documents_;
    AcApDocument* current_ = nullptr;
    std::vector<AcApDocManagerReactor*> reactors_;
    // The resource handle that each push replaced, for its pop to put back.
    std::vector<HINSTANCE> resources_;
    AcApDocument* commandLock_ = nullptr;
    // How many documents are closing now (a reactor may close another while it hears one close).
    int closing_ = 0;
    int drawingNumber_ = 0;
    std::wstring lastError_;
};

// The file a drawing file name reaches, as the absolute path that a document keeps for it: mapped
// as Windows names are (win/WindowsPath.h: either slash separates, an existing name is found without
// regard to case, a drive letter is a folder below the drive root), a relative name taken from the
// current folder. Reads, saves, WBLOCK and their questions all decide on this file.
std::wstring documentFilePath(const std::wstring& fileName);

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
