#include "host/HostSession.h"

#include "db/dumpDatabase.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApStatusBar.h"
#include "com/OPMPropertyExtension.h"
#include "com/PropertyPalette.h"
#include "db/AcDbDatabase.h"
#include "db/DrawingFileName.h"
#include "db/LayoutSvgRender.h"
#include "db/dumpDatabase.h"
#include "ed/CommandRunner.h"
#include "ed/Display.h"
#include "ed/InputParsing.h"
#include "ed/PlatformClasses.h"
#include "ed/Prompter.h"
#include "ed/SelectionAnswer.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/TransientGraphics.h"
#include "ed/UserActions.h"
#include "ed/acedApplication.h"
#include "ed/builtin/HostCommands.h"
#include "ed/commands/HostClipboard.h"
#include "ed/commands/HostEditingCommands.h"
#include "host/HostInstallation.h"
#include "host/ScriptReader.h"
#include "mfc/DialogDriver.h"
#include "plot/PlotCommand.h"
#include "rx/AcRxDynamicLinker.h"
#include "rx/LastingWork.h"
#include "rx/SwallowedShortage.h"
#include "win/AtomicFile.h"
#include "win/HostProfile.h"
#include "win/PlatformMessages.h"
#include "win/Printers.h"
#include "win/ProfileFolder.h"
#include "win/Registry.h"
#include "win/HostClock.h"
#include "win/TextCase.h"
#include "win/TypedFileName.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>
#include <optional>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool is(const std::wstring& word, const wchar_t* name) { return compareNoCase(word, name) == 0; }

// The host lines whose argument is one file or module name, with its blanks when it is quoted.
constexpr const wchar_t* kLinesTakingAFileName[] = {L".open", L".save", L".dump", L".load", L".unload"};

// The text after the first word, as written.
std::wstring argumentOf(const std::wstring& line)
{
    const size_t blank = line.find_first_of(L" \t");
    return blank == std::wstring::npos ? std::wstring() : trimmed(line.substr(blank + 1));
}

// "2024-03-05" or "2024-03-05 14:30:00": a real day and a time of day.
std::optional<LocalDateTime> parseClockTime(const std::wstring& text)
{
    static const std::wregex kClock(LR"((\d{4})-(\d{2})-(\d{2})(?:\s+(\d{2}):(\d{2}):(\d{2}))?)");
    std::wsmatch parts;
    if (!std::regex_match(text, parts, kClock))
        return std::nullopt;
    auto number = [&](size_t index) { return parts[index].matched ? std::stoi(parts[index].str()) : 0; };
    const LocalDateTime time{number(1), number(2), number(3), number(4), number(5), number(6)};
    return isValidDateTime(time) ? std::optional<LocalDateTime>(time) : std::nullopt;
}

void resetEditorState()
{
    setHostClock(std::nullopt);
    CommandRunner::instance().reset();
    InputQueue::instance().clear();
    Prompter::instance().clearStops();
    SelectionSets::instance().reset();
    SystemVariables::instance().reset();
    TransientGraphics::instance().reset();
    Display::instance().reset();
    DialogDriver::instance().clear();
    unloadMenuGroups();
}

// The work towards a file as each message says it.
struct FileTaskWords {
    const wchar_t* notDone;
    const wchar_t* done;
    const wchar_t* doing;
};

FileTaskWords wordsFor(FileTask task)
{
    switch (task) {
    case FileTask::kOpen:
        return {L" did not open its drawing: ", L"opened its drawing", L"opening its drawing"};
    case FileTask::kRead:
        return {L" did not read its file: ", L"read its file", L"reading its file"};
    case FileTask::kWrite:
        break;
    }
    return {L" did not write its file: ", L"wrote its file", L"writing its file"};
}

