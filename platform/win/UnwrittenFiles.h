#pragma once
// The file a command was to write and did not: a save, an export or a plot kept from its file by a
// refusal, a missing folder, a full disk or memory running short. Whoever runs the command, the
// host's own or a module's, the writers of such files note it here (`writeFileAtomically` among
// them); the command runner takes it as the command ends, and a script stops there.
#include <exception>
#include <optional>
#include <string>

// Keeps the first problem noted, which is where the failure was found: the callers of a writer that
// noted it only pass it on. A problem that memory is too short to keep is noted as a shortage.
void noteUnwrittenFile(const std::wstring& problem) noexcept;
// A file left unwritten because an exception (memory running short) ended the work; takes no memory.
void noteFileUnwrittenForMemory() noexcept;
// Whether a file was noted since the last call, with the problem (empty when memory ran short);
// forgets it.
std::optional<std::wstring> takeUnwrittenFile() noexcept;

// A file written whole; counted, so that work towards a file knows when it is done.
void noteFileWritten() noexcept;
unsigned long filesWritten() noexcept;

// Held while a command works towards a file: an exception that leaves the scope before a file was
// written in it (memory running short) notes the file as unwritten, whichever step of the work it
// met. What fails after the file was written is no longer the file's.
class FileBeingWritten {
public:
    FileBeingWritten() noexcept : exceptionsBefore_(std::uncaught_exceptions()), writtenBefore_(filesWritten()) {}
    ~FileBeingWritten()
    {
        if (std::uncaught_exceptions() > exceptionsBefore_ && filesWritten() == writtenBefore_)
            noteFileUnwrittenForMemory();
    }
    FileBeingWritten(const FileBeingWritten&) = delete;
    FileBeingWritten& operator=(const FileBeingWritten&) = delete;

private:
    int exceptionsBefore_;
    unsigned long writtenBefore_;
};
