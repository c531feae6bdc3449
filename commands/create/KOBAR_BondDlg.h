#pragma once
// The anchorage length of a bar from the concrete grade, steel group, bond condition, diameter and
// a multiplier, with the service's formula. Changes nothing in the drawing: the caller takes the
// length and the diameter chosen.
#include "AnchorageDialog.h"

#include <optional>

class KOBAR_ArxService;

class KOBAR_BondDlg : public AnchorageDialog {
public:
    enum { IDD = 116 };

    KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent);

    // The anchorage length in millimetres after OK.
    int result = 0;
    // Given by the caller (0: the drawing's default diameter); the one chosen after OK.
    int diameter = 0;
    bool diameterLocked = false;

    BOOL OnInitDialog() override;
    void OnOK() override;
};

struct Anchorage {
    // Millimetres, never negative.
    int length = 0;
    int diameter = 0;
};

// The anchorage length the user chooses for the diameter (0: the drawing's default), with the
// diameter chosen; nothing on Cancel.
std::optional<Anchorage> askAnchorage(KOBAR_ArxService& service, CWnd* parent, int diameter, bool diameterLocked);

inline constexpr UINT kBondConcreteList = 250;
inline constexpr UINT kBondSteelList = 251;
inline constexpr UINT kBondConditionList = 252;
inline constexpr UINT kBondDiameterList = 253;
inline constexpr UINT kBondMultiplierList = 254;
inline constexpr UINT kBondResultEdit = 300;
inline constexpr UINT kBondConcreteGroup = 350;
inline constexpr UINT kBondSteelGroup = 351;
inline constexpr UINT kBondConditionGroup = 352;
inline constexpr UINT kBondDiameterGroup = 353;
inline constexpr UINT kBondMultiplierGroup = 354;
inline constexpr UINT kBondResultGroup = 355;
