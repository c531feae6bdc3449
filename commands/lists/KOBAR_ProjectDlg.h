#pragma once
// The project and company dialog of the PDF exports: the drawing's project data and date, the
// company of the header block (from the company table or the drawing's own), its picture, and,
// for the bending schedule, the bar list to export and whether the concrete data are printed; for
// the mesh lists whether only the quantity list is exported. The company table changes at once
// (New, Delete, another company, switching to the drawing's company); the drawing settings are
// written on OK.
#include "CPicture.h"

#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CStatic.h"
#include "mfc/Resources.h"

#include <functional>
#include <optional>

class CompanyRecord;
class KOBAR_ArxService;

class KOBAR_ProjectDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };
    enum class Variant { Bending, Meshes };

    enum : UINT {
        kPreviewControl = 201,
        kProjectGroup = 202,
        kCompanyGroup = 203,
        kProjectLabel = 204,
        kNumberLabel = 205,
        kContentLabel = 206,
        kDateLabel = 207,
        kCompanyLabel = 208,
        kLine1Label = 209,
        kLine2Label = 210,
        kLine3Label = 211,
        kMeshGroup = 212,
        kListGroup = 213,
        kConcreteGroup = 214,
        kProjectEdit = 220,
        kNumberEdit = 221,
        kContentEdit = 222,
        kDateEdit = 223,
        kLine1Edit = 224,
        kLine2Edit = 225,
        kLine3Edit = 226,
        kNewButton = 240,
        kDeleteButton = 242,
        kPictureButton = 243,
        kListButton = 244,
        kCompanyBox = 250,
        kPictureCheck = 260,
        kMeshesOnlyCheck = 261,
        kFromTableCheck = 262,
        kConcreteCheck = 263,
    };
    // The preview frame's size in pixels.
    static constexpr int kPreviewWidth = 165;
    static constexpr int kPreviewHeight = 45;

    // pickList lets the user pick a bar list in the drawing (null when none was picked).
    KOBAR_ProjectDlg(KOBAR_ArxService& service, CompanyRecord& company, Variant variant,
                     std::function<AcDbObjectId()> pickList, CWnd* parent);

    // The bar list picked, null while none is.
    AcDbObjectId barListId;

    // Where the preview shows the company picture; nothing when there is none.
    const std::optional<PreviewPlacement>& preview() const { return preview_; }
    const CString& picturePath() const { return picturePath_; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNew();
    afx_msg void OnDelete();
    afx_msg void OnSelectCompany();
    afx_msg void OnFromTable();
    afx_msg void OnPicture();
    afx_msg void OnPickList();
    afx_msg void OnConcrete();

    DECLARE_MESSAGE_MAP()

private:
    void refreshCompanyList();
    void refreshCompanyFields();
    void storeCompanyFields();
    void reloadPreview();

    KOBAR_ArxService& service_;
    CompanyRecord& company_;
    Variant variant_;
    std::function<AcDbObjectId()> pickList_;
    CString picturePath_;
    CPicture picture_;
    std::optional<PreviewPlacement> preview_;
    CComboBox companies_;
    CButton pictureCheck_;
    CStatic logo_;
};

// The dialog's template, with its control ids and German fall-back texts.
DialogTemplate projectDialogTemplate();
