#pragma once
// Choosing one position number among the bar marks of the drawing.
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_NumberDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_NumberDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, CWnd* parent);

    // The number to preselect; the chosen one after OK.
    int number = 0;

    BOOL OnInitDialog() override;
    // Without a chosen number OK does nothing: the user chooses one or cancels.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& barMarks_;
    CListBox numbers_;
    CStatic logo_;
};
