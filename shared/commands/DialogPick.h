#pragma once
// A pick in the drawing from inside a dialog: the dialog steps aside while the user picks.
class CWnd;

void hideDialogForPick(CWnd& dialog);
void showDialogAfterPick(CWnd& dialog);
