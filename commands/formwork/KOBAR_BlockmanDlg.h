#pragma once
// The block manager: the symbol library as pages of 12 previews by category, with the scale,
// layer and colour a symbol is inserted with. Every choice goes into the drawing settings in
// memory at once; Insert stores them in the drawing, and the caller reloads them on Cancel.
#include "CColorStaticST.h"
#include "CWzdBitmap.h"
#include "SymbolLibrary.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CListBox.h"
#include "mfc/CSpinButtonCtrl.h"
#include "mfc/CStatic.h"

#include <array>
#include <vector>

class KOBAR_ArxService;

class KOBAR_BlockmanDlg : public CAcUiDialog {
public:
    enum { IDD = 116 };

    KOBAR_BlockmanDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar) override;

    // After Insert: the chosen symbol file, its label and its scaling mode.
    const CString& chosenPath() const { return chosenPath_; }
    const CString& chosenLabel() const { return chosenLabel_; }
    const CString& chosenMode() const { return chosenMode_; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSlot(UINT id);
    afx_msg void OnPreviousPage();
    afx_msg void OnNextPage();
    afx_msg void OnCategory();
    afx_msg void OnLayer();
    afx_msg void OnLayerMode();
    afx_msg void OnColorMode();
    afx_msg void OnColor();

    DECLARE_MESSAGE_MAP()

private:
    void listCategories();
    void listSymbols();
    void showPage();
    void markSelection();
    void showScale(double scale);
    void enableButtons();
    void turnPage(int step);
    // The stored page when it holds symbols of the category, else the first page.
    int currentPage();
    int layerColor();

    KOBAR_ArxService& service_;
    CString libraryFolder_;
    CString categoryFolder_;
    std::vector<CString> categories_;
    std::vector<CString> symbols_;
    std::array<CWzdBitmap, kSymbolsPerPage> previews_;
    CListBox categoryList_;
    CComboBox layers_;
    CListBox colorName_;
    CColorStaticST swatch_;
    CSpinButtonCtrl scaleSpin_;
    CStatic logo_;
    CString chosenPath_;
    CString chosenLabel_;
    CString chosenMode_;
};
