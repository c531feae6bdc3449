/*
 * Hides the dialog for an editor command and shows it again on cancel or on completion, unless
 * told FALSE.
 */
#include "mfc/CAcUiDialog.h"

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources) : CDialog(templateId, parent)
{
    m_hResources = resources;
}

void CAcUiDialog::BeginEditorCommand() { ShowWindow(SW_HIDE); }

void CAcUiDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    if (restoreDialogs)
        ShowWindow(SW_SHOW);
}

void CAcUiDialog::CancelEditorCommand() { CompleteEditorCommand(TRUE); }
