/*
 * Turns typed names into commands and runs them, keeping a frame on frames_ for each one that is
 * active. runTyped, runTransparent and runSequence resolve the name and then go through run, which
 * publishes the command variables, tells the reactors, calls the function and settles the outcome.
 * The outermost command also opens the undo group, calls the scope hooks and takes its changes
 * back when memory runs short; a nested one passes the shortage on to its caller. Strings sent
 * while a command is active gather in pending_ and move to the InputQueue when it ends.
 */
#include "ed/CommandRunner.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/RoomToGrow.h"
#include "db/resbuf.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcEditor.h"
#include "ed/InputParsing.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "rx/SwallowedShortage.h"
#include "win/HostIdle.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"

#include <exception>
#include <new>
#include <optional>

namespace {

std::wstring describe(const std::exception& error)
{
    const std::string what = error.what();
    return std::wstring(what.begin(), what.end());
}

} // namespace

CommandRunner& CommandRunner::instance()
{
    static CommandRunner runner;
    return runner;
}

void CommandRunner::addHostCommand(const std::wstring& name, Adesk::Int32 flags, HostCommandFunction run)
{
    // The name in capitals is both the key and the global name, so case does not matter in a
    // lookup, and adding a name again replaces the earlier command.
    const std::wstring global = upperCase(name);
    hostCommands_[global] = Resolved{global, flags, std::move(run)};
}

void CommandRunner::removeHostCommand(const std::wstring& name) { hostCommands_.erase(upperCase(name)); }

bool CommandRunner::isCommand(const std::wstring& typed) const
{
    Resolved found;
    return resolve(typed, found);
}

// Strips the prefix characters in whatever order they come: "'_.line" looks up "line" with both
// global and preferHost set. A name made of prefixes alone is no command. found is written just
// when the answer is true.
bool CommandRunner::resolve(const std::wstring& typed, Resolved& found) const
{
    std::wstring name = trimmed(typed);
    bool global = false;
    bool preferHost = false;
    // "'NAME" at the command prompt runs NAME as it would run without the apostrophe.
    while (!name.empty() && (name.front() == L'_' || name.front() == L'.' || name.front() == L'\'')) {
        if (name.front() != L'\'')
            (name.front() == L'_' ? global : preferHost) = true;
        name.erase(0, 1);
    }
    if (name.empty())
        return false;
    auto fromModules = [&] {
        AcEdCommand* command = acedRegCmds->lookupCmd(name.c_str(), global);
        if (command == nullptr)
            return false;
        AcRxFunctionPtr function = command->functionAddr();
        // The lambda holds the function pointer itself, so running the command later does not need
        // the AcEdCommand object again.
        found = Resolved{upperCase(command->globalName()), command->commandFlags(), [function] { function(); }};
        return true;
    };
    auto fromHost = [&] {
        auto it = hostCommands_.find(upperCase(name));
        if (it == hostCommands_.end())
            return false;
        // A copy, so that a command which removes or replaces its own entry does not destroy the
        // function it is running in.
        found = it->second;
        return true;
    };
    // The second source is asked when the first has no such command, so without a "." a module's
    // command hides the host's of the same name.
    return preferHost ? (fromHost() || fromModules()) : (fromModules() || fromHost());
}

bool CommandRunner::runTyped(const InputItem& item)
{
    Resolved command;
    if (!resolve(item.text, command)) {
        reportUnknown(item.text);
        return false;
    }
    // Noted before run, because beginOutermost reads it to tell a U sent by a command from one
    // that was typed.
    typedFromSent_ = item.queued;
    if (isActive() || !refusedInPaperSpace(command))
        run(command, false);
    // A command refused in paper space answers true as well, since its name was known.
    return true;
}

void CommandRunner::runTransparent(const std::wstring& typed)
{
    Resolved command;
    Transcript& transcript = Transcript::instance();
    if (!resolve(typed, command)) {
        reportUnknown(typed);
        return;
    }
    if (!(command.flags & ACRX_CMD_TRANSPARENT)) {
        transcript.line(L"** That command may not be invoked transparently **");
        return;
    }
    if (refusedInPaperSpace(command))
        return;
    run(command, true);
    // Without an interrupted command frames_ is empty by now, and there is no name to resume.
    if (isActive())
        transcript.line(L"Resuming " + frames_.back().globalName + L" command.");
}

