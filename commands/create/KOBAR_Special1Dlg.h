#pragma once
// The helix: outer diameter, pitch, turns, factory bar length and lap length; the total height and
// the developed length follow.
#include "KOBAR_SpecialSizeDlg.h"

#include "mfc/CButton.h"
#include "mfc/CComboBox.h"

class KOBAR_Special1Dlg : public KOBAR_SpecialSizeDlg {
public:
    enum { IDD = 119 };

    KOBAR_Special1Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent);

    // Centimetres, turns a count.
    int outerDiameter = 0;
    int pitch = 0;
    int turns = 0;
    int factoryLength = 0;
    int lapLength = 0;

    BOOL OnInitDialog() override;

    // Centimetres, rounded: the turns' length and one closing turn.
    static int developedLength(int outerDiameter, int pitch, int turns);
    // Whole turns of the pitch in the height; a half turn rounds down.
    static int turnsForHeight(int height, int pitch);

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChangeOuterDiameter();
    afx_msg void OnChangePitch();
    afx_msg void OnChangeTurns();
    afx_msg void OnChangeLap();
    afx_msg void OnSelectFactoryLength();
    afx_msg void OnHeight();
    afx_msg void OnLapFromBond();

    DECLARE_MESSAGE_MAP()

    void showDimensions() override;
    void diameterChanged() override;
    Picture picture() const override { return Picture::Helix; }
    SpecialShapeValues sizes() const override;

private:
    // The height and the lap controls follow the sizes, the lap length too when asked; an edited
    // shape takes them all.
    void recalculate(bool withLap);

    bool busy_ = false;
    CEdit outerDiameterEdit_;
    CEdit pitchEdit_;
    CEdit turnsEdit_;
    CEdit heightEdit_;
    CEdit lapEdit_;
    CButton lapButton_;
    CComboBox factoryLengths_;
};

inline constexpr UINT kHelixFactoryLengths = 250;
inline constexpr UINT kHelixHeightButton = 281;
inline constexpr UINT kHelixLapButton = 282;
inline constexpr UINT kHelixHeightEdit = 303;
inline constexpr UINT kHelixLapEdit = 304;
inline constexpr UINT kHelixFactoryText = 356;
inline constexpr UINT kHelixTurnsUnit = 357;
