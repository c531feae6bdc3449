/*
 * Drives modal dialogs without a user. A test queues an answer with steps in the shared
 * DialogDriver, DoModal takes it and plays the steps against controls built from a registered
 * template, and the dialog's handlers record the notifications they receive. Two records are
 * compared: the events kept by the dialog or control, and the transcript lines the driver sends to
 * its log sink. Templates and answers must be in place before DoModal, and the fixture removes
 * both after each test because they outlive the dialog objects. Message boxes and other questions
 * draw on the same queue, so the order of answers matters.
 */
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CListCtrl.h"
#include "mfc/CSpinButtonCtrl.h"
#include "mfc/CStatic.h"
#include "mfc/DialogDriver.h"
#include "mfc/MessageBox.h"
#include "mfc/Resources.h"
#include "win/PlatformMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum : UINT {
    IDD_POSITION = 110,
    IDD_OTHER = 111,
    IDC_LOGO = 200,
    IDC_SHAPE_STRAIGHT = 201,
    IDC_SHAPE_HOOK = 202,
    IDC_SHAPE_LOOP = 203,
    IDC_WITH_HOOKS = 230,
    IDC_APPLY = 233,
    IDC_NAME = 240,
    IDC_COUNT = 241,
    IDC_SPIN = 242,
    IDC_TOTAL = 243,
    IDC_GRADE = 280,
    IDC_REMARK = 281,
    IDC_DIAMETERS = 290,
    IDC_LAYERS = 291,
    IDC_ROWS = 292,
};
const auto kModule = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x5000));

