/*
 * Edits one block mark while it stays visible in the drawing: each change of the text and each
 * click on a line button goes to the mark at once, followed by a flush that shows it. The dialog
 * holds only the mark's id and opens the mark briefly for each text access, so that it is closed
 * again while the user works or the line helpers run.
 */
#include "KOBAR_BlockMarkDlg.h"

#include "BlockMarks.h"
#include "FormworkDialogTemplates.h"

#include "QZTRBlockMark.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"

namespace {

// These ids tie the template to the message map and the data exchange, so a control must carry the
// same one in all the places that use it.
constexpr UINT kTextGroup = 205;
constexpr UINT kLinesGroup = 206;
constexpr UINT kTextEdit = 240;
constexpr UINT kAddLineButton = 250;
constexpr UINT kRemoveLineButton = 251;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_BlockMarkDlg, CAcUiDialog)
ON_EN_CHANGE(kTextEdit, OnText)
ON_BN_CLICKED(kAddLineButton, OnAddLine)
ON_BN_CLICKED(kRemoveLineButton, OnRemoveLine)
END_MESSAGE_MAP()

KOBAR_BlockMarkDlg::KOBAR_BlockMarkDlg(KOBAR_ArxService& service, AcDbObjectId markId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), markId_(markId)
{
}

DialogTemplate KOBAR_BlockMarkDlg::resourceTemplate()
{
    return {IDD,
            L"Kobar Blockmarkierung ändern",
            {{kTextGroup, ControlKind::GroupBox, L"Blocktext"},
             {kTextEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kLinesGroup, ControlKind::GroupBox, L"Linien"},
             {kAddLineButton, ControlKind::PushButton, L"Linie hinzufügen"},
             {kRemoveLineButton, ControlKind::PushButton, L"Linie entfernen"},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

void KOBAR_BlockMarkDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kTextEdit, text_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_BlockMarkDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    {
        // Filling the edit field sends a change notice, so OnText runs while the mark is still
        // open for read here. It finds the text unchanged and returns before it would open the
        // mark for write, which could not succeed now.
        AcDbObjectPointer<QZTRBlockMark> mark(markId_, AcDb::kForRead);
        if (mark.openStatus() == Acad::eOk)
            text_.SetWindowText(mark->textString());
    }
    // The whole text is selected so that typing replaces it. FALSE tells the framework that the
    // focus is already set; with TRUE it would move it to the first control.
    text_.SetSel(0, -1);
    text_.SetFocus();
    return FALSE;
}

void KOBAR_BlockMarkDlg::OnText()
{
    CString text;
    text_.GetWindowText(text);
    // Compares before writing, so an unchanged text does not modify the mark. The read pointer
    // lives only as long as this if statement, which leaves the mark closed for the write below.
    if (AcDbObjectPointer<QZTRBlockMark> shown(markId_, AcDb::kForRead);
        shown.openStatus() != Acad::eOk || shown->textString() == text)
        return;
    if (AcDbObjectPointer<QZTRBlockMark> mark(markId_, AcDb::kForWrite); mark.openStatus() == Acad::eOk)
        mark->setTextString(text);
    flushGraphics();
}

void KOBAR_BlockMarkDlg::OnAddLine()
{
    // Hands control to the editor and hides the dialog, so that the user can work in the drawing;
    // CompleteEditorCommand brings it back and has to follow each such call.
    BeginEditorCommand();
    addBlockMarkLine(markId_);
    CompleteEditorCommand();
    flushGraphics();
}

void KOBAR_BlockMarkDlg::OnRemoveLine()
{
    BeginEditorCommand();
    removeBlockMarkLine(service_, markId_);
    // The dialog returns first, then the flush draws the pending change without waiting for the
    // command to end.
    CompleteEditorCommand();
    flushGraphics();
}
