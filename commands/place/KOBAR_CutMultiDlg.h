#pragma once
// The live editor of a section distribution: its position, the type and visibility of both end
// bars, the count by spacing or by number, the drawn dot diameter and the edge offset. Every change
// goes into the distribution at once; the command takes them back on Cancel.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

#include <functional>

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRAusSchnitt;

class KOBAR_CutMultiDlg : public CAcUiDialog {
public:
    enum { IDD = 113 };

    KOBAR_CutMultiDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, AcDbObjectId distributionId,
                      CWnd* parent);

    // The number of the position chosen last; at first that of the distribution's position.
    int number = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelectNumber();
    afx_msg void OnChangeManualDiameter();
    afx_msg void OnShowStart();
    afx_msg void OnShowEnd();
    afx_msg void OnOffset();
    afx_msg void OnStartType(UINT id);
    afx_msg void OnEndType(UINT id);
    afx_msg void OnBySpacing();
    afx_msg void OnByCount();
    afx_msg void OnAutomaticDiameter();
    afx_msg void OnManualDiameter();
    afx_msg void OnSpacing();
    afx_msg void OnCount();
    DECLARE_MESSAGE_MAP()

private:
    // Opens the distribution for write, changes it, closes it and shows the change; false when it
    // does not open.
    bool change(const std::function<void(QZTRAusSchnitt&)>& apply);
    void showCount();
    void showDiameter();
    void showEnableStates();

    KOBAR_ArxService& service_;
    const KOBAR_SteelBars& barMarks_;
    AcDbObjectId distributionId_;
    bool busy_ = false;
    CListBox numbers_;
    CEdit manualDiameter_;
    CStatic logo_;
};

inline constexpr UINT kCutNumberGroup = 201;
inline constexpr UINT kCutStartGroup = 202;
inline constexpr UINT kCutEndGroup = 203;
inline constexpr UINT kCutCountGroup = 204;
inline constexpr UINT kCutDiameterGroup = 205;
inline constexpr UINT kCutGeometryGroup = 206;
inline constexpr UINT kCutPiecesLabel = 207;
inline constexpr UINT kCutAutomaticEdit = 221;
inline constexpr UINT kCutManualEdit = 222;
inline constexpr UINT kCutStartType0 = 232;
inline constexpr UINT kCutStartType2 = 234;
inline constexpr UINT kCutEndType0 = 235;
inline constexpr UINT kCutEndType2 = 237;
inline constexpr UINT kCutBySpacing = 238;
inline constexpr UINT kCutByCount = 239;
inline constexpr UINT kCutAutomatic = 240;
inline constexpr UINT kCutManual = 241;
inline constexpr UINT kCutSpacingButton = 243;
inline constexpr UINT kCutCountButton = 244;
inline constexpr UINT kCutNumberList = 249;
inline constexpr UINT kCutShowStart = 250;
inline constexpr UINT kCutShowEnd = 251;
inline constexpr UINT kCutOffset = 252;
// The end-type pictures: the bar beside the end, centred on it, inside it.
inline constexpr UINT kEndTypeIcons[] = {139, 140, 141};