// The order of the controls carries meaning. UDS_AUTOBUDDY makes the spin take the control before
// it, IDC_COUNT, as its buddy. The radio group runs from the WS_GROUP on IDC_SHAPE_STRAIGHT up to
// the next WS_GROUP on IDC_APPLY, so a button placed between them would join the group.
DialogTemplate positionTemplate()
{
    return {IDD_POSITION,
            L"Position",
            {
                {IDC_LOGO, ControlKind::Picture, L"", SS_BITMAP, 120},
                {IDC_NAME, ControlKind::Edit, L"", ES_AUTOHSCROLL},
                {IDC_COUNT, ControlKind::Edit, L"", ES_NUMBER},
                {IDC_SPIN, ControlKind::SpinButton, L"", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_HORZ},
                {IDC_TOTAL, ControlKind::Edit, L"", ES_READONLY},
                {IDC_GRADE, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
                {IDC_REMARK, ControlKind::ComboBox, L"", CBS_DROPDOWN},
                {IDC_DIAMETERS, ControlKind::ListBox, L"", LBS_NOTIFY},
                {IDC_LAYERS, ControlKind::ListBox, L"", LBS_NOTIFY | LBS_MULTIPLESEL},
                {IDC_ROWS, ControlKind::ListCtrl, L"", LVS_REPORT},
                {IDC_WITH_HOOKS, ControlKind::CheckBox, L"Haken", BS_AUTOCHECKBOX},
                {IDC_SHAPE_STRAIGHT, ControlKind::RadioButton, L"Gerade", BS_AUTORADIOBUTTON | WS_GROUP},
                {IDC_SHAPE_HOOK, ControlKind::RadioButton, L"Haken", BS_AUTORADIOBUTTON},
                {IDC_SHAPE_LOOP, ControlKind::RadioButton, L"Bügel", BS_AUTORADIOBUTTON},
                {IDC_APPLY, ControlKind::PushButton, L"Übernehmen", BS_PUSHBUTTON | WS_GROUP},
                {IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON},
                {IDCANCEL, ControlKind::PushButton, L"Abbrechen", BS_PUSHBUTTON},
            }};
}

// Logs its handlers' calls in events, so a test can compare the order of notifications as a list
// of plain strings. The public members are the values exchanged with the controls, and a test may
// change them before DoModal.
class PositionDialog : public CAcUiDialog {
public:
    PositionDialog() : CAcUiDialog(IDD_POSITION) {}

    CString name = L"Pos";
    // The starting value lies inside the range 1 to 20 that DoDataExchange enforces, so OK
    // succeeds when no step touches the field.
    int count = 4;
    int grade = 0;
    int shape = 0;
    int withHooks = BST_UNCHECKED;
    int applyAnswer = 0;
    std::vector<std::string> events;
    CComboBox gradeCombo;
    CListBox layerList;
    CSpinButtonCtrl spin;

    // Works in two halves around the base call, which runs DoDataExchange. The grade items must be
    // there before it, as DDX_CBIndex can only select an item that exists. layerList and spin are
    // attached by DDX_Control during that call, so they can only be used after it.
    BOOL OnInitDialog() override
    {
        // The lists are filled before the values are exchanged into them.
        gradeCombo.Attach(GetDlgItem(IDC_GRADE)->m_hWnd);
        // Added in reverse order on purpose: CBS_SORT puts B500A at index 0 and B500B at index 1,
        // and grade counts in the sorted order.
        gradeCombo.AddString(L"B500B");
        gradeCombo.AddString(L"B500A");
        auto* diameters = static_cast<CListBox*>(GetDlgItem(IDC_DIAMETERS));
        for (const wchar_t* d : {L"Ø8", L"Ø10", L"Ø12"})
            diameters->AddString(d);
        CAcUiDialog::OnInitDialog();
        for (const wchar_t* layer : {L"Stahl", L"Text", L"Bemaßung"})
            layerList.AddString(layer);
        spin.SetRange32(1, 20);
        auto* rows = static_cast<CListCtrl*>(GetDlgItem(IDC_ROWS));
        rows->InsertColumn(0, L"Pos");
        rows->InsertColumn(1, L"Länge");
        // The row index starts at 0 while its text starts at 1, so the row showing "2" has index
        // 1. InsertItem returns the new index, which SetItemText then uses for column 1.
        for (int i = 0; i < 3; ++i)
            rows->SetItemText(rows->InsertItem(i, std::to_wstring(i + 1).c_str()), 1, L"1200");
        events.push_back("init");
        return TRUE;
    }

    // Runs in both directions: members to controls at the start, controls to members on OK. The
    // two DDX_Control lines come first so that the objects are attached before values are moved.
    void DoDataExchange(CDataExchange* dx) override
    {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, IDC_LAYERS, layerList);
        DDX_Control(dx, IDC_SPIN, spin);
        DDX_Text(dx, IDC_NAME, name);
        DDX_Text(dx, IDC_COUNT, count);
        // Has to follow the exchange of count directly, because a DDV check applies to the control
        // exchanged just before it. On OK the member already holds the new number when the check
        // runs, so a refused value stays in count.
        DDV_MinMaxInt(dx, count, 1, 20);
        DDX_CBIndex(dx, IDC_GRADE, grade);
        // Takes the first button of the group and exchanges a zero-based index, not an id:
        // IDC_SHAPE_LOOP (203) gives 2.
        DDX_Radio(dx, IDC_SHAPE_STRAIGHT, shape);
        DDX_Check(dx, IDC_WITH_HOOKS, withHooks);
    }

    void OnCancel() override
    {
        events.push_back("cancel");
        CAcUiDialog::OnCancel();
    }

    // Other scroll codes are ignored, so a position change adds one event. Comparing bar with the
    // address of spin shows that the handler gets the dialog's own attached object and not a
    // temporary one.
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override
    {
        if (code == SB_THUMBPOSITION)
            events.push_back("scroll " + std::to_string(position) + (bar == &spin ? " spin" : " ?"));
    }

protected:
    afx_msg void onNameChange() { events.push_back("change name"); }
    afx_msg void onNameLeft() { events.push_back("left name"); }
    afx_msg void onGrade() { events.push_back("grade " + std::to_string(gradeCombo.GetCurSel())); }
    afx_msg void onRemark() { events.push_back("remark"); }
    // Reads the text through the current selection, so the event tells whether the list had
    // already changed when the notification arrived: text stays empty if no item could be read.
    afx_msg void onDiameter()
    {
        CString text;
        static_cast<CListBox*>(GetDlgItem(IDC_DIAMETERS))->GetText(
            static_cast<CListBox*>(GetDlgItem(IDC_DIAMETERS))->GetCurSel(), text);
        events.push_back("diameter " + std::string(text.GetLength() ? "set" : "none"));
    }
    afx_msg void onHooks() { events.push_back("hooks " + std::to_string(IsDlgButtonChecked(IDC_WITH_HOOKS))); }
    // One handler serves the three radio buttons through ON_CONTROL_RANGE, which requires their
    // ids 201 to 203 to be consecutive and passes the clicked one as id.
    afx_msg void onShape(UINT id) { events.push_back("shape " + std::to_string(id)); }
    afx_msg void onApply()
    {
        // Opens a box while a step of the dialog is still running. It takes the next queued
        // answer, so a test must queue that answer before the click on IDC_APPLY.
        applyAnswer = MessageBox(L"Übernehmen?", L"Kobar", MB_YESNO | MB_ICONQUESTION);
        events.push_back("apply");
    }
    // iPos is the position before the change and iDelta the step about to be made, so going from 4
    // to 7 is logged as "delta 4+3". A result of 0 lets the change go ahead; a nonzero one would
    // stop it.
    afx_msg void onSpin(NMHDR* header, LRESULT* result)
    {
        const auto* change = reinterpret_cast<NMUPDOWN*>(header);
        events.push_back("delta " + std::to_string(change->iPos) + "+" + std::to_string(change->iDelta));
        *result = 0;
    }
    afx_msg void onRow(NMHDR* header, LRESULT*)
    {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        // The notification reports state changes in general, so the LVIS_SELECTED bit of the new
        // state decides between "on" and "off".
        events.push_back("row " + std::to_string(change->iItem) + (change->uNewState & LVIS_SELECTED ? " on" : " off"));
    }

    DECLARE_MESSAGE_MAP()
};