// "SAVEAS did not write its file: why", as the failure was noted.
std::wstring whatKeptTheFile(const CommandRunner::FailedCommand& failed)
{
    const UnfinishedFile& file = *failed.unfinishedFile;
    const FileTaskWords words = wordsFor(file.task);
    if (!file.problem.empty())
        return failed.name + words.notDone + file.problem;
    if (file.ended || failed.shortOfMemory)
        return (failed.shortOfMemory ? L"out of memory: " : L"") + failed.name + L" was ended before it " + words.done;
    return failed.name + L" ended without " + words.doing;
}

// A line that memory ended, as its message says it: work that stays (a file written, a drawing
// opened, a module loaded) is never said to be undone, though what the line had left to do after it
// (a confirmation, the drawing taking the saved file's name) may be missing.
std::wstring endedByMemory(const std::wstring& what, bool workDone, const wchar_t* otherwise)
{
    return L"out of memory: " + what + (workDone ? L" was ended after its work was done" : otherwise);
}

} // namespace

HostSession::HostSession(Options options) : options_(std::move(options))
{
    error_.reserve(kRoomOfTheError);
    commandsShortOfMemory_.reserve(kRoomOfTheError);
    Transcript& transcript = Transcript::instance();
    transcript.clear();
    if (options_.echo)
        transcript.setSink([](const std::wstring& text) {
            const std::string bytes = toUtf8(text);
            std::fwrite(bytes.data(), 1, bytes.size(), stdout);
            std::fflush(stdout);
        });
    auto toTranscript = [](const std::wstring& line) { Transcript::instance().line(line); };
    setPlatformMessageSink(toTranscript);
    DialogDriver::instance().setLogSink(toTranscript);
    resetEditorState();

    registerPlatformClasses();
    registerHostCommands();
    registerHostEditingCommands();
    registerPlotCommands();
    installPropertyExtensions();
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    linker->setModuleFolder(options_.appFolder / "system");
    linker->setFolderResolver([](const std::wstring& folder) { return toLinuxPath(folder); });
    linker->setMessageSink(toTranscript);
    linker->setReleaseListener([](const AcRxDynamicLinker::ModuleCode& isModuleCode) {
        HostClipboard::instance().forgetClassesOf(isModuleCode);
    });

    if (!options_.profileFolder.empty()) {
        useProfileFolder(options_.profileFolder);
        ensureHostProfile(options_.profileFolder);
    }

    loadStartupApplications();
    for (const std::wstring& module : options_.modules)
        if (!loadModule(module))
            break;
    const std::wstring drawing =
        options_.drawing.empty() ? std::wstring() : drawingFileToRead(pathText(options_.drawing));
    if (drawing.empty()) {
        acDocManager->appContextNewDocument();
    } else if (acDocManager->appContextOpenDocument(drawing.c_str()) != Acad::eOk) {
        if (error_.empty())
            error_ = acDocManager->lastError();
        acDocManager->appContextNewDocument();
    }
    started_ = error_.empty();
}

HostSession::~HostSession() { end(); }

bool HostSession::end() noexcept
{
    if (ended_)
        return endedWhole_;
    ended_ = true;
    // A shortage noted before that no line took is none of the end's.
    takeSwallowedShortage();
    // The drawings go first: their objects of module classes need the modules' code to go away.
    acDocManager->closeAll();
    HostClipboard::instance().clear();
    acrxDynamicLinker->unloadAll();
    endedWhole_ = !takeSwallowedShortage();
    if (!endedWhole_)
        sayTheEndRanShort();
    acrxDynamicLinker->setReleaseListener(nullptr);
    removePropertyExtensions();
    acedGetApplicationStatusBar()->RemoveAll(FALSE);
    try {
        resetEditorState();
    } catch (const std::bad_alloc&) {
        // Its defaults take memory; a session resets the editor again as it starts.
    }
    resetRegistry();
    setPrinterListFile({});
    acrxDynamicLinker->setMessageSink(nullptr);
    DialogDriver::instance().setLogSink(nullptr);
    setPlatformMessageSink(nullptr);
    Transcript::instance().setSink(nullptr);
    return endedWhole_;
}

bool HostSession::loadModule(const std::wstring& module)
{
    if (acrxDynamicLinker->loadModule(module.c_str(), false))
        return true;
    fail(L"--load", acrxDynamicLinker->lastError());
    return false;
}