int CommandRunner::runSequence(std::vector<InputItem> items)
{
    if (items.empty())
        return RTNORM;
    InputQueue& queue = InputQueue::instance();
    InputItem first = std::move(items.front());
    items.erase(items.begin());
    // The items after the first go on the queue as a frame of their own, where the command finds
    // its answers. Whatever it leaves there, the loop takes as the next command's name.
    queue.pushFrame(std::move(items));
    // A command that runs out of memory ends the sequence on its way out.
    struct FramePop {
        InputQueue& queue;
        ~FramePop() { queue.popFrame(); }
    } framePop{queue};
    int status = RTNORM;
    for (std::optional<InputItem> next = std::move(first); next; next = queue.take()) {
        // A blank left over after a command is passed over and does not count as an unknown name.
        if (trimmed(next->text).empty())
            continue;
        Resolved command;
        if (!resolve(next->text, command)) {
            reportUnknown(next->text);
            status = RTERROR;
            break;
        }
        if (refusedInPaperSpace(command)) {
            status = RTERROR;
            break;
        }
        // A failure answers RTCAN just as a cancel does; RTERROR is for a command that was not
        // started.
        if (run(command, false) != Outcome::kEnded) {
            status = RTCAN;
            break;
        }
    }
    return status;
}

void CommandRunner::reportUnknown(const std::wstring& typed) const
{
    const std::wstring name = trimmed(typed);
    acedEditor->notify([&](AcEditorReactor& r) { r.unknownCommand(name.c_str()); });
    Transcript::instance().line(L"Unknown command \"" + upperCase(name) + L"\".");
}

bool CommandRunner::refusedInPaperSpace(const Resolved& command) const
{
    // CVPORT is 1 while paper space itself is current, and higher in a model space viewport.
    if (!(command.flags & ACRX_CMD_NOPAPERSPACE) || SystemVariables::instance().intValue(L"CVPORT") != 1)
        return false;
    Transcript::instance().line(L"** Command not allowed in paper space **");
    return true;
}

