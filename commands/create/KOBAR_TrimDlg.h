#pragma once
// One end of the temporary bar polyline of the edge commands, adjusted in place: the length of the
// end segment, a deduction, trimming to a picked point, or an anchorage length set or added. A
// marker circle shows the end being edited.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

#include <optional>

class KOBAR_ArxService;

class KOBAR_TrimDlg : public CAcUiDialog {
public:
    enum { IDD = 115 };

    KOBAR_TrimDlg(KOBAR_ArxService& service, CWnd* parent);

    // 0: the first end; otherwise the last end.
    int end = 0;
    // 1: a single straight bar, whose length is only changed by the buttons; 2: a chain of edges.
    int trimKind = 1;
    AcDbObjectId polylineId;
    // For the anchorage length (0: the drawing's default); the diameter chosen there afterwards.
    int diameter = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnUpdateLength();
    afx_msg void OnDeduct();
    afx_msg void OnTrimToPoint();
    afx_msg void OnSetAnchorage();
    afx_msg void OnAddAnchorage();

    DECLARE_MESSAGE_MAP()

private:
    bool lastEnd() const { return end != 0; }
    // The end segment's length in drawing units; 0 when the polyline is gone.
    double segmentLength() const;
    // Moves the end to the length in drawing units from the inner vertex and marks the new end.
    void moveEnd(double length);
    void markEnd();
    void showLength();
    void refuse();
    // The anchorage length chosen by the user, in millimetres; nothing on Cancel.
    std::optional<int> chooseAnchorage();
    // Trims the end to the user's point on the end segment's line.
    bool trimToPickedPoint();

    KOBAR_ArxService& service_;
    AcDbObjectId marker_;
    bool busy_ = false;
    CEdit lengthEdit_;
    CEdit deductionEdit_;
    CButton anchorageButton_;
    CStatic logo_;
};

inline constexpr UINT kTrimToPoint = 280;
inline constexpr UINT kTrimSetAnchorage = 281;
inline constexpr UINT kTrimAddAnchorage = 282;
inline constexpr UINT kTrimDeduct = 283;
inline constexpr UINT kTrimLengthEdit = 300;
inline constexpr UINT kTrimDeductionEdit = 301;
inline constexpr UINT kTrimGroup = 350;
inline constexpr UINT kTrimLengthText = 351;
