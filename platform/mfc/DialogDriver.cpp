/*
 * Plays the user for modal dialogs and message boxes. Answers wait in one queue; a dialog, a
 * message box or another request looks at the head only, takes it when type and content match, and
 * otherwise is dismissed while the answer stays for the next one. A dialog's answer is played step
 * by step, and a step may open further dialogs or boxes that draw on the same queue before the
 * outer dialog goes on. The outcome goes through record() into a bounded log and the sink, so an
 * inner dialog is logged before the one that opened it.
 */
#include "mfc/DialogDriver.h"

#include "mfc/CDialog.h"
#include "mfc/DialogActions.h"
#include "mfc/Notifications.h"
#include "mfc/PictureBitmaps.h"
#include "mfc/WindowState.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"

#include <algorithm>
#include <map>

namespace {

// Timers of a dialog nobody answers still tick, on a simulated clock, so that a dialog that closes
// itself after a while (a splash screen) does so; this many ticks at most.
constexpr int kMaxTimerTicks = 10000;

struct AnswerName {
    int answer;
    const wchar_t* name;
};
// Read in both directions, by messageBoxAnswerFromText and messageBoxAnswerText, so a name added
// here is at once understood and printed.
constexpr AnswerName kAnswerNames[] = {{IDOK, L"ok"},       {IDCANCEL, L"cancel"}, {IDYES, L"yes"},      {IDNO, L"no"},
                                       {IDABORT, L"abort"}, {IDRETRY, L"retry"},   {IDIGNORE, L"ignore"}};

// The order counts: dismissal() falls back to the first button, and buttonNames() joins them in
// this order for the log. A type not listed here counts as a box with OK alone.
std::vector<int> buttonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

bool hasButton(UINT type, int answer)
{
    const std::vector<int> buttons = buttonsOf(type);
    return std::find(buttons.begin(), buttons.end(), answer) != buttons.end();
}

// What closing the box without choosing gives: Cancel where there is one, else No, else the first.
int dismissal(UINT type)
{
    // MB_YESNO has no Cancel and gives IDNO; MB_ABORTRETRYIGNORE has neither and gives its first
    // button, IDABORT.
    for (int answer : {IDCANCEL, IDNO})
        if (hasButton(type, answer))
            return answer;
    return buttonsOf(type).front();
}

std::wstring iconName(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return L"error";
    case MB_ICONQUESTION: return L"question";
    case MB_ICONWARNING: return L"warning";
    case MB_ICONINFORMATION: return L"information";
    default: return L"no icon";
    }
}

std::wstring buttonNames(UINT type)
{
    std::wstring names;
    for (int answer : buttonsOf(type))
        names += (names.empty() ? L"" : L"/") + messageBoxAnswerText(answer);
    return names;
}

// Text on one line: line breaks shown as \n.
std::wstring oneLine(const std::wstring& text)
{
    std::wstring line;
    // Carriage returns vanish and only the line feed is shown, so a CR LF pair gives one \n and
    // not two.
    for (wchar_t c : text)
        line += c == L'\n' ? std::wstring(L"\\n") : c == L'\r' ? std::wstring() : std::wstring(1, c);
    return line;
}

std::wstring describeAnswer(const DriverAnswer& answer)
{
    if (const auto* dialog = std::get_if<DialogAnswer>(&answer))
        return L"the answer for dialog " + std::to_wstring(dialog->dialogId);
    if (const auto* box = std::get_if<MessageBoxAnswer>(&answer))
        return L"the message-box answer \"" + messageBoxAnswerText(box->answer) + L"\"";
    // The variant has three alternatives and two are ruled out above. A fourth one would make this
    // std::get throw, so it needs its own branch here.
    return L"the " + std::get<OtherAnswer>(answer).kind + L" answer";
}

std::wstring lineSuffix(int scriptLine)
{
    return scriptLine > 0 ? L" (script line " + std::to_wstring(scriptLine) + L")" : L"";
}

