// What cadhost writes on standard error when a run stopped: the error, line by line, or, with memory
// too short for that, a fixed line. A run that failed never leaves standard error empty, whichever
// allocation of the report fails.
#include "ChildProcess.h"
#include "FailingAllocations.h"

#include "host/ErrorReport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

constexpr const wchar_t* kError =
    L"script:3: SAVEAS did not write its file\nscript:5: out of memory: \u201e_PLOT\u201c was ended before it was done";
constexpr const char* kReported = "cadhost: script:3: SAVEAS did not write its file\n"
                                  "cadhost: script:5: out of memory: \u201e_PLOT\u201c was ended before it was done\n";
constexpr const char* kTooShortToSayWhy = "cadhost: the script stopped, and memory is too short to say why\n";

// In a child process, what the report of kError wrote on standard error with the allocation counted
// `at` failing (none with 0), after how many allocations it made, on a line of its own.
ChildRun reportFailing(long at)
{
    return inChildProcess([at] {
        const std::wstring error = kError;
        std::FILE* written = std::tmpfile();
        std::fflush(stderr);
        ::dup2(::fileno(written), STDERR_FILENO);
        at > 0 ? FailingAllocations::failFrom(at) : FailingAllocations::count();
        reportError(error);
        FailingAllocations::stop();
        std::string report = std::to_string(FailingAllocations::counted()) + "\n";
        std::rewind(written);
        for (int c; (c = std::fgetc(written)) != EOF;)
            report += static_cast<char>(c);
        return report;
    });
}

std::string writtenBy(const ChildRun& run)
{
    return run.report.substr(run.report.find('\n') + 1);
}

TEST(ErrorReportTest, AStoppedRunSaysWhyOrThatItStoppedHoweverShortOfMemory)
{
    const ChildRun whole = reportFailing(0);
    ASSERT_TRUE(WIFEXITED(whole.status));
    EXPECT_EQ(writtenBy(whole), kReported);
    const long total = std::stol(whole.report);
    ASSERT_GT(total, 0);
    for (long at = 1; at <= total; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
        const ChildRun run = reportFailing(at);
        ASSERT_TRUE(WIFEXITED(run.status));
        const std::string written = writtenBy(run);
        EXPECT_TRUE(written == kReported || written == kTooShortToSayWhy) << written;
    }
}

} // namespace
