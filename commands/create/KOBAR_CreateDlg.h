#pragma once
// The position properties dialog: number, diameter, spacing, multiplier, variable-length list
// type, ring overlap, whether a placed bar is made, and merging the hook ends. For a new position
// the caller reads the members after OK; for an existing one (positionId set) every change is
// written into the position at once, so that the drawing shows it while the dialog is open.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

#include <functional>

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRPosHeraus;

class KOBAR_CreateDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };

    // The numbers in use, collected by the caller; the dialog collects them again after it
    // renumbered the position.
    KOBAR_CreateDlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent);

    AcDbObjectId positionId;
    int isNew = 1;
    // 0: not chosen yet, the dialog proposes the next free number.
    int number = 0;
    // Offered although it is in use: the edited position's own number.
    int previousNumber = 0;
    int diameter = 0;
    int spacing = 0;
    int isRing = 0;
    int multiplier = 1;
    // Millimetres.
    int ringOverlap = 0;
    int deltaType = 0;
    int noPlacedBar = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectNumber();
    afx_msg void OnChangeNumber();
    afx_msg void OnSelectDiameter();
    afx_msg void OnSelectSpacing();
    afx_msg void OnChangeMultiplier();
    afx_msg void OnClickDeltaType();
    afx_msg void OnClickNoPlacedBar();
    afx_msg void OnChangeRingOverlap();
    afx_msg void OnClickMergeHooks();
    afx_msg void OnOverlapFromBond();

    DECLARE_MESSAGE_MAP()

private:
    void fillNumberList();
    void fillDiameterList();
    void fillSpacingList();
    // The ring overlap of the anchorage length of the drawing's concrete and steel.
    void updateRingOverlap(QZTRPosHeraus* position);
    // Runs the change on the edited position, open for write; nothing when there is none (a new
    // position) or it cannot be opened. Answers whether it ran.
    bool changePosition(const std::function<void(QZTRPosHeraus&)>& change);
    // True, and the user told, when a circle bar would be longer than any built with that overlap (mm).
    bool refusesOverlap(int overlap) const;
    // The position's label and variable-length list show the change.
    static void showChange(QZTRPosHeraus& position);
    void renumber(int newNumber);
    void refuseMultiplier(int message);

    KOBAR_ArxService& service_;
    KOBAR_SteelBars& barMarks_;
    int initialising_ = 0;
    CListBox numbers_;
    CListBox diameters_;
    CListBox spacings_;
    CEdit multiplierEdit_;
    CEdit overlapEdit_;
    CButton deltaCheck_;
    CButton noPlacedBarCheck_;
    CButton overlapButton_;
    CButton mergeButton_;
    CStatic logo_;
    AcArray<int> diameterValues_;
    AcArray<int> spacingValues_;
};
