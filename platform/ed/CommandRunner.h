#pragma once
#include "db/AcDbObjectId.h"
#include "ed/InputQueue.h"
#include "rx/Adesk.h"
#include "win/UnwrittenFiles.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class AcDbDatabase;

// Runs commands as a CAD host does. A typed name is a local name, or with a leading "_" a global
// one; a leading "." prefers the host's own command over a module's of the same name. While a
// command runs, CMDNAMES lists the active commands joined by apostrophes ("PLINE'ZOOM'PAN") and
// CMDACTIVE says whether a command (1) and a transparent one (2) are active; editor reactors hear
// the start and the end, cancel or failure of each, by global name. Each command that is not
// inside another one is one undo group of the working database; a string it sent for execution
// runs as a command of its own with a group of its own, as typed input would.
class CommandRunner {
public:
    using HostCommandFunction = std::function<void()>;

    static CommandRunner& instance();

    // The host's own commands; their local name is their global name.
    void addHostCommand(const std::wstring& name, Adesk::Int32 flags, HostCommandFunction run);
    void removeHostCommand(const std::wstring& name);
    bool isCommand(const std::wstring& typed) const;

    // An item taken at the command prompt: runs the command it names. An unknown name is
    // reported on the command line and answers false.
    bool runTyped(const InputItem& item);
    bool runTyped(const std::wstring& typed) { return runTyped(InputItem{typed, {}, {}, false, true}); }
    // A command named at a prompt with a leading apostrophe.
    void runTransparent(const std::wstring& typed);
    // Commands with their answers (acedCmd): the first item names a command, the items after it
    // answer its prompts, and an item left when it ends names the next command. The answers are
    // read from these items alone: a command that wants more is cancelled. RTNORM; RTCAN when a
    // command was cancelled or failed; RTERROR for an unknown command.
    int runSequence(std::vector<InputItem> items);

    bool isActive() const { return !frames_.empty(); }
    std::wstring commandNames() const;
    // The global name of the innermost active command; empty when none is.
    std::wstring innermostCommand() const;

    // The running command's outcome, as its code learns it.
    void noteCancelled();
    void noteFailed();

    // An outermost command that did not do its work, as the host running the input learns of it
    // through one channel, whoever's the command: it did not write a file it was to write, read the
    // one it was to read, or open the drawing it was to open (win/UnwrittenFiles.h), or memory ran
    // short in it, perhaps before it began.
    struct FailedCommand {
        std::wstring name;
        bool shortOfMemory = false;
        bool began = true;
        std::optional<UnfinishedFile> unfinishedFile;
    };
    // Those since forgetFailedCommands, in the order they ended; the room for them is made before
    // each command, so that recording one takes no memory.
    const std::vector<FailedCommand>& failedCommands() const { return failed_; }
    void forgetFailedCommands() { failed_.clear(); }

    // The selection set of the running host command (acedGetCurrentSelectionSet): the innermost
    // command that set one.
    void setCurrentSelection(const AcDbObjectIdArray& ids);
    // Adds the entity to the running command's own selection set, which the first addition starts
    // when the command set none: a command that makes what it took so far its selection as it goes
    // pays for each entity once.
    void addToCurrentSelection(AcDbObjectId id);
    AcDbObjectIdArray currentSelection() const;
    // The id is in that set; no copy of the set is made.
    bool isInCurrentSelection(AcDbObjectId id) const;

    // A string sent for execution (sendStringToExecute, ads_queueexpr): it runs as typed input when
    // the current command has ended, or at once before the rest of the input when none is active.
    // One sent by a transparent command answers the prompt that command interrupted.
    // Blanks and line breaks end each item; ESC or Ctrl+C is Escape.
    void sendString(const std::wstring& text, bool echo = true) { sendItems(typedItems(text, echo)); }
    void sendItems(std::vector<InputItem> items);
    // The items sent for execution that have not run yet: those the running commands sent, and
    // those waiting at the front of the input.
    std::size_t inputPending() const;
    static std::vector<InputItem> typedItems(const std::wstring& text, bool echo);

    // The document manager locks the current document around each outermost command, and takes
    // the drawings one brought in as come once it has ended.
    using ScopeHook = std::function<void(const std::wstring& globalName)>;
    void setScopeHooks(ScopeHook enter, ScopeHook leave);

    // A database going away (its document closes) leaves no undo group to end.
    void forgetDatabase(const AcDbDatabase* database);

    // A fresh session: no command active, nothing queued.
    void reset();

private:
    struct Resolved {
        std::wstring globalName;
        Adesk::Int32 flags = 0;
        HostCommandFunction run;
    };
    struct Frame {
        std::wstring globalName;
        bool transparent = false;
        // Where the strings this command sends for execution begin in pending_.
        size_t pendingMark = 0;
        bool cancelled = false;
        bool failed = false;
        bool hasSelection = false;
        AcDbObjectIdArray selection;
        std::unordered_set<AcDbObjectId> selected;
    };
    enum class Outcome { kEnded, kCancelled, kFailed };

    bool resolve(const std::wstring& typed, Resolved& found) const;
    const Frame* selectingFrame() const;
    Outcome run(const Resolved& command, bool transparent);
    // The document's lock, the undo group and the pick-first set, as an outermost command starts.
    void beginOutermost(const Resolved& command);
    // Tells the editor reactors how the command ended; false when one of them ran out of memory.
    bool notifyEnd(const std::wstring& name, Outcome outcome) const;
    // Walks back what the outermost command changed before it ran out of memory, and says so once
    // the command had begun: one that had not is the host's to name, as a line that did not run.
    void takeBackAfterRunningOutOfMemory(const std::wstring& name, bool began) const;
    void publishState() const;
    bool refusedInPaperSpace(const Resolved& command) const;
    void reportUnknown(const std::wstring& typed) const;

    std::map<std::wstring, Resolved> hostCommands_;
    std::vector<Frame> frames_;
    std::vector<InputItem> pending_;
    std::vector<FailedCommand> failed_;
    // The database whose undo group the outermost command opened, and whether the command closed it.
    AcDbDatabase* groupDatabase_ = nullptr;
    bool groupClosed_ = false;
    // Whether the command taken now was sent for execution by the command before it.
    bool typedFromSent_ = false;
    // Of a U that the command before sent to take itself back (a live edit's Cancel): the undo
    // groups there were as it began, the last that command's; -1 for any other command.
    int sendersGroups_ = -1;
    ScopeHook enterHook_;
    ScopeHook leaveHook_;
};