// Only notifications with an entry here reach events. IDC_COUNT has none, so changes in that field
// leave no trace in the expected lists.
BEGIN_MESSAGE_MAP(PositionDialog, CAcUiDialog)
ON_EN_CHANGE(IDC_NAME, onNameChange)
ON_EN_KILLFOCUS(IDC_NAME, onNameLeft)
ON_CBN_SELCHANGE(IDC_GRADE, onGrade)
ON_CBN_EDITCHANGE(IDC_REMARK, onRemark)
ON_LBN_SELCHANGE(IDC_DIAMETERS, onDiameter)
ON_BN_CLICKED(IDC_WITH_HOOKS, onHooks)
ON_CONTROL_RANGE(BN_CLICKED, IDC_SHAPE_STRAIGHT, IDC_SHAPE_LOOP, onShape)
ON_BN_CLICKED(IDC_APPLY, onApply)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, onSpin)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ROWS, onRow)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

class DialogDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDialogTemplate(kModule, positionTemplate());
        // The template's picture control refers to bitmap 120, so that resource is registered
        // under the same module.
        registerBitmapResource(kModule, 120);
        driver().clear();
        // The sink captures this fixture, so it must not stay installed beyond the test.
        driver().setLogSink([this](const std::wstring& line) { transcript.push_back(line); });
    }
    void TearDown() override
    {
        // The driver outlives the fixture. The sink goes first, so nothing that follows can call
        // into a transcript about to be destroyed.
        driver().setLogSink(nullptr);
        driver().clear();
        unregisterResources(kModule);
    }
    static DialogDriver& driver() { return DialogDriver::instance(); }

    // Lines in the order the driver sent them. It belongs to the fixture, so clearing the driver
    // does not empty it.
    std::vector<std::wstring> transcript;
};

