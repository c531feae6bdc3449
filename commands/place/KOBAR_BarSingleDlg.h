#pragma once
// The live editor of a line distribution: its position, the offset and the drawn length of its
// bar. Every change goes into the distribution at once; the command takes them back on Cancel.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_BarSingleDlg : public CAcUiDialog {
public:
    enum { IDD = 114 };

    KOBAR_BarSingleDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, AcDbObjectId distributionId,
                       CWnd* parent);

    // The number of the position chosen last; at first that of the distribution's position.
    int number = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelectNumber();
    afx_msg void OnChangeOffset();
    afx_msg void OnChangeLength();
    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& barMarks_;
    AcDbObjectId distributionId_;
    // Set while the dialog fills its own controls: those changes are not the user's.
    bool busy_ = false;
    CListBox numbers_;
    CEdit offsetEdit_;
    CEdit lengthEdit_;
    CStatic logo_;
};

inline constexpr UINT kBarSingleNumberGroup = 201;
inline constexpr UINT kBarSingleOffsetGroup = 202;
inline constexpr UINT kBarSingleLengthGroup = 203;
inline constexpr UINT kBarSingleOffsetEdit = 221;
inline constexpr UINT kBarSingleLengthEdit = 222;
inline constexpr UINT kBarSingleNumberList = 249;