std::wstring quotedLine(const CString& text) { return L"\"" + oneLine(text.str()) + L"\""; }

// What one control shows; empty for a control that shows nothing.
std::wstring shownBy(const WindowState& control)
{
    const std::wstring id = std::to_wstring(control.id) + L" ";
    switch (control.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return id + (control.check == BST_CHECKED ? L"[x] " : L"[ ] ") + quotedLine(control.text);
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::ListCtrl: {
        std::wstring items;
        for (const ListItem& item : control.items)
            items += (items.empty() ? L"" : L", ") + quotedLine(item.text);
        // The current index may be negative or past the end when nothing is chosen, so it is
        // checked here before it is used to index the items.
        const bool chosen = control.current >= 0 && control.current < static_cast<int>(control.items.size());
        return id + L"list " + (items.empty() ? L"(empty)" : items) +
               (chosen ? L"; chosen " + quotedLine(control.items[control.current].text) : L"");
    }
    case ControlKind::Picture:
        return control.bitmap == nullptr
                   ? std::wstring()
                   : id + L"picture " + describeBitmap(control.bitmap);
    case ControlKind::SpinButton:
        return {};
    default:
        if (control.faceColor)
            return id + L"colour " + colourText(*control.faceColor);
        return control.text.IsEmpty() ? std::wstring() : id + quotedLine(control.text);
    }
}

// Takes the dialog's direct children in their stored order; hidden controls and those for which
// shownBy() gives an empty text leave no line.
std::vector<std::wstring> shownControls(const WindowState& dialog)
{
    std::vector<std::wstring> lines;
    for (const auto& control : dialog.children)
        if (control->visible)
            if (std::wstring line = shownBy(*control); !line.empty())
                lines.push_back(std::move(line));
    return lines;
}

// Jumps the simulated clock from one due timer to the next without waiting. Timers 1 (period 100)
// and 2 (period 250) fire as 1 at 100, 1 at 200, 2 at 250, 1 at 300. It stops when the dialog has
// ended, when no timer is left, or at the tick limit.
void fireTimers(CDialog& dialog)
{
    HWND window = dialog.m_hWnd;
    std::map<UINT_PTR, unsigned long long> due;
    unsigned long long now = 0;
    for (int tick = 0; tick < kMaxTimerTicks && !window->ended && !window->timers.empty(); ++tick) {
        // Repeated on each round because OnTimer may start timers: a new one is due one period
        // from now, while try_emplace leaves the due time of a known one alone.
        for (const auto& [id, period] : window->timers)
            due.try_emplace(id, now + period);
        // Timers that a handler has stopped must go before the search. The loop condition ensures
        // that a timer is left, so the map is not empty and min_element gives a valid entry.
        std::erase_if(due, [&](const auto& entry) { return !window->timers.contains(entry.first); });
        // When two timers are due at the same moment the lower id goes first, which keeps the
        // order the same from run to run.
        const auto next = std::min_element(due.begin(), due.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        now = next->second;
        // The next due time is set before the handler runs, since the handler may stop the timer.
        // A period of 0 counts as 1; otherwise that timer would stay due at the same moment and
        // later ones would not get their turn.
        next->second = now + std::max<UINT>(window->timers[next->first], 1);
        dialog.OnTimer(next->first);
    }
}

} // namespace