TEST_F(DialogDriverTest, StepsFireTheNotificationsOfARealDialogInOrder)
{
    // The item "b500b" is matched without regard to case. The message-box answer is queued as a
    // step right before the click that opens the box, so that it is at the head of the queue when
    // onApply asks. The closing true means OK after the last step.
    DialogAnswer answer{IDD_POSITION,
                        {
                            DialogAction::set(IDC_NAME, L"Bügel 12"),
                            DialogAction::choose(IDC_GRADE, L"b500b"),
                            DialogAction::chooseIndex(IDC_DIAMETERS, 2),
                            DialogAction::check(IDC_WITH_HOOKS),
                            DialogAction::check(IDC_WITH_HOOKS), // already checked: nothing happens
                            DialogAction::click(IDC_SHAPE_LOOP),
                            DialogAction::set(IDC_SPIN, L"7"),
                            DialogAction::set(IDC_REMARK, L"oben"),
                            DialogAction::choose(IDC_ROWS, L"2"),
                            DialogAction::queue(MessageBoxAnswer{IDYES}),
                            DialogAction::click(IDC_APPLY),
                        },
                        true};
    driver().queueDialog(answer);

    PositionDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    // The first change comes before "init" because the base OnInitDialog writes the values before
    // the derived code logs. Setting the name logs both the change and the loss of focus. Setting
    // the spin from 4 to 7 first announces the delta and then scrolls to the new position.
    const std::vector<std::string> expected = {
        "change name", // the program filling the edit is a change too
        "init",
        "change name", "left name",
        "grade 1",
        "diameter set",
        "hooks 1",
        "shape 203",
        "delta 4+3", "scroll 7 spin",
        "remark",
        "row 1 on",
        "apply",
    };
    EXPECT_EQ(expected, dialog.events);
    EXPECT_EQ(CString(L"Bügel 12"), dialog.name);
    EXPECT_EQ(7, dialog.count); // the spin wrote its position into its buddy
    EXPECT_EQ(1, dialog.grade); // sorted: B500A, B500B
    EXPECT_EQ(2, dialog.shape);
    EXPECT_EQ(BST_CHECKED, dialog.withHooks);
    EXPECT_EQ(IDYES, dialog.applyAnswer);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_EQ(nullptr, dialog.gradeCombo.m_hWnd); // detached when the window went
    EXPECT_EQ(0u, driver().pending());

    // The box comes first because a dialog's line is written when it closes, while the box opened
    // and closed inside it.
    ASSERT_EQ(2u, transcript.size());
    EXPECT_EQ(L"message box [question, yes/no] \"Kobar\": \"Übernehmen?\" -> yes", transcript[0]);
    EXPECT_EQ(L"dialog 110 \"Position\": ok", transcript[1]);
}

// Loading the values again into controls that show them already changes nothing, as in MFC.
TEST_F(DialogDriverTest, ReloadingUnchangedValuesSendsNoChange)
{
    class ReloadingDialog : public PositionDialog {
        BOOL OnInitDialog() override
        {
            // The base has already written "Pos" into the field by the time it returns, which
            // accounts for the first "change name".
            const BOOL focus = PositionDialog::OnInitDialog();
            UpdateData(FALSE);
            // Only a text that differs from the shown one fires. The reload of "Pos" adds no
            // event, and the load of "Pos 2" adds the second "change name".
            name = L"Pos 2";
            UpdateData(FALSE);
            return focus;
        }
    };
    driver().queueDialog({IDD_POSITION, {}, false});
    ReloadingDialog dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"change name", "init", "change name", "cancel"}), dialog.events);
}

TEST_F(DialogDriverTest, AnUnansweredDialogIsCancelledAndTheOtherAnswerWaits)
{
    // The answer at the head of the queue is meant for dialog 111. The driver does not search past
    // it or discard it, so dialog 110 is cancelled and one answer is still pending afterwards.
    driver().queueDialog({IDD_OTHER, {}, true});
    PositionDialog dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<std::string>{"change name", "init", "cancel"}), dialog.events);
    EXPECT_EQ(CString(L"Pos"), dialog.name);
    EXPECT_EQ(1u, driver().pending());
    ASSERT_EQ(1u, driver().log().size());
    EXPECT_FALSE(driver().log()[0].answered);
    EXPECT_EQ(L"dialog 110 \"Position\": cancel (not answered: the next answer is the answer for dialog 111)",
              transcript.at(0));

    // Empties the queue, which changes the reason in the next line to "no answer queued". The sink
    // stays installed and the transcript keeps its first line, so the second dialog's line is at
    // index 1.
    driver().clear();
    PositionDialog again;
    EXPECT_EQ(IDCANCEL, again.DoModal());
    EXPECT_EQ(L"dialog 110 \"Position\": cancel (not answered: no answer queued)", transcript.at(1));
}

