#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

ChildRun inChildProcess(const std::function<std::string()>& body)
{
    ChildRun run;
    int channel[2];
    if (::pipe(channel) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // What would leave the body ends the child as it would end a program.
        const std::string report = [&]() noexcept { return body(); }();
        for (size_t written = 0; written < report.size();) {
            const ssize_t n = ::write(channel[1], report.data() + written, report.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
        // No exit handlers: this test's state and its output are the parent's.
        ::_exit(0);
    }
    ::close(channel[1]);
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        run.report.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}
