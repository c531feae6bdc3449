/*
 * Runs a program through the shell and collects what it leaves. popen passes on only one stream,
 * so standard output comes through the pipe and standard error through a temporary file, read once
 * the program has ended.
 */
#include "ProgramRun.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string shellWord(const std::string& word)
{
    // Inside single quotes the shell takes everything literally except the quote itself, which is
    // closed, escaped and opened again: it's becomes 'it'\''s'.
    std::string result = "'";
    for (char c : word)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

} // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const Environment& environment)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kobar-stderr-XXXXXX").string();
    // mkstemp writes the real name into the pattern, which is why the pattern is used as the
    // file's path from here on.
    const int errFile = ::mkstemp(pattern.data());
    ::close(errFile);
    std::string command = "env";
    for (const auto& [name, value] : environment)
        command += " " + shellWord(name + "=" + value);
    command += " " + shellWord(program.string());
    for (const std::string& argument : arguments)
        command += " " + shellWord(argument);
    command += " </dev/null 2>" + shellWord(pattern);

    ProgramRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        // Reads to the end of the output before pclose, so a program writing more than the pipe
        // holds is not blocked.
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            run.out.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(pattern, std::ios::binary);
    std::ostringstream text;
    text << err.rdbuf();
    run.err = text.str();
    std::filesystem::remove(pattern);
    return run;
}