TEST_F(DialogDriverTest, StepsAUserCouldNotTakeCancelTheDialog)
{
    // Pairs a step with the reason the driver must give. The refusals follow from the styles in
    // positionTemplate: 241 has ES_NUMBER, 243 has ES_READONLY and 280 is a CBS_DROPDOWNLIST,
    // which takes a choice but no typing.
    struct Case {
        DialogAction action;
        std::wstring reason;
    } cases[] = {
        {DialogAction::set(IDC_COUNT, L"12a"), L"control 241 accepts digits only, not \"12a\""},
        {DialogAction::set(IDC_TOTAL, L"5"), L"control 243 is read-only"},
        {DialogAction::choose(IDC_GRADE, L"S235"), L"control 280 has no item \"S235\""},
        {DialogAction::set(IDC_GRADE, L"B500B"), L"control 280 is a drop-down list: choose an item"},
        {DialogAction::click(999), L"dialog 110 has no control 999"},
        {DialogAction::uncheck(IDC_SHAPE_HOOK), L"control 202 is a radio button: check another one of its group"},
    };
    for (const Case& test : cases) {
        driver().clear();
        // Emptied for each case so that index 0 is the line of the dialog just run.
        transcript.clear();
        // Copied because the case is const and the step needs a script line, which the driver
        // appends to its reason.
        DialogAction action = test.action;
        action.scriptLine = 17;
        driver().queueDialog({IDD_POSITION, {action, DialogAction::set(IDC_NAME, L"never")}, true});
        PositionDialog dialog;
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        // A cancelled dialog does not read its controls back, so the member keeps its starting
        // value.
        EXPECT_EQ(CString(L"Pos"), dialog.name);
        EXPECT_EQ(L"dialog 110 \"Position\": cancel (step failed: " + test.reason + L" (script line 17))",
                  transcript.at(0));
    }
}

TEST_F(DialogDriverTest, ALookLogsWhatAControlShowsAndChangesNothing)
{
    // The expected lines show the state after the start: shape 0 checks the first radio button,
    // grade 0 selects B500A in sorted order, and the report list names its rows by their first
    // column only, without the "1200" of the second.
    driver().queueDialog({IDD_POSITION,
                          {DialogAction::look(IDC_NAME), DialogAction::look(IDC_GRADE), DialogAction::look(IDC_WITH_HOOKS),
                           DialogAction::look(IDC_SHAPE_STRAIGHT), DialogAction::look(IDC_ROWS)},
                          true});
    PositionDialog dialog;
    // Set before DoModal so that the first exchange checks the box; no click is involved and
    // "hooks" is not logged.
    dialog.withHooks = BST_CHECKED;
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<std::wstring>{L"dialog 110 control 240: \"Pos\"",
                                         L"dialog 110 control 280: items \"B500A\", \"B500B\"; selected \"B500A\"",
                                         L"dialog 110 control 230: \"Haken\", checked",
                                         L"dialog 110 control 201: \"Gerade\", checked",
                                         L"dialog 110 control 292: items \"1\", \"2\", \"3\"; selected none",
                                         L"dialog 110 \"Position\": ok"}),
              transcript);
    // Only what the dialog's own start fired.
    EXPECT_EQ((std::vector<std::string>{"change name", "init"}), dialog.events);
}

TEST_F(DialogDriverTest, ARefusedValueKeepsTheDialogFromClosingWithOk)
{
    // The step itself succeeds, since 25 consists of digits. The range is checked only when OK
    // reads the values back: 25 is above 20, the check shows its message box and the dialog stays
    // open. The driver then cancels it and logs why.
    driver().queueDialog({IDD_POSITION, {DialogAction::set(IDC_COUNT, L"25")}, true});
    PositionDialog dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(25, dialog.count); // read before it was checked, as the toolkit does
    // The dialog's own answer was already taken, so the warning box finds the queue empty and is
    // closed with its OK button.
    ASSERT_EQ(2u, transcript.size());
    EXPECT_EQ(L"message box [warning, ok] \"cadhost\": \"Enter a whole number from 1 to 20.\" -> ok "
              L"(not answered: no answer queued)",
              transcript[0]);
    EXPECT_EQ(L"dialog 110 \"Position\": cancel (OK did not close the dialog (a value was refused))", transcript[1]);
}

TEST_F(DialogDriverTest, ListsWithMultipleSelection)
{
    // Saves the selection while the list still has its window, as layerList cannot be asked after
    // DoModal.
    struct LayerDialog : PositionDialog {
        std::vector<int> selected;
        void OnOK() override
        {
            int items[8];
            // Returns how many indexes it wrote, and only that part of the array is copied. Eight
            // places are enough for the three layers. The call relies on the LBS_MULTIPLESEL style
            // of IDC_LAYERS.
            const int n = layerList.GetSelItems(8, items);
            selected.assign(items, items + n);
            PositionDialog::OnOK();
        }
    };
    // Choosing adds to the selection in such a list, which is why it is cleared halfway. What
    // remains is "Bemaßung" at 2 and "Stahl" at 0. The result is in list order, {0, 2}, and not in
    // the order of choosing.
    driver().queueDialog({IDD_POSITION,
                          {DialogAction::choose(IDC_LAYERS, L"Text"), DialogAction::choose(IDC_LAYERS, L"Stahl"),
                           DialogAction::clearSelection(IDC_LAYERS), DialogAction::choose(IDC_LAYERS, L"Bemaßung"),
                           DialogAction::choose(IDC_LAYERS, L"Stahl")},
                          true});
    LayerDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    // Sorted? No: the list box has no LBS_SORT, so insertion order stays.
    EXPECT_EQ((std::vector<int>{0, 2}), dialog.selected);
}

