#include "win/UnwrittenFiles.h"

#include <new>

namespace {
bool noted = false;
std::wstring notedProblem;
unsigned long written = 0;
} // namespace

void noteUnwrittenFile(const std::wstring& problem) noexcept
{
    if (noted)
        return;
    noted = true;
    try {
        notedProblem = problem;
    } catch (const std::bad_alloc&) {
        notedProblem.clear();
    }
}

void noteFileUnwrittenForMemory() noexcept
{
    noted = true;
}

std::optional<std::wstring> takeUnwrittenFile() noexcept
{
    if (!noted)
        return std::nullopt;
    noted = false;
    std::optional<std::wstring> problem(std::move(notedProblem));
    notedProblem.clear();
    return problem;
}

void noteFileWritten() noexcept
{
    ++written;
}

unsigned long filesWritten() noexcept
{
    return written;
}
