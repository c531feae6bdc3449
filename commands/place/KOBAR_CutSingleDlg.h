#pragma once
// The live editor of a single bar in section: its position, the alignment of the dot to its
// insertion point and the drawn dot diameter. Every change goes into the bar at once; the command
// takes them back on Cancel.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_CutSingleDlg : public CAcUiDialog {
public:
    enum { IDD = 112 };

    KOBAR_CutSingleDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, AcDbObjectId barId, CWnd* parent);

    int number = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelectNumber();
    afx_msg void OnChangeManualDiameter();
    afx_msg void OnAutomaticDiameter();
    afx_msg void OnManualDiameter();
    afx_msg void OnAlign(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void showDiameter();
    void setDiameter(double diameter);

    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& barMarks_;
    AcDbObjectId barId_;
    bool busy_ = false;
    CListBox numbers_;
    CEdit manualDiameter_;
    CStatic logo_;
};

inline constexpr UINT kCutSingleNumberGroup = 201;
inline constexpr UINT kCutSingleAlignGroup = 202;
inline constexpr UINT kCutSingleDiameterGroup = 203;
inline constexpr UINT kCutSingleAutomaticEdit = 221;
inline constexpr UINT kCutSingleManualEdit = 222;
// The alignment buttons, 3 × 3 with the top row first: 232 top left ... 240 bottom right.
inline constexpr UINT kCutSingleFirstAlign = 232;
inline constexpr UINT kCutSingleLastAlign = 240;
inline constexpr UINT kCutSingleAutomatic = 241;
inline constexpr UINT kCutSingleManual = 242;
inline constexpr UINT kCutSingleNumberList = 249;
// The alignment pictures of the nine buttons, in their order.
inline constexpr UINT kFirstAlignIcon = 130;
