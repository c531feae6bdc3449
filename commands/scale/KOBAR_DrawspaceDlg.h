#pragma once
// Edits one drawing space: its scale and unit, its origin and x axis, and which objects belong to
// it. Every change goes into the drawing at once; the command takes them back on Cancel.
#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

class KOBAR_ArxService;

class KOBAR_DrawspaceDlg : public CAcUiDialog {
public:
    enum { IDD = 110 };
    // A space just made may still change its unit; an existing one keeps it.
    enum class Mode { NewSpace, ExistingSpace };

    KOBAR_DrawspaceDlg(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, Mode mode, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectScale();
    afx_msg void OnMillimetre();
    afx_msg void OnCentimetre();
    afx_msg void OnMetre();
    afx_msg void OnPickOrigin();
    afx_msg void OnPickXAxis();
    afx_msg void OnAddMembers();
    afx_msg void OnRemoveMembers();

    DECLARE_MESSAGE_MAP()

private:
    void setUnit(int unit);
    // The members follow the space's changed values and draw again.
    void applyToMembers();
    // The space and its members may all be changed; else the user is told and nothing changes.
    bool canChangeSpaceAndMembers();
    void showMemberCount();
    // The dialog steps aside while the user answers in the drawing.
    template <class Action> void inDrawing(Action action);

    KOBAR_ArxService& service_;
    AcDbObjectId drawSpaceId_;
    Mode mode_;
    AcArray<int> scales_;
    CListBox scaleList_;
    CStatic logo_;
};