bool HostSession::queueScriptFile(const fs::path& script)
{
    ScriptReader reader;
    if (!reader.readFile(script)) {
        fail(L"", reader.error());
        return false;
    }
    for (InputItem& item : reader.items())
        InputQueue::instance().add(std::move(item));
    return true;
}

bool HostSession::queueScriptText(const std::wstring& script, const std::wstring& name)
{
    ScriptReader reader;
    if (!reader.readText(script, name)) {
        fail(L"", reader.error());
        return false;
    }
    for (InputItem& item : reader.items())
        InputQueue::instance().add(std::move(item));
    return true;
}

void HostSession::queue(InputItem item) { InputQueue::instance().add(std::move(item)); }

std::wstring HostSession::transcript() const { return Transcript::instance().text(); }

bool HostSession::run()
{
    if (!started_)
        return false;
    error_.clear();
    commandsShortOfMemory_.clear();
    someShortOfMemoryUnnamed_ = false;
    // What failed before this run (or in one that stopped) is not this run's.
    CommandRunner::instance().forgetFailedCommands();
    DialogDriver::instance().takeFailedStep();
    // The script line a string sent for execution came from: what it left is that line's.
    InputItem scriptLine;
    while (error_.empty()) {
        std::optional<InputItem> item;
        const unsigned long workBefore = lastingWorkDone();
        const auto workDone = [workBefore] { return lastingWorkDone() != workBefore; };
        try {
            item = InputQueue::instance().take();
            if (!item)
                break;
            if (item->driverAnswer) {
                DialogDriver::instance().queue(*item->driverAnswer);
                continue;
            }
            if (!item->queued || scriptLine.origin.empty())
                scriptLine = *item;
            runItem(*item);
            checkWhatTheLineLeft(scriptLine, workDone());
        } catch (const std::bad_alloc&) {
            // A command that began ends by itself when memory runs short; a line that ran short
            // before it began, or a host line, did not run, and what comes after it may build on it.
            // A host line that ran short once its work was done stops the run too, saying so: what
            // it had left to do after that work is missing. A line that ran short while it was
            // taken is still first in the queue.
            failShortOfMemory(item ? *item : *InputQueue::instance().peek(), workDone());
        }
    }
    finishRun();
    return error_.empty();
}

// Answers that nothing took, what a stop leaves unrun, and the commands memory ended. Memory may be
// short here as anywhere, and the run still ends with what it found.
void HostSession::finishRun() noexcept
{
    try {
        if (error_.empty())
            reportUnusedAnswers(nullptr);
    } catch (const std::bad_alloc&) {
        failWithoutRoom(kLeftOverShortOfMemory);
    }
    if (!error_.empty()) {
        InputQueue::instance().clear();
        DialogDriver::instance().dropQueued();
    }
    nameCommandsShortOfMemory();
    try {
        Transcript::instance().endLine();
    } catch (const std::bad_alloc&) {
        // The command line goes on from where it stands; the next line starts a line of its own.
    }
}

// What a line left that stops the run too, once it has run: a dialog step its dialog could not
// take, a file a command did not write, and, once what the line sent for execution has run as
// well, an answer for a dialog or message box that nothing took. A command that memory ended goes
// on the list that the end of the run names.
void HostSession::checkWhatTheLineLeft(const InputItem& line, bool workDone)
{
    if (std::optional<std::pair<std::wstring, int>> step = DialogDriver::instance().takeFailedStep())
        fail(scriptLineNumbered(step->second), step->first);
    CommandRunner& runner = CommandRunner::instance();
    for (const CommandRunner::FailedCommand& failed : runner.failedCommands()) {
        if (!failed.began)
            failShortOfMemory(line, false);
        else if (!failed.unfinishedFile)
            noteShortOfMemory(line.origin, failed.name, workDone);
        else
            fail(line.origin, whatKeptTheFile(failed));
    }
    runner.forgetFailedCommands();
    const InputItem* next = InputQueue::instance().peek();
    if (error_.empty() && (next == nullptr || !next->queued))
        reportUnusedAnswers(&line);
}

