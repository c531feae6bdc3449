// NEW, OPEN, QSAVE, SAVEAS and CLOSE: the drawings the host holds. File names are answered on the
// command line (the file dialogs of a CAD host are off in scripts).
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/DrawingFileName.h"
#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/Transcript.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"
#include "mfc/MessageBox.h"
#include "rx/LastingWork.h"
#include "win/UnwrittenFiles.h"

#include <optional>

namespace {

bool hasFolder(const std::wstring& fileName) { return fileName.find_first_of(L"/\\") != std::wstring::npos; }

bool save(AcApDocument* document, const std::wstring& fileName)
{
    if (acDocManager->saveDocument(document, fileName.c_str()) != Acad::eOk) {
        Transcript::instance().line(acDocManager->lastError());
        CommandRunner::instance().noteFailed();
        return false;
    }
    Transcript::instance().line(L"Saved " + std::wstring(document->fileName()) + L".");
    return true;
}

// A save under a name that a file of no open drawing has already replaces it only when the user
// says so. The drawing's own file is saved over without a question, and another window's is
// refused by the save itself.
bool mayTakeFileName(const std::wstring& fileName)
{
    if (acDocManager->documentOfFile(fileName.c_str()) != nullptr)
        return true;
    return mayWriteOverFile(documentFilePath(fileName));
}

// SAVEAS: the name asked, the drawing's own name on Enter. False when not saved.
bool saveUnderAskedName(AcApDocument* document)
{
    const FileBeingWritten writing;
    CommandAnswer name = askFileName(L"\nEnter file name <" + std::wstring(document->fileName()) + L">: ");
    if (name.status != RTNORM)
        return false;
    std::optional<std::wstring> fileName = name.text.empty() ? document->fileName() : writableDrawingFileName(name.text);
    if (!fileName)
        return false;
    if (!mayTakeFileName(*fileName)) {
        Transcript::instance().line(L"Nothing was saved.");
        return false;
    }
    return save(document, *fileName);
}

// QSAVE: under its own name; a drawing that was never saved has no folder yet and is saved as
// SAVEAS does.
bool saveUnderOwnName(AcApDocument* document)
{
    const FileBeingWritten writing;
    if (!hasFolder(document->fileName()))
        return saveUnderAskedName(document);
    return save(document, document->fileName());
}

} // namespace

void newCommand()
{
    acDocManager->appContextNewDocument();
}

void openCommand()
{
    const DrawingBeingOpened opening;
    CommandAnswer name = askFileName(L"\nEnter name of drawing to open: ");
    if (name.status != RTNORM || name.text.empty())
        return;
    if (acDocManager->appContextOpenDocument(drawingFileToRead(name.text).c_str()) != Acad::eOk) {
        Transcript::instance().line(acDocManager->lastError());
        noteUnopenedDrawing(acDocManager->lastError());
        CommandRunner::instance().noteFailed();
        return;
    }
    noteDrawingOpened();
}

void saveasCommand()
{
    if (AcApDocument* document = acDocManager->curDocument())
        saveUnderAskedName(document);
}

void qsaveCommand()
{
    if (AcApDocument* document = acDocManager->curDocument())
        saveUnderOwnName(document);
}

// A drawing with changes is closed only once the user said whether to keep them; Cancel, or a
// save that failed, leaves it open. The question is a save the user may decline: left without an
// answer (a script that gives none), the work of keeping the changes was not done.
void closeCommand()
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return;
    if (document->isModified()) {
        const FileBeingWritten writing;
        const std::wstring question = L"Save changes to " + std::wstring(document->docTitle()) + L"?";
        switch (AfxMessageBox(question.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            if (!saveUnderOwnName(document))
                return;
            break;
        case IDNO:
            break;
        default:
            CommandRunner::instance().noteCancelled();
            return;
        }
    }
    // Closed, the drawing stays closed whatever runs short in its closing.
    acDocManager->closeDocument(document);
    noteLastingWork();
}
