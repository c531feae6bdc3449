#pragma once
// The file a command was to write or to read, or the drawing it was to open, and did not: a save, an
// export, a plot, an OPEN, an INSERT or a CUILOAD kept from its file by a refusal, a missing folder or
// file, a full disk, memory running short or anything else but the user's own No or Escape. Whoever
// runs the command, the host's own or a module's, what kept the file is noted here
// (`writeFileAtomically` among them); the command runner takes it as the command ends, and a script
// stops there.
#include <exception>
#include <optional>
#include <string>

enum class FileTask { kWrite, kOpen, kRead };

struct UnfinishedFile {
    FileTask task = FileTask::kWrite;
    // What kept it, as whoever found it said; empty when memory ran short, or when the work ended
    // without a word.
    std::wstring problem;
    // An exception (memory running short) ended the work.
    bool ended = false;
};

// Each keeps the first problem noted, which is where the failure was found: the callers of a writer
// that noted it only pass it on. A problem that memory is too short to keep is noted as a shortage.
void noteUnwrittenFile(const std::wstring& problem) noexcept;
void noteUnopenedDrawing(const std::wstring& problem) noexcept;
void noteUnreadFile(const std::wstring& problem) noexcept;
// A file left unwritten because an exception (memory running short) ended the work; takes no memory.
void noteFileUnwrittenForMemory() noexcept;
// What was noted since the last call; forgets it.
std::optional<UnfinishedFile> takeUnfinishedFile() noexcept;

// A file written whole, or a drawing opened; counted, so that work towards one knows when it is done.
// Each is lasting work too (rx/LastingWork.h).
void noteFileWritten() noexcept;
void noteDrawingOpened() noexcept;
unsigned long filesDone() noexcept;

// The user said No to a question or cancelled a dialog or a prompt: a file left undone after that is
// the user's choice, not a failure.
void noteUserDeclined() noexcept;
unsigned long userDeclines() noexcept;

// Held while a command works towards a file. Should its scope end before the file was done, that is
// noted, unless something was noted already or the user declined within it: an exception leaving
// the scope (memory running short) ends the work, and any other way out left the file without a
// word. What fails after the file was done is no longer the file's.
class FileTaskScope {
public:
    FileTaskScope(const FileTaskScope&) = delete;
    FileTaskScope& operator=(const FileTaskScope&) = delete;

protected:
    explicit FileTaskScope(FileTask task) noexcept
        : task_(task), exceptionsBefore_(std::uncaught_exceptions()), doneBefore_(filesDone()),
          declinesBefore_(userDeclines())
    {
    }
    ~FileTaskScope();

private:
    FileTask task_;
    int exceptionsBefore_;
    unsigned long doneBefore_;
    unsigned long declinesBefore_;
};

class FileBeingWritten : public FileTaskScope {
public:
    FileBeingWritten() noexcept : FileTaskScope(FileTask::kWrite) {}
};

class DrawingBeingOpened : public FileTaskScope {
public:
    DrawingBeingOpened() noexcept : FileTaskScope(FileTask::kOpen) {}
};
