#pragma once
// The host toolkit's dialog base: a CDialog that can step aside while the user picks in the
// drawing (BeginEditorCommand hides it, CompleteEditorCommand shows it again). Its template is
// looked for in the given resource module first.
#include "mfc/CDialog.h"

class CAcUiDialog : public CDialog {
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    void CancelEditorCommand();
};