// An answer for a dialog or message box that nothing asked for, named by its own line: the script
// and the session went different ways, and a later question must not take it.
void HostSession::reportUnusedAnswers(const InputItem* line)
{
    const std::optional<std::pair<std::wstring, int>> unused = DialogDriver::instance().dropUnused();
    if (!unused)
        return;
    const std::wstring where = scriptLineNumbered(unused->second);
    if (line == nullptr || InputQueue::instance().empty())
        fail(where, L"the input ended with " + unused->first + L", for which nothing asked");
    else
        fail(where, L"\"" + trimmed(line->text) + L"\" ended without taking " + unused->first);
}

std::wstring HostSession::scriptLineNumbered(int number) const
{
    const std::wstring& lastOrigin = InputQueue::instance().lastTaken().origin;
    return lastOrigin.substr(0, lastOrigin.rfind(L':')) + L":" + std::to_wstring(number);
}

void HostSession::runItem(const InputItem& item)
{
    const std::wstring text = trimmed(item.text);
    if (text.empty())
        return;
    // A string a module sends with echo off, or while CMDECHO is 0, runs without its command line.
    if (item.echo && !(item.queued && SystemVariables::instance().intValue(L"CMDECHO") == 0))
        Transcript::instance().line(L"Command: " + text);
    if (!item.queued) {
        // What a host line's work swallowed (a module's handler, an object closed by its holder)
        // ran short in that line: no command takes it.
        const SwallowedShortageScope swallowing;
        if (runHostLine(item)) {
            if (swallowing.swallowed())
                throw std::bad_alloc();
            return;
        }
    }
    Prompter& prompter = Prompter::instance();
    prompter.clearStops();
    if (!CommandRunner::instance().runTyped(item)) {
        fail(item.origin, L"unknown command \"" + text + L"\"");
        return;
    }
    if (!prompter.refusal().empty())
        fail(item.origin, prompter.refusal());
    else if (prompter.ranDry())
        fail(item.origin, L"the input ended while " + text + L" waited for an answer to \"" + prompter.dryPrompt() + L"\"");
}

