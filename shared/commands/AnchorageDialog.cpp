#include "AnchorageDialog.h"

#include "CommandTexts.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

// Control ids are 16 bits.
constexpr UINT kLastControlId = 0xFFFF;

} // namespace

BEGIN_MESSAGE_MAP(AnchorageDialog, CAcUiDialog)
ON_CONTROL_RANGE(CBN_SELCHANGE, 0, kLastControlId, OnListChanged)
END_MESSAGE_MAP()

AnchorageDialog::AnchorageDialog(UINT templateId, const AnchorageDialogLayout& layout, KOBAR_ArxService& service,
                                 CWnd* parent)
    : CAcUiDialog(templateId, parent), service_(service),
      anchorage_(service, concretes_, steels_, bonds_, diameters_, multipliers_, resultEdit_), layout_(layout)
{
}

void AnchorageDialog::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, layout_.concreteList, concretes_);
    DDX_Control(dx, layout_.steelList, steels_);
    DDX_Control(dx, layout_.bondList, bonds_);
    DDX_Control(dx, layout_.diameterList, diameters_);
    DDX_Control(dx, layout_.multiplierList, multipliers_);
    DDX_Control(dx, layout_.resultEdit, resultEdit_);
    DDX_Control(dx, layout_.logoControl, logo_);
}

void AnchorageDialog::showChoice(int diameter)
{
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(layout_.logoBitmap));
    anchorage_.fill(diameter);
    setDialogTexts(*this, service_, layout_.textSet, layout_.translatedControls);
}

void AnchorageDialog::OnListChanged(UINT)
{
    anchorage_.update();
}