CommandRunner::Outcome CommandRunner::run(const Resolved& command, bool transparent)
{
    const bool outermost = frames_.empty();
    std::wstring name = command.globalName;
    Frame frame;
    frame.globalName = name;
    frame.transparent = transparent;
    // Items before the mark belong to the commands around this one: with two already pending, its
    // own begin at index 2.
    frame.pendingMark = pending_.size();
    // From the frame on, a shortage ends the command as one inside it.
    makeRoom(frames_);
    if (outermost)
        makeRoom(failed_);
    // With the room made beforehand, a shortage up to here leaves no frame behind and goes
    // straight to the caller.
    frames_.push_back(std::move(frame));
    bool outOfMemory = false;
    bool began = false;
    try {
        if (outermost) {
            // Both calls clear what was noted before this command, so that an earlier shortage or
            // unfinished file is not charged to it.
            takeSwallowedShortage();
            takeUnfinishedFile();
            beginOutermost(command);
        }
        // Comes before the notice, so that a reactor reading CMDNAMES already finds the command
        // there.
        publishState();
        acedEditor->notify([&](AcEditorReactor& r) { r.commandWillStart(name.c_str()); });
        // Set once the reactors have heard the start. A shortage before this point counts as a
        // command that had not begun, which takeBackAfterRunningOutOfMemory treats more quietly.
        began = true;
        command.run();
        // A shortage that code inside the command caught and kept to itself is thrown again here,
        // so that it takes the same path as one that came out of the command.
        if (takeSwallowedShortage())
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        frames_.back().failed = true;
        outOfMemory = true;
    } catch (const std::exception& error) {
        // Saying so may run short of memory, which the command's end then takes as its own.
        frames_.back().failed = true;
        noteShortageOf([&] { Transcript::instance().line(L"; error: " + describe(error)); });
    } catch (...) {
        frames_.back().failed = true;
        noteShortageOf([&] { Transcript::instance().line(L"; error: an unexpected exception in " + name); });
    }
    // The modules hear of a failure once the drawing is as it was before the command.
    if (outOfMemory && outermost)
        takeBackAfterRunningOutOfMemory(name, began);
    const Frame& last = frames_.back();
    // Failure outranks a cancel: a command marked with both is reported as failed.
    Outcome outcome = last.failed ? Outcome::kFailed : last.cancelled ? Outcome::kCancelled : Outcome::kEnded;
    // What the modules do at a command's end, and saying that it is over, are part of the command:
    // a shortage there is one inside it.
    const auto ranShortAtTheEnd = [&] {
        outcome = Outcome::kFailed;
        outOfMemory = true;
        if (outermost)
            takeBackAfterRunningOutOfMemory(name, true);
    };
    // When the end notice itself runs short, the changes are taken back and a second notice says
    // commandFailed, so a reactor may hear both commandEnded and commandFailed. The second answer
    // is ignored, which keeps this from going round again.
    if (!notifyEnd(name, outcome) && !outOfMemory) {
        ranShortAtTheEnd();
        notifyEnd(name, outcome);
    }
    // Read before the pop, because last refers to the frame that is about to go.
    const size_t sentFrom = last.pendingMark;
    frames_.pop_back();
    try {
        // Published after the pop, so that "LINE'ZOOM" becomes "LINE" again. During the end notice
        // the command was still listed.
        publishState();
    } catch (const std::bad_alloc&) {
        if (!outOfMemory)
            ranShortAtTheEnd();
    }
    // The command that called this one cannot go on either: it ends, and the outermost walks back.
    if (outOfMemory && !outermost)
        throw std::bad_alloc();
    if (transparent && sentFrom < pending_.size()) {
        // What a transparent command sent is typed at the prompt it interrupted, which asks again now.
        std::vector<InputItem> sent(std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(sentFrom)),
                                    std::make_move_iterator(pending_.end()));
        pending_.resize(sentFrom);
        InputQueue::instance().addFirst(std::move(sent));
    }
    if (outermost) {
        // The group ends first, so that nothing after it can leave it open.
        if (groupDatabase_ != nullptr)
            groupDatabase_->endUndoGroup();
        // Cleared before the hook and the idle work, so that a drawing closed there is not taken
        // by forgetDatabase for one the command closed.
        groupDatabase_ = nullptr;
        // What a command that ran out of memory sent for execution ends with it.
        std::vector<InputItem> sent;
        // Emptied first, so that a command started by the hook or the idle work does not find this
        // one's items in pending_. After a shortage they are dropped with the local vector.
        sent.swap(pending_);
        try {
            if (leaveHook_)
                leaveHook_(name);
            if (!outOfMemory)
                InputQueue::instance().addFirst(std::move(sent));
            runHostIdleWork();
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            Transcript::instance().shortOfMemoryLine(
                [&] { return L"Out of memory after " + name + L": what it sent for execution was not run."; },
                "Out of memory after a command.\n");
        }
        // Taken this late so that a file left unfinished by the leave hook or the idle work is
        // recorded under this command too.
        std::optional<UnfinishedFile> unfinishedFile = takeUnfinishedFile();
        if (outOfMemory || unfinishedFile)
            failed_.push_back(FailedCommand{std::move(name), outOfMemory, began, std::move(unfinishedFile)});
    }
    // A shortage in the hook or the idle work is recorded in failed_ but leaves the outcome as the
    // reactors heard it.
    return outcome;
}

void CommandRunner::beginOutermost(const Resolved& command)
{
    // The hook goes first, so that the document is locked before its database opens a group.
    if (enterHook_)
        enterHook_(command.globalName);
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    groupClosed_ = false;
    sendersGroups_ = -1;
    if (working != nullptr) {
        working->beginUndoGroup();
        // Set after beginUndoGroup has returned: if that call runs short, there is no group to
        // take back or end.
        groupDatabase_ = working;
        if (typedFromSent_ && command.globalName == L"U")
            sendersGroups_ = working->numUndoGroups();
    }
    // Reached for outermost commands alone, so a transparent command leaves the pick-first set as
    // it was.
    if (!(command.flags & ACRX_CMD_USEPICKSET))
        SelectionSets::instance().clearPickfirst();
}