// These factories fill the struct by position: kind, control, text, index, answer, scriptLine. A
// field inserted in the middle of DialogAction shifts the values in all of them. The script line
// stays 0 until a caller sets it.
DialogAction DialogAction::set(UINT control, std::wstring text) { return {Kind::Set, control, std::move(text), -1, {}, 0}; }
DialogAction DialogAction::check(UINT control) { return {Kind::Check, control, {}, -1, {}, 0}; }
DialogAction DialogAction::uncheck(UINT control) { return {Kind::Uncheck, control, {}, -1, {}, 0}; }
DialogAction DialogAction::choose(UINT control, std::wstring item) { return {Kind::Choose, control, std::move(item), -1, {}, 0}; }
DialogAction DialogAction::chooseIndex(UINT control, int index) { return {Kind::ChooseIndex, control, {}, index, {}, 0}; }
DialogAction DialogAction::clearSelection(UINT control) { return {Kind::ClearSelection, control, {}, -1, {}, 0}; }
DialogAction DialogAction::click(UINT control) { return {Kind::Click, control, {}, -1, {}, 0}; }
DialogAction DialogAction::look(UINT control) { return {Kind::Look, control, {}, -1, {}, 0}; }
DialogAction DialogAction::wheel(UINT control, int notches) { return {Kind::Wheel, control, {}, notches, {}, 0}; }
DialogAction DialogAction::middleDrag(UINT control, int dx, int dy)
{
    // The offsets travel in the text field, so a drag by -3 and 12 is stored as "-3,12" and the
    // index keeps its -1.
    return {Kind::MiddleDrag, control, std::to_wstring(dx) + L"," + std::to_wstring(dy), -1, {}, 0};
}
DialogAction DialogAction::middleDoubleClick(UINT control) { return {Kind::MiddleDoubleClick, control, {}, -1, {}, 0}; }
DialogAction DialogAction::queue(DriverAnswer answer)
{
    // The answer is held by pointer because a DialogAnswer itself contains actions, and a type
    // cannot contain itself by value. Copies of the action share the one constant answer.
    return {Kind::Answer, 0, {}, -1, std::make_shared<const DriverAnswer>(std::move(answer)), 0};
}

std::optional<int> messageBoxAnswerFromText(std::wstring_view text)
{
    for (const AnswerName& name : kAnswerNames)
        if (compareNoCase(text, name.name) == 0)
            return name.answer;
    return std::nullopt;
}

std::wstring messageBoxAnswerText(int answer)
{
    for (const AnswerName& name : kAnswerNames)
        if (name.answer == answer)
            return name.name;
    // An answer without a name is shown as its number, which messageBoxAnswerFromText does not
    // read back.
    return std::to_wstring(answer);
}

// A box may read: message box [question, yes/no] "Save": "Overwrite?" -> yes. Captions and texts
// pass through oneLine(), so a line break inside them cannot split the entry.
std::wstring DriverLogEntry::describe() const
{
    std::wstring line;
    switch (kind) {
    case Kind::Dialog:
        line = L"dialog " + std::to_wstring(dialogId) + L" \"" + oneLine(caption) + L"\": " +
               (result == IDOK ? std::wstring(L"ok") : result == IDCANCEL ? std::wstring(L"cancel")
                                                                           : L"ended with " + std::to_wstring(result));
        break;
    case Kind::MessageBox:
        line = L"message box [" + iconName(type) + L", " + buttonNames(type) + L"] \"" + oneLine(caption) + L"\": \"" +
               oneLine(text) + L"\" -> " + messageBoxAnswerText(result);
        break;
    case Kind::Other:
        line = caption + L" \"" + oneLine(text) + L"\": " + (answered ? value : L"cancel");
        break;
    case Kind::Control:
        // Returns at once, because the answered flag and the note have no meaning for a look step.
        return L"dialog " + std::to_wstring(dialogId) + L" " + text;
    }
    if (!answered)
        line += L" (not answered" + (note.empty() ? L"" : L": " + note) + L")";
    else if (!note.empty())
        line += L" (" + note + L")";
    return line;
}

DialogDriver& DialogDriver::instance()
{
    static DialogDriver driver;
    return driver;
}

void DialogDriver::queue(DriverAnswer answer) { queue_.push_back(std::move(answer)); }

void DialogDriver::queueDialog(DialogAnswer answer) { queue_.emplace_back(std::move(answer)); }

void DialogDriver::queueMessageBoxAnswer(int answer, int scriptLine)
{
    queue_.emplace_back(MessageBoxAnswer{answer, scriptLine});
}

