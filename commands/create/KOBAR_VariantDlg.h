#pragma once
// The variable length of one segment: start and end length (or radius of an arc segment), the
// step from bar to bar, and bundling. Every change is written into the segment label at once;
// the command takes the whole edit back on Cancel.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_VariantDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_VariantDlg(KOBAR_ArxService& service, CWnd* parent);

    AcDbObjectId labelId;
    AcDbObjectId listId;
    bool bundled = false;
    bool positionHasBundle = false;
    bool positionHasArc = false;
    int bundleStep = 0;
    // 1 to 6 while the dialog runs (4 to 6: over the arc's radius); 0 after "Entfernen".
    int lengthType = 1;
    // Millimetres.
    int segmentLength = 0;
    int start = 0;
    int end = 0;
    int step = 0;
    // The arc segment's angle (radians, positive) and bend radius (mm); 0 for a straight segment.
    double angle = 0.0;
    double radius = 0.0;
    int pieces = 0;

    // The label's values into the members; a fixed segment becomes type 1 with its own length.
    void fillFromLabel(AcDbObjectId id);
    void writeToLabel() const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChangeStart();
    afx_msg void OnChangeEnd();
    afx_msg void OnChangeStep();
    afx_msg void OnChangeBundleStep();
    afx_msg void OnClickBundle();
    afx_msg void OnClickMode();
    afx_msg void OnClickArcMode();
    afx_msg void OnRemove();
    afx_msg void OnCopy();

    DECLARE_MESSAGE_MAP()

private:
    bool arcMode() const { return lengthType >= 4; }
    // Bars between the first and the last; at least 1.
    int steps() const { return pieces > 2 ? pieces - 1 : 1; }
    void showMode();
    void readMode();
    void showValues();
    void setTexts();
    void recompute();
    // True, and the user told, when the bar would be longer than any built with the segment's
    // first and last lengths (mm) as given.
    bool refusesBar(double firstLength, double lastLength) const;
    void showDrawingUpdate() const;
    void atLeastOne(CEdit& edit);
    int value(const CEdit& edit) const;
    void setValue(CEdit& edit, double value);
    // Takes the variable data of another segment label the user picks; false when the pick ended.
    bool copyFromLabel();

    KOBAR_ArxService& service_;
    bool live_ = false;
    CButton arcCheck_;
    CButton startEndRadio_;
    CButton startStepRadio_;
    CButton endStepRadio_;
    CButton bundleCheck_;
    CEdit startEdit_;
    CEdit endEdit_;
    CEdit stepEdit_;
    CEdit bundleEdit_;
    CStatic piecesText_;
    CStatic logo_;
};

inline constexpr UINT kVariantStartEnd = 203;
inline constexpr UINT kVariantStartStep = 204;
inline constexpr UINT kVariantEndStep = 205;
inline constexpr UINT kVariantRemove = 280;
inline constexpr UINT kVariantCopy = 281;
inline constexpr UINT kVariantStartEdit = 300;
inline constexpr UINT kVariantEndEdit = 301;
inline constexpr UINT kVariantStepEdit = 302;
inline constexpr UINT kVariantPieces = 303;
inline constexpr UINT kVariantBundleEdit = 304;
inline constexpr UINT kVariantArcMode = 320;
inline constexpr UINT kVariantBundle = 321;
inline constexpr UINT kVariantModeGroup = 350;
inline constexpr UINT kVariantDataGroup = 351;
inline constexpr UINT kVariantOptionsGroup = 352;
inline constexpr UINT kVariantStartText = 353;
inline constexpr UINT kVariantEndText = 354;
inline constexpr UINT kVariantStepText = 355;
inline constexpr UINT kVariantPiecesText = 356;