bool CommandRunner::notifyEnd(const std::wstring& name, Outcome outcome) const
{
    try {
        acedEditor->notify([&](AcEditorReactor& r) {
            if (outcome == Outcome::kFailed)
                r.commandFailed(name.c_str());
            else if (outcome == Outcome::kCancelled)
                r.commandCancelled(name.c_str());
            else
                r.commandEnded(name.c_str());
        });
    } catch (const std::bad_alloc&) {
        // Cleared here, so that a shortage already answered with false is not found again by the
        // next check.
        takeSwallowedShortage();
        return false;
    }
    // A reactor may have caught a shortage and carried on; that counts as running short as well.
    return !takeSwallowedShortage();
}

void CommandRunner::takeBackAfterRunningOutOfMemory(const std::wstring& name, bool began) const
{
    // Without an undo group the command ran short before it began to change a drawing.
    std::wstring failedObject;
    Acad::ErrorStatus status =
        groupDatabase_ != nullptr ? groupDatabase_->takeBackOpenUndoGroup(&failedObject) : Acad::eOk;
    // A U that a command sent to take itself back takes that command back all the same, once the U
    // is given back: what was cancelled may not stay because memory ran short.
    const bool takesBackItsSender =
        status == Acad::eOk && sendersGroups_ >= 0 && groupDatabase_ != nullptr &&
        groupDatabase_->numUndoGroups() == sendersGroups_;
    // An equal count means that the sender's group is still the last one: with 5 noted when the U
    // began and 5 now, that group is taken back too. With another count it is left alone.
    if (takesBackItsSender)
        status = groupDatabase_->takeBackLastUndoGroup(&failedObject);
    // If something could not be taken back, the line is written even for a command that had not
    // begun.
    if (!began && status == Acad::eOk)
        return;
    // A command that ran short at its end may have opened or made another drawing, which stays.
    const AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
    // Building the message takes memory itself, so a fixed text goes along that needs none.
    Transcript::instance().shortOfMemoryLine(
        [&] {
            const std::wstring ended = L"Out of memory: " + name + L" was ended";
            // Tested first because a closed drawing leaves groupDatabase_ null and the status eOk,
            // and the cases below would then speak of a drawing that is gone.
            if (groupClosed_)
                return ended + L" after it closed its drawing.";
            if (status == Acad::eOk && current != nullptr && current != groupDatabase_) {
                const ACHAR* file = current->filename();
                return ended + L" after it made " + (file != nullptr && *file != 0 ? file : L"another drawing") +
                       L" the current drawing, which stays open.";
            }
            if (status == Acad::eOk && takesBackItsSender)
                return ended + L", and the drawing is as it was before the command that sent it.";
            if (status == Acad::eOk)
                return ended + L", and the drawing is as it was before it.";
            if (status == Acad::eNotApplicable)
                return ended + L"; with undo off, what it changed so far stays.";
            if (!failedObject.empty())
                return ended + L"; the change of " + failedObject + L" could not be taken back.";
            return ended + L"; not all it changed could be taken back.";
        },
        "Out of memory: a command was ended.\n");
}

void CommandRunner::publishState() const
{
    SystemVariables& variables = SystemVariables::instance();
    variables.setValue(L"CMDNAMES", commandNames());
    // The values add up: LINE alone gives 1, ZOOM inside it gives 3, and no command gives 0.
    int active = frames_.empty() ? 0 : 1;
    for (const Frame& frame : frames_)
        if (frame.transparent)
            active |= 2;
    variables.setValue(L"CMDACTIVE", active);
}

std::wstring CommandRunner::commandNames() const
{
    std::wstring names;
    for (const Frame& frame : frames_)
        names += (names.empty() ? L"" : L"'") + frame.globalName;
    return names;
}

std::wstring CommandRunner::innermostCommand() const { return frames_.empty() ? std::wstring() : frames_.back().globalName; }

