#pragma once
// The headless user in front of dialogs and message boxes. Answers wait in one queue, in the
// order they will be needed: a dialog answer (the dialog's id, the actions to take in it, then OK
// or Cancel), a message-box answer (yes, no, ok, cancel) or an answer of another kind for other
// interactive pieces (e.g. the colour dialog). Each dialog or message box takes the answer at the
// head of the queue when that answer is meant for it; otherwise it is dismissed (a dialog is
// cancelled, a message box gets the answer Esc or closing would give: cancel, else no, else ok)
// and the answer stays for the next one. Everything shown is logged, and each log line goes to
// the log sink (the host's transcript) as it happens. Like the transcript, the log keeps only the
// latest entries, and only the latest entry keeps the controls it showed: a session of many
// dialogs holds no more of them than a short one.
//
//   DialogDriver& driver = DialogDriver::instance();
//   driver.queueDialog({110, {DialogAction::set(240, L"12"), DialogAction::click(233)}, true});
//   driver.queueMessageBoxAnswer(IDYES);
#include "mfc/WinUser.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class CDialog;
struct DialogAnswer;
struct MessageBoxAnswer;
struct OtherAnswer;
using DriverAnswer = std::variant<DialogAnswer, MessageBoxAnswer, OtherAnswer>;

// One step a user takes in a dialog. Each fires the notifications a real dialog would:
// set on an edit: EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_KILLFOCUS; on a drop-down combo's edit
// field: CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_KILLFOCUS; on a spin button: UDN_DELTAPOS, the new
// position (and buddy text), then WM_HSCROLL or WM_VSCROLL; choose: CBN_SELCHANGE, LBN_SELCHANGE or
// LVN_ITEMCHANGED (a drop-down combo's edit field takes the item's text after CBN_SELCHANGE, so
// that its handler reads what was typed there, as in Windows); check, uncheck and click: BN_CLICKED (check boxes toggle, radio buttons
// check themselves and clear their group). A step the user could not take (no such control, a
// disabled or read-only one, letters in a number-only edit, an item not in the list) fails; the
// dialog is then cancelled and the failure logged. look changes nothing: it logs what the control
// shows, as a user reads it (its text, or its items and selection; checked; disabled).
// The mouse, in the middle of the control: wheel turns the wheel by `index` notches (away from the
// user when positive); middle drag presses the middle button, moves by the text's "dx,dy" pixels
// and lets go; middle double click is the button's down, up, double click and up. Windows the
// steps invalidate are painted when the step is done.
struct DialogAction {
    enum class Kind { Set, Check, Uncheck, Choose, ChooseIndex, ClearSelection, Click, Answer, Look, Wheel,
                      MiddleDrag, MiddleDoubleClick };
    Kind kind = Kind::Click;
    UINT control = 0;
    std::wstring text;
    int index = -1;
    // Kind::Answer: an answer put at the head of the queue, for a dialog or message box that the
    // next steps open.
    std::shared_ptr<const DriverAnswer> answer;
    // Where the step was written, for messages; 0 when it comes from C++.
    int scriptLine = 0;

    static DialogAction set(UINT control, std::wstring text);
    static DialogAction check(UINT control);
    static DialogAction uncheck(UINT control);
    // By the item's text: exact first, then without case.
    static DialogAction choose(UINT control, std::wstring item);
    static DialogAction chooseIndex(UINT control, int index);
    static DialogAction clearSelection(UINT control);
    static DialogAction click(UINT control);
    static DialogAction queue(DriverAnswer answer);
    static DialogAction look(UINT control);
    static DialogAction wheel(UINT control, int notches);
    static DialogAction middleDrag(UINT control, int dx, int dy);
    static DialogAction middleDoubleClick(UINT control);
};

struct DialogAnswer {
    UINT dialogId = 0;
    std::vector<DialogAction> actions;
    bool ok = true;
    int scriptLine = 0;
};

struct MessageBoxAnswer {
    int answer = IDOK; // IDOK, IDCANCEL, IDYES, IDNO, ...
    int scriptLine = 0;
};

struct OtherAnswer {
    std::wstring kind;
    std::wstring value;
    int scriptLine = 0;
};

struct DriverLogEntry {
    // Control: what a look step saw in a dialog's control (dialogId and text).
    enum class Kind { Dialog, MessageBox, Other, Control };
    Kind kind = Kind::Dialog;
    UINT dialogId = 0;      // dialogs
    std::wstring caption;   // dialogs and message boxes; the kind for other answers
    std::wstring text;      // message boxes; the description for other answers
    UINT type = 0;          // message boxes: MB_ buttons and icon
    int result = IDCANCEL;  // dialogs and message boxes
    std::wstring value;     // other answers: the value given
    bool answered = false;
    std::wstring note;      // why an answer was not used, or an action failed
    // Dialogs: what the visible controls showed once the dialog had started, one line each (the
    // id, then the text, the check mark, the list items and the chosen one, or the picture); kept
    // in the latest entry of the log only.
    std::vector<std::wstring> shown;

    // One line for a transcript.
    std::wstring describe() const;
};

// "yes", "no", "ok", "cancel" (any case) and back.
std::optional<int> messageBoxAnswerFromText(std::wstring_view text);
std::wstring messageBoxAnswerText(int answer);

class DialogDriver {
public:
    static DialogDriver& instance();

    void queue(DriverAnswer answer);
    void queueDialog(DialogAnswer answer);
    void queueMessageBoxAnswer(int answer, int scriptLine = 0);
    void queueAnswer(std::wstring kind, std::wstring value, int scriptLine = 0);
    size_t pending() const { return queue_.size(); }
    const std::deque<DriverAnswer>& queued() const { return queue_; }
    // Drops the answers that nothing asked for; what the first one was and its script line.
    std::optional<std::pair<std::wstring, int>> dropUnused();
    // The same, saying nothing: what a stopped run leaves, with memory short or not.
    void dropQueued() noexcept { queue_.clear(); }
    // The first step since the last call that its dialog could not take (what went wrong, and the
    // step's script line); forgets it. A script stops there: the dialog was cancelled.
    std::optional<std::pair<std::wstring, int>> takeFailedStep();

    // The latest entries (at least kKeptLogEntries), the oldest first.
    const std::vector<DriverLogEntry>& log() const { return log_; }
    static constexpr size_t kKeptLogEntries = 256;
    void setLogSink(std::function<void(const std::wstring&)> sink);
    // Empties the queue and the log; the sink stays.
    void clear();

    // Used by the toolkit: runs a modal dialog whose window exists, from OnInitDialog to its end.
    INT_PTR runModal(CDialog& dialog);
    int messageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type);
    // The next answer of a kind (e.g. L"color"), or nothing: then the caller cancels. The
    // description says what was asked, for the log.
    std::optional<std::wstring> takeAnswer(const std::wstring& kind, const std::wstring& description);

private:
    DialogDriver() = default;
    void record(DriverLogEntry entry);
    // The answer at the head when it is of type T and fits; else nothing, and why in note.
    template <typename T, typename Fits> std::optional<T> takeHead(Fits fits, std::wstring& note);

    // Notes the step unless one is noted already.
    void noteFailedStep(std::wstring problem, int scriptLine);

    std::deque<DriverAnswer> queue_;
    std::optional<std::pair<std::wstring, int>> failedStep_;
    std::vector<DriverLogEntry> log_;
    std::function<void(const std::wstring&)> sink_;
};
