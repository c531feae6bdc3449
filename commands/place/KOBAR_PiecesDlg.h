#pragma once
// Typing a bar count between 2 and the caller's maximum; out-of-range input is named, corrected
// in the field and the dialog stays open.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_PiecesDlg : public CAcUiDialog {
public:
    enum { IDD = 115 };

    KOBAR_PiecesDlg(KOBAR_ArxService& service, CWnd* parent);

    // The one shown at first, the accepted one after OK.
    int pieces = 0;
    int maximumPieces = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void refuse(const CString& message, int shown);

    KOBAR_ArxService& service_;
    CEdit piecesEdit_;
    CStatic logo_;
};

inline constexpr UINT kPiecesGroup = 201;
inline constexpr UINT kPiecesUnit = 202;
inline constexpr UINT kPiecesEdit = 221;