// The lines a script has beside commands and answers: host lines (".open FILE", ".new",
// ".save FILE", ".svg FILE [LAYOUT]", ".dump FILE", ".load MODULE", ".unload MODULE",
// ".select SELECTION", ".clock YYYY-MM-DD [HH:MM:SS]" or ".clock system", the property palette of
// the pick-first entity ".palette" and ".property NAME=VALUE") and the mouse actions
// "dblclick PICK", "menu PICK-OR-CLASS ITEM", "pane N click".
bool HostSession::runHostLine(const InputItem& item)
{
    const std::wstring text = trimmed(item.text);
    const std::vector<std::wstring> words = splitWords(text);
    const std::wstring& verb = words.front();
    const std::wstring argument = argumentOf(text);
    auto failedWith = [&](const std::wstring& problem) {
        fail(item.origin, problem);
        return true;
    };
    // What the lines that take a file name, or a module's, name.
    const std::optional<std::wstring> typedFile = typedFileName(argument);
    if (!typedFile && std::any_of(std::begin(kLinesTakingAFileName), std::end(kLinesTakingAFileName),
                                  [&](const wchar_t* line) { return is(verb, line); }))
        return failedWith(unclosedQuoteProblem(argument));
    const std::wstring file = typedFile.value_or(std::wstring());
    if (is(verb, L".new")) {
        acDocManager->appContextNewDocument();
        return true;
    }
    if (is(verb, L".open")) {
        if (file.empty() || acDocManager->appContextOpenDocument(drawingFileToRead(file).c_str()) != Acad::eOk)
            return failedWith(file.empty() ? L".open needs a file" : acDocManager->lastError());
        return true;
    }
    if (is(verb, L".save")) {
        AcApDocument* document = acDocManager->curDocument();
        if (document == nullptr)
            return failedWith(L"no drawing is open to save");
        if (acDocManager->saveDocument(document, file.empty() ? nullptr : drawingFileName(file).c_str()) != Acad::eOk)
            return failedWith(acDocManager->lastError());
        Transcript::instance().line(L"Saved " + std::wstring(document->fileName()) + L".");
        return true;
    }
    if (is(verb, L".svg")) {
        AcApDocument* document = acDocManager->curDocument();
        const std::optional<FileNameAndRest> named = leadingFileName(argument);
        if (!named)
            return failedWith(unclosedQuoteProblem(argument));
        const auto& [picture, layout] = *named;
        if (document == nullptr || picture.empty() || layout.find_first_of(L" \t") != std::wstring::npos)
            return failedWith(document ? L".svg takes a file and maybe a layout" : L"no drawing is open to draw");
        std::wstring problem;
        const Acad::ErrorStatus status =
            writeLayoutSvgFile(document->database(), layout.c_str(), pathFromText(picture), problem);
        if (status == Acad::eKeyNotFound)
            return failedWith(L"the drawing has no layout " + layout);
        if (status != Acad::eOk)
            return failedWith(L"cannot draw " + (layout.empty() ? std::wstring(L"Model") : layout) + L" to " + picture +
                              (problem.empty() ? L"" : L": " + problem));
        return true;
    }
    if (is(verb, L".dump")) {
        // Inside a session the loaded modules' classes are known, so their records dump as fields.
        AcApDocument* document = acDocManager->curDocument();
        if (document == nullptr || file.empty())
            return failedWith(document ? L".dump takes a file" : L"no drawing is open to dump");
        std::wstring problem;
        if (writeBytesAtomically(pathFromText(file), dumpDatabase(document->database()), problem) != Acad::eOk)
            return failedWith(L"cannot write the dump to " + file + L": " + problem);
        return true;
    }
    if (is(verb, L".load")) {
        if (!acrxDynamicLinker->loadModule(file.c_str(), true))
            return failedWith(acrxDynamicLinker->lastError());
        return true;
    }
    if (is(verb, L".unload")) {
        if (!acrxDynamicLinker->unloadModule(file.c_str(), true))
            return failedWith(acrxDynamicLinker->lastError());
        return true;
    }
    if (is(verb, L".select")) {
        std::optional<AcDbObjectIdArray> selected = readSelection(argument);
        if (!selected)
            return failedWith(L"not a selection: " + argument);
        SelectionSets::instance().setPickfirst(*selected);
        return true;
    }
    if (is(verb, L".palette") || is(verb, L".property")) {
        const AcDbObjectIdArray& selected = SelectionSets::instance().pickfirst();
        if (selected.length() != 1)
            return failedWith(L"the palette shows one entity: select it with .select first");
        if (is(verb, L".palette")) {
            Transcript::instance().line(paletteText(selected[0]));
            return true;
        }
        const size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos)
            return failedWith(L".property takes a property's name, = and its value");
        const std::wstring problem =
            setPaletteValue(selected[0], trimmed(argument.substr(0, equals)), trimmed(argument.substr(equals + 1)));
        if (!problem.empty())
            Transcript::instance().line(L"The palette: " + problem + L".");
        return true;
    }
    if (is(verb, L".clock")) {
        if (words.size() == 2 && is(words[1], L"system")) {
            setHostClock(std::nullopt);
            return true;
        }
        std::optional<LocalDateTime> time = words.size() == 2 || words.size() == 3 ? parseClockTime(argument) : std::nullopt;
        if (!time)
            return failedWith(L".clock takes a date YYYY-MM-DD and maybe a time HH:MM:SS, or system");
        setHostClock(time);
        return true;
    }
    if (is(verb, L"dblclick")) {
        const std::wstring problem = doubleClick(argument);
        return problem.empty() || failedWith(problem);
    }
    if (is(verb, L"pane")) {
        std::optional<int> index = words.size() == 3 && is(words[2], L"click") ? parseInteger(words[1]) : std::nullopt;
        if (!index)
            return failedWith(L"pane takes the pane's number (from 1) and click");
        if (!acedGetApplicationStatusBar()->click(*index - 1))
            return failedWith(L"the status bar has no pane " + words[1] + L" that can be clicked");
        return true;
    }
    if (is(verb, L"menu")) {
        std::optional<double> itemId = words.size() >= 3 ? parseReal(words.back()) : std::nullopt;
        if (!itemId || *itemId < 1 || *itemId > 65535 || *itemId != static_cast<UINT>(*itemId))
            return failedWith(L"menu takes an entity or a class, then an item id");
        const std::wstring target = trimmed(argument.substr(0, argument.rfind(words.back())));
        const std::wstring problem = chooseMenuItem(target, static_cast<UINT>(*itemId));
        return problem.empty() || failedWith(problem);
    }
    return false;
}

