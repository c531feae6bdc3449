/*
 * Centres a dialog, puts in its logo and sets its texts, so the window and its controls must
 * already exist.
 */
#include "InitDialogStart.h"

#include "InitDialogIds.h"

#include "CommandTexts.h"

#include "mfc/CStatic.h"
#include "mfc/Resources.h"

void startInitDialog(CWnd& dialog, CStatic& logo, KOBAR_ArxService& service, int textSet,
                     std::span<const UINT> translatedControls)
{
    dialog.CenterWindow();
    logo.SetBitmap(findBitmapResource(kInitLogoBitmap));
    setDialogTexts(dialog, service, textSet, translatedControls);
}