TEST_F(DialogDriverTest, MessageBoxAnswersAndDismissals)
{
    driver().queueMessageBoxAnswer(IDNO);
    // AfxMessageBox takes no title and is logged with "cadhost", whereas MessageBox with a null
    // title below is logged with "Error".
    EXPECT_EQ(IDNO, AfxMessageBox(L"Löschen?", MB_YESNOCANCEL | MB_ICONWARNING));
    // With nothing queued, a box is closed by the button that declines: cancel if it has one, no
    // for yes/no, and ok when that is the only button.
    EXPECT_EQ(IDCANCEL, MessageBox(nullptr, L"a", nullptr, MB_OKCANCEL | MB_ICONERROR));
    EXPECT_EQ(IDNO, MessageBox(nullptr, L"b", L"T", MB_YESNO));
    // The line break in the text is logged as a backslash and an n, so a box stays one line in the
    // transcript.
    EXPECT_EQ(IDOK, MessageBox(nullptr, L"c\nd", L"T", MB_OK | MB_ICONINFORMATION));
    // An answer that is none of the box's buttons is not used and waits for a box that has it.
    driver().queueMessageBoxAnswer(IDYES);
    EXPECT_EQ(IDOK, MessageBox(nullptr, L"e", L"T", MB_OK));
    EXPECT_EQ(IDYES, MessageBox(nullptr, L"f", L"T", MB_YESNO));
    const std::vector<std::wstring> expected = {
        L"message box [warning, yes/no/cancel] \"cadhost\": \"Löschen?\" -> no",
        L"message box [error, ok/cancel] \"Error\": \"a\" -> cancel (not answered: no answer queued)",
        L"message box [no icon, yes/no] \"T\": \"b\" -> no (not answered: no answer queued)",
        L"message box [information, ok] \"T\": \"c\\nd\" -> ok (not answered: no answer queued)",
        L"message box [no icon, ok] \"T\": \"e\" -> ok (not answered: the next answer is the message-box answer "
        L"\"yes\")",
        L"message box [no icon, yes/no] \"T\": \"f\" -> yes",
    };
    EXPECT_EQ(expected, transcript);
    // The text is matched without regard to case, and a word that names no button gives an empty
    // optional.
    EXPECT_EQ(IDYES, messageBoxAnswerFromText(L"Yes"));
    EXPECT_EQ(std::nullopt, messageBoxAnswerFromText(L"maybe"));
}

TEST_F(DialogDriverTest, AnswersOfOtherKinds)
{
    // The answer carries a kind, which must match the kind asked for. The file question leaves it
    // in the queue, the first color question takes it, and the second finds nothing.
    driver().queueAnswer(L"color", L"5");
    EXPECT_EQ(std::nullopt, driver().takeAnswer(L"file", L"Grafik öffnen"));
    EXPECT_EQ(std::optional<std::wstring>(L"5"), driver().takeAnswer(L"color", L"Farbe wählen"));
    EXPECT_EQ(std::nullopt, driver().takeAnswer(L"color", L"Farbe wählen"));
    EXPECT_EQ((std::vector<std::wstring>{
                  L"file \"Grafik öffnen\": cancel (not answered: the next answer is the color answer)",
                  L"color \"Farbe wählen\": 5",
                  L"color \"Farbe wählen\": cancel (not answered: no answer queued)",
              }),
              transcript);
}

TEST_F(DialogDriverTest, ADialogWithATimerClosesItselfWhenNobodyAnswers)
{
    // Nothing is queued for this dialog, yet it must not be cancelled at once: its running timer
    // can still close it.
    struct Splash : CDialog {
        Splash() : CDialog(IDD_POSITION) {}
        int ticks = 0;
        BOOL OnInitDialog() override
        {
            SetTimer(1, 1000, nullptr);
            return TRUE;
        }
        void OnTimer(UINT_PTR) override
        {
            // The fourth tick stops the timer before closing, so ticks is exactly 4 when DoModal
            // returns.
            if (++ticks == 4) {
                KillTimer(1);
                OnOK();
            }
        }
        void DoDataExchange(CDataExchange*) override {}
    };
    Splash splash;
    EXPECT_EQ(IDOK, splash.DoModal());
    EXPECT_EQ(4, splash.ticks);
}

