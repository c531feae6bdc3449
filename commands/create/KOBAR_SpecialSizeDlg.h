#pragma once
// What the size dialogs of the special shapes share: the position number, the bar diameter, the
// picture of the shape, and writing each change into an edited shape at once (a new shape keeps
// its values in the members for the command).
#include "SpecialShapeGeometry.h"

#include "db/AcDbObjectId.h"
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "rx/AcArray.h"

#include <functional>
#include <span>

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRDivHeraus;

class KOBAR_SpecialSizeDlg : public CAcUiDialog {
public:
    // Null for a new shape.
    AcDbObjectId shapeId;
    int diameter = 0;
    // 0 asks for the next free number.
    int number = 0;
    // 1: a new shape; 0: an existing one is edited.
    int mode = 1;

    BOOL OnInitDialog() override;

protected:
    // The pictures of the shapes, by row.
    enum class Picture { Helix = 0, ChairSupport1, ChairSupport2, AngleLoop, AngleLoopWithLoop };

    KOBAR_SpecialSizeDlg(UINT id, KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent, int textSet,
                         std::span<const UINT> translatedControls);

    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectNumber();
    afx_msg void OnChangeNumber();
    afx_msg void OnSelectDiameter();

    DECLARE_MESSAGE_MAP()

    // The dialog's own controls filled from the members.
    virtual void showDimensions() = 0;
    virtual void diameterChanged() = 0;
    virtual Picture picture() const = 0;

    // The shape's sizes as the dialog holds them, in millimetres (a helix's turns a count).
    virtual SpecialShapeValues sizes() const = 0;

    // Runs the change on the edited shape, open for write, then shows it; false without one.
    bool changeShape(const std::function<void(QZTRDivHeraus&)>& change);
    // Takes the typed value (centimetres, or turns) into the size unless the shape would then
    // describe a bar longer than any built: then the size and its edit keep the value they had, and
    // the user is told. True when taken.
    bool takeSize(CEdit& edit, int& size, int typed);
    void showPicture();
    int value(const CEdit& edit) const;
    // The edit's value; 0 or less (or no number) becomes 1, in the edit too.
    int atLeastOne(CEdit& edit);

    KOBAR_ArxService& service_;

private:
    void renumber(int newNumber);

    KOBAR_SteelBars& barMarks_;
    int textSet_;
    std::span<const UINT> translatedControls_;
    int ownNumber_ = 0;
    AcArray<int> diameterValues_;
    CListBox numbers_;
    CListBox diameters_;
    CStatic picture_;
    CStatic logo_;
};

inline constexpr UINT kSpecialNumberList = 270;
inline constexpr UINT kSpecialDiameterList = 271;
inline constexpr UINT kSpecialChangeNumber = 280;
inline constexpr UINT kSpecialPicture = 202;
inline constexpr UINT kSpecialEditA = 300;
inline constexpr UINT kSpecialEditB = 301;
inline constexpr UINT kSpecialEditC = 302;
inline constexpr UINT kSpecialNumberGroup = 350;
inline constexpr UINT kSpecialDiameterGroup = 351;
inline constexpr UINT kSpecialDataGroup = 352;
inline constexpr UINT kSpecialTextA = 353;
inline constexpr UINT kSpecialTextB = 354;
inline constexpr UINT kSpecialTextC = 355;
