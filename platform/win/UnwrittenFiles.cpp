/*
 * Keeps one pending note of an unfinished file and two running counts, of files done and of user
 * refusals. A FileTaskScope copies the counts when it starts and compares them when it ends, to
 * decide whether to leave a note itself. takeUnfinishedFile hands the note over and makes room for
 * the next one.
 */
#include "win/UnwrittenFiles.h"

#include "rx/LastingWork.h"

#include <new>

namespace {
bool noted = false;
UnfinishedFile notedFile;
unsigned long done = 0;
unsigned long declines = 0;

void note(FileTask task, const std::wstring& problem) noexcept
{
    if (noted)
        return;
    // Set before the text is copied, so that a copy that fails still leaves a note.
    noted = true;
    notedFile.task = task;
    notedFile.ended = false;
    try {
        // Copying may need memory; the exception must be caught here, as leaving a noexcept
        // function would end the process.
        notedFile.problem = problem;
    } catch (const std::bad_alloc&) {
        notedFile.problem.clear();
        notedFile.ended = true;
    }
}

// Takes no memory: the problem stays empty.
void noteWithoutWord(FileTask task, bool ended) noexcept
{
    if (noted)
        return;
    noted = true;
    notedFile.task = task;
    notedFile.problem.clear();
    notedFile.ended = ended;
}
} // namespace

void noteUnwrittenFile(const std::wstring& problem) noexcept
{
    note(FileTask::kWrite, problem);
}

void noteUnopenedDrawing(const std::wstring& problem) noexcept
{
    note(FileTask::kOpen, problem);
}

void noteUnreadFile(const std::wstring& problem) noexcept
{
    note(FileTask::kRead, problem);
}

void noteFileUnwrittenForMemory() noexcept
{
    noteWithoutWord(FileTask::kWrite, true);
}

std::optional<UnfinishedFile> takeUnfinishedFile() noexcept
{
    if (!noted)
        return std::nullopt;
    noted = false;
    std::optional<UnfinishedFile> file(std::move(notedFile));
    // A moved-from string has no specified content, so it is emptied explicitly.
    notedFile.problem.clear();
    return file;
}

void noteFileWritten() noexcept
{
    ++done;
    noteLastingWork();
}

void noteDrawingOpened() noexcept
{
    ++done;
    noteLastingWork();
}

unsigned long filesDone() noexcept
{
    return done;
}

void noteUserDeclined() noexcept
{
    ++declines;
}

unsigned long userDeclines() noexcept
{
    return declines;
}

FileTaskScope::~FileTaskScope()
{
    if (filesDone() != doneBefore_)
        return;
    // Compared with the count at the start, not with zero, so that a scope opened while another
    // exception is already unwinding does not take that one for its own.
    if (std::uncaught_exceptions() > exceptionsBefore_)
        noteWithoutWord(task_, true);
    else if (userDeclines() == declinesBefore_)
        noteWithoutWord(task_, false);
}
