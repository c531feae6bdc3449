#pragma once
// The drawing check: the user chooses the checks and the tolerance of identical bars, and each
// "Prüfung" stores the choice and writes the report into the list; the dialog stays open.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_CheckDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    KOBAR_CheckDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, CWnd* parent);

    BOOL OnInitDialog() override;
    // Runs the checks.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnIdenticalBars();
    afx_msg void OnToleranceLeft();

    DECLARE_MESSAGE_MAP()

private:
    // A tolerance above the largest one becomes that one, and the user is told.
    void limitTolerance();
    int chosenChecks() const;

    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& positions_;
    CButton zeroPieces_;
    CButton identicalBars_;
    CButton missingLabels_;
    CEdit tolerance_;
    CListBox report_;
    CStatic logo_;
};
