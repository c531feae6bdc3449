/*
 * Offers the given point groups in a sorted list box, with radio buttons and a check box for the
 * form of the coordinate list. OnInitDialog() sets the controls from the service's settings, and
 * OnOK() writes them back in one go. Each list item carries its group number, which links the
 * sorted display to the stored value.
 */
#include "KOBAR_CoordPointListDlg.h"

#include "CoordSettings.h"
#include "FormworkDialogIds.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr int kCoordListTexts = 47;
constexpr UINT kTranslatedControls[] = {
    kFirstGroup,     kSecondGroup,    kThirdGroup,    kFourthGroup, kZColumnCheck, kWorldSystemRadio,
    kOwnSystemRadio, kCartesianRadio, kGeodeticRadio, IDOK,         IDCANCEL};

} // namespace

KOBAR_CoordPointListDlg::KOBAR_CoordPointListDlg(KOBAR_ArxService& service, std::vector<int> groups, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), groups_(std::move(groups))
{
}

void KOBAR_CoordPointListDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kGroupList, groupList_);
    DDX_Control(dx, kZColumnCheck, zColumn_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_CoordPointListDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kCoordListTexts, kTranslatedControls);
    int chosen = service_.getIntData(kCoordListGroup);
    // The stored group may have no points in this drawing, so the first one offered takes its
    // place. This is where an empty groups_ would break.
    if (std::find(groups_.begin(), groups_.end(), chosen) == groups_.end())
        chosen = groups_.front();
    // The list box sorts its items: each carries its group, which OK reads back.
    const CString groupWord = service_.getTranslation(L"Gruppe", false);
    // Used both to add the items and to find the chosen one, since the exact search needs
    // identical text. As text, a group 10 sorts ahead of group 2, so positions say nothing about
    // the number.
    const auto itemText = [&](int group) { return groupWord + L"_" + intToString(group); };
    for (int group : groups_)
        groupList_.SetItemData(groupList_.AddString(itemText(group)), static_cast<DWORD_PTR>(group));
    groupList_.SetCurSel(groupList_.FindStringExact(-1, itemText(chosen)));
    // CheckRadioButton() clears all ids between the two given, so the ids of a pair must be
    // neighbours.
    CheckRadioButton(kWorldSystemRadio, kOwnSystemRadio,
                     service_.getIntData(kCoordListSystem) != 0 ? kOwnSystemRadio : kWorldSystemRadio);
    CheckRadioButton(kCartesianRadio, kGeodeticRadio,
                     service_.getIntData(kCoordListMode) != 0 ? kGeodeticRadio : kCartesianRadio);
    zColumn_.SetCheck(service_.getIntData(kCoordListZColumn) != 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void KOBAR_CoordPointListDlg::OnOK()
{
    const int selected = groupList_.GetCurSel();
    // Tested before the first setData(), so leaving here changes no setting.
    if (selected < 0)
        return;
    service_.setData(kCoordListGroup, static_cast<int>(groupList_.GetItemData(selected)));
    service_.setData(kCoordListSystem,
                     GetCheckedRadioButton(kWorldSystemRadio, kOwnSystemRadio) == kWorldSystemRadio ? 0 : 1);
    service_.setData(kCoordListMode, GetCheckedRadioButton(kCartesianRadio, kGeodeticRadio) == kCartesianRadio ? 0 : 1);
    service_.setData(kCoordListZColumn, zColumn_.GetCheck() == BST_CHECKED ? 1 : 0);
    service_.saveDwgData();
    EndDialog(IDOK);
}