TEST_F(DialogDriverTest, TheLogTellsWhatTheVisibleControlsShowedOnceTheDialogStarted)
{
    // Registered under the fixture's module, so TearDown removes it together with the position
    // template. The final true on IDC_REMARK hides that combo box, which is why its item does not
    // appear in the expected list.
    registerDialogTemplate(kModule, {IDD_OTHER,
                                     L"Profil",
                                     {{IDC_LOGO, ControlKind::Picture, L"", SS_BITMAP, 120},
                                      {IDC_NAME, ControlKind::Static, L"Starten mit"},
                                      {IDC_DIAMETERS, ControlKind::ListBox, L"", LBS_SORT},
                                      {IDC_LAYERS, ControlKind::ListBox, L""},
                                      {IDC_WITH_HOOKS, ControlKind::CheckBox, L"Nicht mehr fragen", BS_AUTOCHECKBOX},
                                      {IDC_REMARK, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, 0, true},
                                      {IDOK, ControlKind::PushButton, L"OK"}}});
    struct ProfileDialog : CDialog {
        ProfileDialog() : CDialog(IDD_OTHER) {}
        BOOL OnInitDialog() override
        {
            auto* profiles = static_cast<CListBox*>(GetDlgItem(IDC_DIAMETERS));
            profiles->AddString(L"P2");
            profiles->AddString(L"P1");
            // LBS_SORT has put "P1" before "P2" although it was added second, so index 1 is "P2".
            profiles->SetCurSel(1);
            static_cast<CComboBox*>(GetDlgItem(IDC_REMARK))->AddString(L"hidden");
            return TRUE;
        }
    };
    driver().queueDialog({IDD_OTHER, {DialogAction::check(IDC_WITH_HOOKS)}, true});
    ProfileDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    ASSERT_EQ(driver().log().size(), 1u);
    // Recorded after OnInitDialog and before the first step: the check box is still shown as empty
    // here although the queued step checks it.
    EXPECT_EQ((std::vector<std::wstring>{L"200 picture 120", L"240 \"Starten mit\"",
                                         L"290 list \"P1\", \"P2\"; chosen \"P2\"", L"291 list (empty)",
                                         L"230 [ ] \"Nicht mehr fragen\"", L"1 \"OK\""}),
              driver().log().front().shown);
}

// A long session keeps the latest log entries, and the controls of the latest dialog only; every
// line went to the sink as it happened.
TEST_F(DialogDriverTest, TheLogKeepsItsLatestEntriesAndTheLatestDialogsControls)
{
    // Three times the kept number is enough to force old entries out. The log may grow to twice
    // that number before it is cut, hence a range for its size, while the transcript receives all
    // the lines.
    const size_t boxes = 3 * DialogDriver::kKeptLogEntries;
    for (size_t box = 0; box < boxes; ++box)
        AfxMessageBox((L"box " + std::to_wstring(box)).c_str(), MB_OK);
    EXPECT_EQ(transcript.size(), boxes);
    ASSERT_GE(driver().log().size(), DialogDriver::kKeptLogEntries);
    ASSERT_LE(driver().log().size(), 2 * DialogDriver::kKeptLogEntries);
    EXPECT_EQ(driver().log().back().text, L"box " + std::to_wstring(boxes - 1));
    // Checks the entry before the last one too, so that the cut is known to leave the newest
    // entries in order.
    EXPECT_EQ(driver().log()[driver().log().size() - 2].text, L"box " + std::to_wstring(boxes - 2));

    // No answer is queued, so both dialogs are cancelled; what their controls showed is recorded
    // even so.
    PositionDialog first;
    first.DoModal();
    ASSERT_FALSE(driver().log().back().shown.empty());
    PositionDialog second;
    second.DoModal();
    // The second-to-last entry belongs to first. It is still in the log but has lost its control
    // list to the newer dialog.
    EXPECT_TRUE(driver().log()[driver().log().size() - 2].shown.empty());
    EXPECT_FALSE(driver().log().back().shown.empty());
    // A message box is enough to drop the list as well: the entry now second to last is that of
    // the second dialog.
    AfxMessageBox(L"after", MB_OK);
    EXPECT_TRUE(driver().log()[driver().log().size() - 2].shown.empty());
}