void DialogDriver::queueAnswer(std::wstring kind, std::wstring value, int scriptLine)
{
    queue_.emplace_back(OtherAnswer{std::move(kind), std::move(value), scriptLine});
}

void DialogDriver::setLogSink(std::function<void(const std::wstring&)> sink) { sink_ = std::move(sink); }

std::optional<std::pair<std::wstring, int>> DialogDriver::dropUnused()
{
    if (queue_.empty())
        return std::nullopt;
    const DriverAnswer& first = queue_.front();
    // The line and the description are both taken before the queue is cleared, as the reference
    // points into the queue.
    const int line = std::visit([](const auto& answer) { return answer.scriptLine; }, first);
    std::pair<std::wstring, int> unused{describeAnswer(first), line};
    queue_.clear();
    return unused;
}

std::optional<std::pair<std::wstring, int>> DialogDriver::takeFailedStep()
{
    std::optional<std::pair<std::wstring, int>> failed;
    // The swap hands over the noted step and leaves the member empty, so a second call gives
    // nothing until another step fails.
    failed.swap(failedStep_);
    return failed;
}

void DialogDriver::noteFailedStep(std::wstring problem, int scriptLine)
{
    // The first failure stands until it is taken or cleared. With nested dialogs that is the inner
    // one, where the trouble began.
    if (!failedStep_)
        failedStep_.emplace(std::move(problem), scriptLine);
}

void DialogDriver::clear()
{
    queue_.clear();
    failedStep_.reset();
    log_.clear();
}

// All log entries enter here, which keeps two limits: only the newest entry holds its shown
// controls, and the log stays at 512 entries or fewer.
void DialogDriver::record(DriverLogEntry entry)
{
    if (!log_.empty())
        std::vector<std::wstring>().swap(log_.back().shown);
    // Dropped in large pieces, so that each entry is moved once or twice.
    if (log_.size() >= 2 * kKeptLogEntries)
        log_.erase(log_.begin(), log_.end() - static_cast<std::ptrdiff_t>(kKeptLogEntries));
    log_.push_back(std::move(entry));
    if (sink_)
        sink_(log_.back().describe());
}

// A head that does not match stays in the queue and the note says what it was, so one misplaced
// answer blocks those behind it until something takes it or the queue is cleared.
template <typename T, typename Fits> std::optional<T> DialogDriver::takeHead(Fits fits, std::wstring& note)
{
    if (queue_.empty()) {
        note = L"no answer queued";
        return std::nullopt;
    }
    const T* head = std::get_if<T>(&queue_.front());
    if (!head || !fits(*head)) {
        note = L"the next answer is " + describeAnswer(queue_.front());
        return std::nullopt;
    }
    // Copied before pop_front(), which destroys the element that head points to.
    T answer = *head;
    queue_.pop_front();
    return answer;
}