void HostSession::fail(const std::wstring& origin, const std::wstring& message)
{
    if (!error_.empty())
        return;
    error_.assign(origin.empty() ? message : origin + L": " + message);
    Transcript::instance().line(L"** " + error_);
}

void HostSession::noteShortOfMemory(const std::wstring& origin, const std::wstring& command, bool workDone) noexcept
{
    try {
        const std::wstring line = origin + L": " + endedByMemory(command, workDone, L" was ended before it was done");
        commandsShortOfMemory_.append(commandsShortOfMemory_.empty() ? L"" : L"\n").append(line);
    } catch (const std::bad_alloc&) {
        someShortOfMemoryUnnamed_ = true;
    }
}

// The commands that memory ended, each with its line, after whatever stopped the run: the run did
// not do all its work.
void HostSession::nameCommandsShortOfMemory() noexcept
{
    if (commandsShortOfMemory_.empty() && !someShortOfMemoryUnnamed_)
        return;
    try {
        if (someShortOfMemoryUnnamed_) {
            const std::string_view unnamed = kCommandsShortOfMemory;
            commandsShortOfMemory_.append(commandsShortOfMemory_.empty() ? L"" : L"\n")
                .append(unnamed.begin(), unnamed.end());
        }
        for (size_t from = 0; from < commandsShortOfMemory_.size();) {
            const size_t end = std::min(commandsShortOfMemory_.find(L'\n', from), commandsShortOfMemory_.size());
            Transcript::instance().line(L"** " + commandsShortOfMemory_.substr(from, end - from));
            from = end + 1;
        }
        error_ = error_.empty() ? commandsShortOfMemory_ : error_ + L"\n" + commandsShortOfMemory_;
    } catch (const std::bad_alloc&) {
        failWithoutRoom(kCommandsShortOfMemory);
    }
}

// The drawings closed and the modules unloaded all the same, but the run's work may be missing what
// a module was to do at its end.
void HostSession::sayTheEndRanShort() noexcept
{
    try {
        const std::string_view said = kEndShortOfMemory;
        const std::wstring line(said.begin(), said.end());
        Transcript::instance().line(L"** " + line);
        error_ = error_.empty() ? line : error_ + L"\n" + line;
    } catch (const std::bad_alloc&) {
        failWithoutRoom(kEndShortOfMemory);
    }
}

void HostSession::failShortOfMemory(const InputItem& item, bool workDone) noexcept
{
    try {
        fail(item.origin, endedByMemory(L"\"" + trimmed(item.text) + L"\"", workDone, L" was not run"));
    } catch (const std::bad_alloc&) {
        failWithoutRoom(workDone ? kShortOfMemoryAfterItsWork : kShortOfMemory);
    }
}

void HostSession::failWithoutRoom(const char* message) noexcept
{
    // The error's room was taken at the start, so the short form takes none (a character at a
    // time: assigning a range of another character type makes a copy first).
    if (error_.empty())
        for (const char* character = message; *character != '\0'; ++character)
            error_.push_back(static_cast<wchar_t>(*character));
    std::fputs("** ", stderr);
    std::fputs(message, stderr);
    std::fputs("\n", stderr);
}
