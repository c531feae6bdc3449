#pragma once
#include "ed/InputQueue.h"

#include <filesystem>
#include <string>
#include <vector>

// One run of the host: the application folder with its modules, the profile (registry file,
// printer list, drive folders), the open drawings, the command line and its input. A session
// loads its modules, then opens the drawing it is given (or a new one); the input (script items, test answers) is
// run command by command until it runs out or a script error stops it. The end of the session
// closes the drawings and unloads the modules. One session at a time.
class HostSession {
public:
    struct Options {
        std::filesystem::path appFolder;
        // Empty: the registry lives in memory only and nothing of the profile persists.
        std::filesystem::path profileFolder;
        // Loaded at start, after the host's start-up applications and before the drawing opens,
        // so that the drawing's objects of their classes are read live.
        std::vector<std::wstring> modules;
        // The drawing to open at start; empty for a new drawing.
        std::filesystem::path drawing;
        // The command line is written to standard output as it happens.
        bool echo = true;
    };

    explicit HostSession(Options options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // False (and error() says why) when a module could not be loaded or the start drawing could not
    // be opened.
    bool started() const { return started_; }
    bool loadModule(const std::wstring& module);
    bool queueScriptFile(const std::filesystem::path& script);
    bool queueScriptText(const std::wstring& script, const std::wstring& name = L"script");
    void queue(InputItem item);

    // Runs the queued input. False when a script error stopped it: an unknown command, a host
    // line that failed, a line that memory was too short to run (or a host line that memory ended
    // after its work, which error() says was done), a command that did not write the file it was
    // to write, a dialog step its dialog could not take, an answer for a dialog or message box that
    // the line it follows did not take, a script that ended while a command waited for input. A
    // stopped run drops the rest of its input; the session goes on with what is queued next, as a
    // host goes on after a script that failed. False too when memory ended a command that the run
    // went on after: error() then names each such command with its line, and whether it ended
    // before or after its work, on a line of its own after any script error.
    bool run();
    // Ends the session, once: closes the drawings and unloads the modules, however short of memory
    // the host is. False when memory ran short in it (a module or a reactor missed its part of a
    // drawing's close or of an unload): error() then says so, on a line of its own after any error
    // of the run, as the run's end says commands that memory ended. The destructor ends a session
    // not ended yet.
    bool end() noexcept;
    const std::wstring& error() const { return error_; }
    std::wstring transcript() const;

private:
    void runItem(const InputItem& item);
    // workDone: the line did work that stays (rx/LastingWork.h), so that memory running short in it
    // is said as coming after that work.
    void checkWhatTheLineLeft(const InputItem& line, bool workDone);
    // The line the answers followed; none when the input ended.
    void reportUnusedAnswers(const InputItem* line);
    // The line of that number in the script being run ("demo.scr:12").
    std::wstring scriptLineNumbered(int number) const;
    bool runHostLine(const InputItem& item);
    void fail(const std::wstring& origin, const std::wstring& message);
    void failShortOfMemory(const InputItem& item, bool workDone) noexcept;
    // The error in the room taken at the start, for when memory is too short to say more.
    void failWithoutRoom(const char* message) noexcept;
    void finishRun() noexcept;
    void noteShortOfMemory(const std::wstring& origin, const std::wstring& command, bool workDone) noexcept;
    void nameCommandsShortOfMemory() noexcept;
    void sayTheEndRanShort() noexcept;

    static constexpr const char* kShortOfMemory = "out of memory: a script line was not run";
    static constexpr const char* kShortOfMemoryAfterItsWork =
        "out of memory: a script line was ended after its work was done";
    static constexpr const char* kCommandsShortOfMemory = "out of memory: commands were ended before they were done";
    static constexpr const char* kLeftOverShortOfMemory =
        "out of memory: the input ended with answers for which nothing asked";
    static constexpr const char* kEndShortOfMemory =
        "out of memory while the session ended: a drawing closed or a module unloaded without all of its work";
    static constexpr size_t kRoomOfTheError = 1024;

    Options options_;
    bool started_ = false;
    bool ended_ = false;
    bool endedWhole_ = true;
    std::wstring error_;
    // The commands of this run that memory ended, one line each.
    std::wstring commandsShortOfMemory_;
    bool someShortOfMemoryUnnamed_ = false;
};
