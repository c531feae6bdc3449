// The start of the Windows programs that run beside the host (a set-up program, a start program):
// the host profile they share with the host, the answers for their dialogs, then the program's
// application object (AfxWinMain).
//
//   PROGRAM [--profile DIR] [--answers FILE] [--] [COMMAND LINE...]
//
// Options not given come from the environment (CADHOST_PROFILE, CADHOST_ANSWERS); a host the
// program starts finds the profile there too. The answers file holds "dialog" blocks and "answer"
// lines as host scripts have them (docs/platform.md, "Scripts"). The words after the options,
// joined by blanks, are the program's command line. Every dialog and message box is written to
// standard output as it ends, a dialog with what its controls showed on the lines below it;
// messages of the platform go to standard error.
#include "host/ScriptReader.h"
#include "mfc/CWinApp.h"
#include "mfc/DialogDriver.h"
#include "win/PlatformMessages.h"
#include "win/ProfileFolder.h"
#include "win/Utf8.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

void writeLine(std::FILE* stream, const std::wstring& line)
{
    const std::string bytes = toUtf8(line) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// Queues every answer of the file; false (and why) for a line that answers nothing.
bool queueAnswers(const std::filesystem::path& file, std::wstring& problem)
{
    ScriptReader reader;
    if (!reader.readFile(file)) {
        problem = reader.error();
        return false;
    }
    for (const InputItem& item : reader.items()) {
        if (!item.driverAnswer) {
            problem = item.origin + L": not a dialog or answer line: " + item.text;
            return false;
        }
        DialogDriver::instance().queue(*item.driverAnswer);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::filesystem::path> profile = environmentPath(kProfileVariable);
    std::optional<std::filesystem::path> answers = environmentPath(kAnswersVariable);
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if ((option == "--profile" || option == "--answers") && first + 1 < argc)
            (option == "--profile" ? profile : answers) = argv[++first];
        else
            break;
    }
    std::wstring commandLine;
    for (int i = first; i < argc; ++i)
        commandLine += (commandLine.empty() ? L"" : L" ") + fromUtf8(argv[i]);

    setPlatformMessageSink([](const std::wstring& message) { writeLine(stderr, message); });
    DialogDriver& driver = DialogDriver::instance();
    driver.setLogSink([&driver](const std::wstring& line) {
        writeLine(stdout, line);
        for (const std::wstring& shown : driver.log().back().shown)
            writeLine(stdout, L"    " + shown);
    });
    if (profile)
        useProfileFolder(*profile);
    std::wstring problem;
    if (answers && !queueAnswers(*answers, problem)) {
        writeLine(stderr, problem);
        return 2;
    }
    return AfxWinMain(commandLine);
}
