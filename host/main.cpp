// cadhost: the CAD host stand-in. Runs a script against drawings with the modules loaded, prints
// a drawing's dump, or draws a drawing to SVG.
//
//   cadhost [--app DIR] [--profile DIR] [--script FILE]... [--load MODULE]... [DRAWING]
//   cadhost dump FILE
//   cadhost render FILE --svg OUT [--layout NAME]
//
// Options not given take their value from the environment (CADHOST_APP, CADHOST_PROFILE,
// CADHOST_SCRIPT), as they are for a host that another program starts. Several scripts run one
// after the other, as one run; without a script the script is read from standard input. The
// command line goes to standard output; a script error ends the run with exit status 1 and its
// message on standard error, and so does a run in which memory ended a command or the session's
// end. Each start registers the installation (the folder of the program) in the profile's registry.
#include "host/DrawingTools.h"
#include "host/ErrorReport.h"
#include "host/HostInstallation.h"
#include "host/HostSession.h"
#include "win/ProfileFolder.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kUsage = 2;

int usage(const std::string& problem)
{
    std::cerr << "cadhost: " << problem << "\n"
              << "usage: cadhost [--app DIR] [--profile DIR] [--script FILE]... [--load MODULE]... [DRAWING]\n"
              << "       cadhost dump FILE\n"
              << "       cadhost render FILE --svg OUT [--layout NAME]\n";
    return kUsage;
}

fs::path programFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path();
}

// The application folder laid out next to the program's folder (bin/../app), as the build does.
fs::path defaultAppFolder()
{
    const fs::path folder = programFolder();
    return folder.empty() ? fs::path("app") : folder.parent_path() / "app";
}

int runSession(const std::vector<std::string>& args)
{
    HostSession::Options options;
    options.appFolder = environmentPath(kAppFolderVariable).value_or(defaultAppFolder());
    options.profileFolder = environmentPath(kProfileVariable).value_or(fs::path());
    std::vector<std::string> scripts;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> const std::string* {
            return arg == name && i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (const std::string* app = value("--app"))
            options.appFolder = *app;
        else if (const std::string* profile = value("--profile"))
            options.profileFolder = *profile;
        else if (const std::string* file = value("--script"))
            scripts.push_back(*file);
        else if (const std::string* module = value("--load"))
            options.modules.push_back(fromUtf8(*module));
        else if (!arg.empty() && arg[0] == '-')
            return usage("unknown or incomplete option " + arg);
        else if (options.drawing.empty())
            options.drawing = arg;
        else
            return usage("more than one drawing: " + arg);
    }
    if (const std::optional<fs::path> script = environmentPath(kScriptVariable); scripts.empty() && script)
        scripts.push_back(script->string());
    HostSession session(options);
    registerHostInstallation(programFolder());
    bool ok = session.started();
    // Every script is read before any runs: one that cannot be read leaves the others unrun.
    for (const std::string& script : scripts)
        ok = ok && session.queueScriptFile(script);
    if (ok && scripts.empty()) {
        const std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
        ok = session.queueScriptText(fromUtf8(text), L"stdin");
    }
    ok = ok && session.run();
    // What ran short as the session ended (a drawing's close, a module's unload) is the run's too.
    const bool endedWhole = session.end();
    if (!ok || !endedWhole) {
        reportError(session.error());
        return 1;
    }
    return 0;
}

int renderCommand(const std::vector<std::string>& args)
{
    std::string file;
    std::string svg;
    std::string layout;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--svg" && i + 1 < args.size())
            svg = args[++i];
        else if (args[i] == "--layout" && i + 1 < args.size())
            layout = args[++i];
        else if (file.empty() && args[i][0] != '-')
            file = args[i];
        else
            return usage("render takes FILE --svg OUT [--layout NAME]");
    }
    if (file.empty() || svg.empty())
        return usage("render takes FILE --svg OUT [--layout NAME]");
    return renderDrawing(file, svg, fromUtf8(layout), std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    // A file grown past the process's file-size limit then fails to write as on a full disk, and its
    // writer says so, instead of the signal ending the host with the session's unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "dump") {
        if (args.size() != 2)
            return usage("dump takes one drawing file");
        return dumpDrawing(args[1], std::cout, std::cerr);
    }
    if (!args.empty() && args[0] == "render")
        return renderCommand(std::vector<std::string>(args.begin() + 1, args.end()));
    try {
        return runSession(args);
    } catch (const std::bad_alloc&) {
        // Short of memory before the script could run (starting the session, reading the scripts):
        // nothing ran, and the session has closed what it opened.
        std::fputs("cadhost: out of memory before the script could run\n", stderr);
        return 1;
    }
}
