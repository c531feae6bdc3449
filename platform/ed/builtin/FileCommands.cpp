// NEW, OPEN, QSAVE, SAVEAS and CLOSE: the drawings the host holds. File names are answered on the
// command line (the file dialogs of a CAD host are off in scripts).
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/Transcript.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"
#include "win/TextCase.h"

namespace {

// The name as given, with the drawing extension when it has none.
std::wstring drawingFileName(const std::wstring& name)
{
    const size_t slash = name.find_last_of(L"/\\");
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash))
        return name;
    return name + kDrawingFileExtension;
}

bool hasFolder(const std::wstring& fileName) { return fileName.find_first_of(L"/\\") != std::wstring::npos; }

void save(AcApDocument* document, const std::wstring& fileName)
{
    if (acDocManager->saveDocument(document, fileName.c_str()) != Acad::eOk) {
        Transcript::instance().line(acDocManager->lastError());
        CommandRunner::instance().noteFailed();
        return;
    }
    Transcript::instance().line(L"Saved " + std::wstring(document->fileName()) + L".");
}

} // namespace

void newCommand()
{
    acDocManager->appContextNewDocument();
}

void openCommand()
{
    CommandAnswer name = askText(L"\nEnter name of drawing to open: ", true);
    if (name.status != RTNORM || name.text.empty())
        return;
    if (acDocManager->appContextOpenDocument(drawingFileName(name.text).c_str()) != Acad::eOk) {
        Transcript::instance().line(acDocManager->lastError());
        CommandRunner::instance().noteFailed();
    }
}

void saveasCommand()
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return;
    CommandAnswer name = askText(L"\nEnter file name <" + std::wstring(document->fileName()) + L">: ", true);
    if (name.status != RTNORM)
        return;
    save(document, name.text.empty() ? std::wstring(document->fileName()) : drawingFileName(name.text));
}

void qsaveCommand()
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return;
    // A drawing that was never saved has no folder yet: QSAVE asks for its name as SAVEAS does.
    if (!hasFolder(document->fileName())) {
        saveasCommand();
        return;
    }
    save(document, document->fileName());
}

void closeCommand()
{
    if (AcApDocument* document = acDocManager->curDocument())
        acDocManager->closeDocument(document);
}
