#pragma once
// The slope hatching being placed: spacing and count of the strokes, their lengths, where they
// begin and end, the trim at a point edge, and shorter edges. Every change is recomputed and shown
// at once; the strokes become lines of the drawing only when the command ends with OK.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CSpinButtonCtrl.h"
#include "mfc/CStatic.h"

#include "db/AcDbObjectId.h"

#include <functional>

class KOBAR_ArxService;
class QZTRSlopeLines;
struct DialogTemplate;

class KOBAR_SlopeLinesDlg : public CAcUiDialog {
public:
    enum { IDD = 121 };

    KOBAR_SlopeLinesDlg(KOBAR_ArxService& service, AcDbObjectId slopeLinesId, CWnd* parent);

    static DialogTemplate resourceTemplate();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSpacingChanged();
    afx_msg void OnPiecesChanged();
    afx_msg void OnLeaveLongLength();
    afx_msg void OnLeaveShortLength();
    afx_msg void OnLeaveTrim();
    afx_msg void OnStartWithLong();
    afx_msg void OnStart0();
    afx_msg void OnStart50();
    afx_msg void OnStart100();
    afx_msg void OnEnd0();
    afx_msg void OnEnd50();
    afx_msg void OnEnd100();
    afx_msg void OnUpperNewStart();
    afx_msg void OnUpperNewEnd();
    afx_msg void OnLowerNewStart();
    afx_msg void OnLowerNewEnd();

    DECLARE_MESSAGE_MAP()

private:
    // Changes the object, recomputes it and shows it; false when it cannot be opened.
    bool change(const std::function<void(QZTRSlopeLines&)>& apply);
    // Spacing and count shown in their edits and spins, without their handlers answering.
    void updateSpinControls();
    // A percentage typed into the edit, once it is within its range: the object and the setting
    // take it. Outside, the edit shows the nearer limit (or the given upper reset) again, selected,
    // and keeps the focus.
    void leavePercent(CEdit& edit, int lowest, int highest, const wchar_t* key,
                      Adesk::UInt16 QZTRSlopeLines::*field);
    void setStart(int percent);
    void setEnd(int percent);
    void shortenEdge(bool upper, bool newStart);

    KOBAR_ArxService& service_;
    AcDbObjectId slopeLinesId_;
    // Set while the dialog writes the spins and their buddies itself.
    bool updating_ = false;
    CEdit spacing_;
    CEdit pieces_;
    CEdit spacingBuddy_;
    CEdit longLength_;
    CEdit shortLength_;
    CEdit trim_;
    CSpinButtonCtrl spacingSpin_;
    CSpinButtonCtrl piecesSpin_;
    CButton startWithLong_;
    CStatic logo_;
};