TEST_F(DialogDriverTest, AMissingTemplateIsNoDialog)
{
    std::vector<std::wstring> messages;
    // The sink is global and its lambda refers to the local vector, so it has to be reset before
    // the test ends.
    setPlatformMessageSink([&](const std::wstring& message) { messages.push_back(message); });
    CDialog missing(4711);
    // A dialog that cannot be created returns -1, which differs from any button id. The reason
    // goes to the platform message sink and not to the driver's transcript, as no dialog was
    // shown.
    EXPECT_EQ(-1, missing.DoModal());
    setPlatformMessageSink(nullptr);
    EXPECT_EQ(std::vector<std::wstring>{L"Dialog 4711 cannot be shown: no module has its template."}, messages);
    EXPECT_TRUE(transcript.empty());
}

} // namespace

namespace {

// A picture that answers the mouse itself, as a preview does.
class MouseStatic : public CStatic {
public:
    std::vector<std::string> events;

    // SetFocus calls OnSetFocus before it returns, so "focus" is logged ahead of the first "down".
    // A later press finds the focus already here and logs no second one. The capture keeps the
    // drag's messages coming to this control until the button is released.
    void OnMButtonDown(UINT flags, CPoint point) override
    {
        SetFocus();
        SetCapture();
        events.push_back("down " + where(point) + (flags & MK_MBUTTON ? " middle" : ""));
    }
    void OnMouseMove(UINT, CPoint point) override { events.push_back("move " + where(point)); }
    void OnMButtonUp(UINT, CPoint point) override
    {
        // The capture is tested before it is released, or " captured" could not be logged.
        events.push_back(std::string("up ") + where(point) + (GetCapture() == this ? " captured" : ""));
        ReleaseCapture();
    }
    // Takes no capture, so the release that follows a double click is logged without " captured".
    void OnMButtonDblClk(UINT, CPoint) override { events.push_back("double"); }
    BOOL OnMouseWheel(UINT, short delta, CPoint) override
    {
        events.push_back("wheel " + std::to_string(delta));
        // Only marks the picture for repainting. OnPaint comes after the step, so two notches log
        // two wheels and one "paint". Returning TRUE reports the wheel as handled.
        Invalidate();
        return TRUE;
    }
    void OnSetFocus(CWnd*) override { events.push_back("focus"); }
    void OnPaint() override { events.push_back("paint"); }

private:
    static std::string where(CPoint point) { return std::to_string(point.x) + "," + std::to_string(point.y); }
};

class PreviewDialog : public CAcUiDialog {
public:
    PreviewDialog() : CAcUiDialog(IDD_POSITION) {}
    MouseStatic picture;

    BOOL OnInitDialog() override
    {
        CAcUiDialog::OnInitDialog();
        // Needs the control's window, so it follows the base call. From here on the messages of
        // IDC_LOGO go to picture.
        picture.SubclassDlgItem(IDC_LOGO, this);
        return TRUE;
    }
};

} // namespace

// Mouse steps go to the control's own object in the middle of it; what they invalidate is painted
// once the step is done, whatever the number of notches.
TEST_F(DialogDriverTest, MouseStepsReachTheControlAndItPaintsOnceAfterEach)
{
    // One notch is 120. The middle of the picture is 100,100, so a drag by 20,-5 ends at 120,95. A
    // double click arrives as down, up, double, up: the second press is replaced by the
    // double-click message.
    driver().queueDialog({IDD_POSITION,
                          {DialogAction::wheel(IDC_LOGO, 2), DialogAction::wheel(IDC_LOGO, -1),
                           DialogAction::middleDrag(IDC_LOGO, 20, -5), DialogAction::middleDoubleClick(IDC_LOGO)},
                          true});
    PreviewDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> expected = {
        "wheel 120", "wheel 120", "paint", "wheel -120", "paint", "focus", "down 100,100 middle", "move 120,95",
        "up 120,95 captured", "down 100,100 middle", "up 100,100 captured", "double", "up 100,100"};
    EXPECT_EQ(dialog.picture.events, expected);
    // Checks that no capture is left behind, since it is shared by all windows and would divert
    // later mouse input.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