// Marks the innermost command without stopping it: its code still has to return, and run reads the
// mark afterwards. Without an active command the note is dropped.
void CommandRunner::noteCancelled()
{
    if (!frames_.empty())
        frames_.back().cancelled = true;
}

void CommandRunner::noteFailed()
{
    if (!frames_.empty())
        frames_.back().failed = true;
}

void CommandRunner::setCurrentSelection(const AcDbObjectIdArray& ids)
{
    if (frames_.empty())
        return;
    Frame& frame = frames_.back();
    frame.hasSelection = true;
    frame.selection = ids;
    // selection keeps the order, selected answers membership quickly. Both must hold the same ids,
    // so change them together.
    frame.selected = std::unordered_set<AcDbObjectId>(ids.begin(), ids.end());
}

void CommandRunner::addToCurrentSelection(AcDbObjectId id)
{
    if (frames_.empty())
        return;
    Frame& frame = frames_.back();
    // From the first addition a nested command has a set of its own, which hides that of the
    // command around it until it ends.
    frame.hasSelection = true;
    frame.selection.append(id);
    frame.selected.insert(id);
}

const CommandRunner::Frame* CommandRunner::selectingFrame() const
{
    // Goes from the innermost command outwards, so a nested command without a set sees its
    // caller's. An empty set that was set on purpose still ends the search.
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame)
        if (frame->hasSelection)
            return &*frame;
    return nullptr;
}

AcDbObjectIdArray CommandRunner::currentSelection() const
{
    const Frame* frame = selectingFrame();
    return frame != nullptr ? frame->selection : AcDbObjectIdArray();
}

bool CommandRunner::isInCurrentSelection(AcDbObjectId id) const
{
    const Frame* frame = selectingFrame();
    return frame != nullptr && frame->selected.count(id) != 0;
}

std::vector<InputItem> CommandRunner::typedItems(const std::wstring& text, bool echo)
{
    std::vector<InputItem> items;
    std::wstring word;
    auto finish = [&](std::wstring itemText) { items.push_back(InputItem{std::move(itemText), L"sent string", {}, true, echo}); };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // The line feed that follows ends the item, so a CR LF pair counts as one Enter and not
        // two.
        if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            continue;
        // Each blank ends an item, even an empty one: "LINE" with two blanks after it gives "LINE"
        // and then "", which is a bare Enter.
        if (c == L' ' || c == L'\n' || c == L'\r') {
            finish(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
        } else if (c == 0x1b || c == 0x03) {
            // A word cut off by Escape is delivered before the cancel, but an Escape on its own
            // adds no empty item.
            if (!word.empty())
                finish(std::move(word));
            word.clear();
            finish(L"*CANCEL*");
        } else {
            word += c;
        }
    }
    // Text without a closing blank still gives its last item, so "LINE" and "LINE " come out
    // alike.
    if (!word.empty())
        finish(std::move(word));
    return items;
}

void CommandRunner::sendItems(std::vector<InputItem> items)
{
    // runTyped later copies this mark into typedFromSent_.
    for (InputItem& item : items)
        item.queued = true;
    if (isActive())
        pending_.insert(pending_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    else
        InputQueue::instance().addFirst(std::move(items));
}

std::size_t CommandRunner::inputPending() const
{
    return pending_.size() + InputQueue::instance().queuedAtFront();
}

void CommandRunner::setScopeHooks(ScopeHook enter, ScopeHook leave)
{
    enterHook_ = std::move(enter);
    leaveHook_ = std::move(leave);
}

void CommandRunner::forgetDatabase(const AcDbDatabase* database)
{
    if (groupDatabase_ != database)
        return;
    // Without the pointer, run makes no call to end a group on a database that is gone;
    // groupClosed_ keeps the reason for the out-of-memory line.
    groupDatabase_ = nullptr;
    groupClosed_ = true;
}

void CommandRunner::reset()
{
    frames_.clear();
    pending_.clear();
    failed_.clear();
    groupDatabase_ = nullptr;
    groupClosed_ = false;
    // Comes after the clearing, so that CMDNAMES becomes empty and CMDACTIVE 0. Host commands and
    // scope hooks stay in place.
    publishState();
}
