#pragma once
// The chair supports and the angle loop: three lengths (height, width or upper length, length or
// lower length), and for the angle loop whether its loop is drawn.
#include "KOBAR_SpecialSizeDlg.h"

#include "mfc/CButton.h"

class KOBAR_SpecialDimensionsDlg : public KOBAR_SpecialSizeDlg {
public:
    // Centimetres: H; B or Lo; L or Lu.
    int height = 0;
    int width = 0;
    int length = 0;
    // The angle loop only: 0 or 1.
    int loop = 0;

protected:
    KOBAR_SpecialDimensionsDlg(UINT id, KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent,
                               int textSet, std::span<const UINT> translatedControls);

    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChangeHeight();
    afx_msg void OnChangeWidth();
    afx_msg void OnChangeLength();

    DECLARE_MESSAGE_MAP()

    void showDimensions() override;
    void diameterChanged() override;
    SpecialShapeValues sizes() const override;
    // One of the SpecialShapeType values.
    virtual int shapeType() const = 0;

private:
    CEdit heightEdit_;
    CEdit widthEdit_;
    CEdit lengthEdit_;
};

class KOBAR_Special2Dlg : public KOBAR_SpecialDimensionsDlg {
public:
    enum { IDD = 120 };
    KOBAR_Special2Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent);

protected:
    Picture picture() const override { return Picture::ChairSupport1; }
    int shapeType() const override { return kSpecialChairVertical; }
};

class KOBAR_Special3Dlg : public KOBAR_SpecialDimensionsDlg {
public:
    enum { IDD = 121 };
    KOBAR_Special3Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent);

protected:
    Picture picture() const override { return Picture::ChairSupport2; }
    int shapeType() const override { return kSpecialChairInclined; }
};

class KOBAR_Special4Dlg : public KOBAR_SpecialDimensionsDlg {
public:
    enum { IDD = 122 };
    KOBAR_Special4Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent);

protected:
    afx_msg void OnClickLoop();

    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    void showDimensions() override;
    Picture picture() const override { return loop != 0 ? Picture::AngleLoopWithLoop : Picture::AngleLoop; }
    int shapeType() const override { return kSpecialAngleLoop; }

private:
    CButton loopCheck_;
};

inline constexpr UINT kAngleLoopCheck = 320;
