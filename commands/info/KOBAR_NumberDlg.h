#pragma once
// A position number typed by the user: a new number (1 to the highest number), or the number of a
// position of the drawing to swap with.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_NumberDlg : public CAcUiDialog {
public:
    enum { IDD = 112 };
    enum Mode { kNewNumber = 0, kExistingNumber = 1 };

    KOBAR_NumberDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, CWnd* parent);

    // Shown at start; the number typed after OK. The same number again closes as cancelled.
    int number = 0;
    int mode = kNewNumber;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The message, then the whole number selected for typing it anew.
    void refuse(int message);

    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& positions_;
    CEdit numberEdit_;
    CStatic logo_;
};