// Runs the whole life of a dialog in one call: take the answer, start the dialog, take the steps
// or let the timers run, then make sure it has ended. The window must exist already.
INT_PTR DialogDriver::runModal(CDialog& dialog)
{
    HWND window = dialog.m_hWnd;
    DriverLogEntry entry{DriverLogEntry::Kind::Dialog, window->id, window->text.str(), {}, 0, IDCANCEL, {}, false, {}, {}};
    // Taken before OnInitDialog, so that a message box opened while the dialog starts finds the
    // answer behind this one at the head.
    const std::optional<DialogAnswer> answer =
        takeHead<DialogAnswer>([&](const DialogAnswer& a) { return a.dialogId == window->id; }, entry.note);
    entry.answered = answer.has_value();

    dialog.OnInitDialog();
    paintInvalidWindows(window);
    entry.caption = window->text.str(); // the dialog may set its caption while it starts
    // Read after the start and the first painting but before any step, so it shows what the user
    // would first see.
    entry.shown = shownControls(*window);
    bool wantOk = answer && answer->ok;
    if (answer && !answer->ok)
        noteUserDeclined();
    if (answer) {
        for (const DialogAction& action : answer->actions) {
            // An earlier step may have closed the dialog, for instance a click on its own button.
            // The remaining steps count as failed, but the result the dialog ended with stands.
            if (window->ended) {
                entry.note = L"the dialog closed before all steps were taken";
                noteFailedStep(L"dialog " + std::to_wstring(window->id) + L" had closed before this step",
                               action.scriptLine);
                break;
            }
            if (action.kind == DialogAction::Kind::Answer && action.answer) {
                // Goes ahead of whatever is waiting, ready for what the next step opens. Of two
                // such steps in a row, the second one's answer is therefore taken first.
                queue_.push_front(*action.answer);
                continue;
            }
            // Logged at once, so it appears ahead of the dialog's own entry, which is recorded at
            // the end. A look at a control that is not there goes on to applyDialogAction instead.
            if (action.kind == DialogAction::Kind::Look && window->child(action.control)) {
                record({DriverLogEntry::Kind::Control, window->id, {}, describeControl(window->child(action.control)), 0,
                        IDOK, {}, true, {}, {}});
                continue;
            }
            if (const std::optional<std::wstring> failure = applyDialogAction(window, action)) {
                entry.note = L"step failed: " + *failure + lineSuffix(action.scriptLine);
                noteFailedStep(L"dialog " + std::to_wstring(window->id) + L" could not take the step (" + *failure +
                                   L"), and was cancelled",
                               action.scriptLine);
                // The remaining steps are skipped and the dialog takes the cancel path below, even
                // when the answer asked for OK.
                wantOk = false;
                break;
            }
            paintInvalidWindows(window);
        }
    } else {
        fireTimers(dialog);
    }
    // Tries OK if wanted, then Cancel, then ends the dialog directly. Either handler may leave it
    // open, and the last call does not depend on them.
    if (!window->ended) {
        if (wantOk) {
            dialog.OnOK();
            if (!window->ended)
                entry.note = L"OK did not close the dialog (a value was refused)";
        }
        if (!window->ended)
            dialog.OnCancel();
        if (!window->ended)
            dialog.EndDialog(IDCANCEL);
    }
    entry.result = window->result;
    record(std::move(entry));
    return window->result;
}

int DialogDriver::messageBox(HWND, const std::wstring& text, const std::wstring& caption, UINT type)
{
    // The result starts as the dismissal value, so a box without a fitting answer returns that
    // with no further work.
    DriverLogEntry entry{DriverLogEntry::Kind::MessageBox, 0, caption, text, type, dismissal(type), {}, false, {}, {}};
    const std::optional<MessageBoxAnswer> answer =
        takeHead<MessageBoxAnswer>([&](const MessageBoxAnswer& a) { return hasButton(type, a.answer); }, entry.note);
    if (answer) {
        entry.answered = true;
        entry.result = answer->answer;
        if (entry.result == IDNO || entry.result == IDCANCEL)
            noteUserDeclined();
    }
    // Kept aside because the entry is moved into the log before the return.
    const int result = entry.result;
    record(std::move(entry));
    return result;
}

std::optional<std::wstring> DialogDriver::takeAnswer(const std::wstring& kind, const std::wstring& description)
{
    // The kind goes into the caption and the description into the text, which is where describe()
    // looks for them.
    DriverLogEntry entry{DriverLogEntry::Kind::Other, 0, kind, description, 0, IDCANCEL, {}, false, {}, {}};
    const std::optional<OtherAnswer> answer =
        takeHead<OtherAnswer>([&](const OtherAnswer& a) { return a.kind == kind; }, entry.note);
    if (answer) {
        entry.answered = true;
        entry.value = answer->value;
    }
    record(std::move(entry));
    return answer ? std::optional<std::wstring>(answer->value) : std::nullopt;
}
