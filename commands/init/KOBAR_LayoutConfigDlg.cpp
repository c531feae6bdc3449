/*
 * Offers a plot configuration and a style table from two lists and hands the choice back through
 * public strings. The caller fills those members before the dialog opens, because the starting
 * entries are picked from them. The two default buttons pass the current selection to the service
 * at once, however the dialog ends, while the strings change only on OK.
 */
#include "KOBAR_LayoutConfigDlg.h"

#include "InitDialogIds.h"
#include "InitDialogStart.h"
#include "InitTexts.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"

namespace {

constexpr UINT kTranslatedControls[] = {kPaperGroup, kPlotConfigGroup, kPlotStyleGroup, IDOK, IDCANCEL};
// The none entry leads the style table list.
constexpr int kNoStyleEntry = 0;

// Gives the position of the first match, which doubles as the list index, or -1.
int findNoCase(const AcArray<CString>& entries, const CString& wanted)
{
    for (int i = 0; i < entries.length(); ++i)
        if (entries[i].CompareNoCase(wanted) == 0)
            return i;
    return -1;
}

CString selectedText(const CComboBox& list)
{
    CString text;
    // With nothing selected GetCurSel gives -1, which is no valid index for GetLBText; the result
    // is then empty.
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_LayoutConfigDlg, CAcUiDialog)
ON_BN_CLICKED(kFirstDefaultButton, onDefaultConfig)
ON_BN_CLICKED(kSecondDefaultButton, onDefaultStyle)
END_MESSAGE_MAP()

KOBAR_LayoutConfigDlg::KOBAR_LayoutConfigDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_LayoutConfigDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPlotConfigList, configs_);
    DDX_Control(dx, kPlotStyleList, styles_);
    DDX_Control(dx, kInitLogoControl, logo_);
}

BOOL KOBAR_LayoutConfigDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    startInitDialog(*this, logo_, service_, kLayoutConfigTexts, kTranslatedControls);
    fillLists();
    SetDlgItemText(kPaperNameShown, paperName);
    SetDlgItemText(kPaperSizeShown, sizeText);
    return TRUE;
}

// The layout's own configuration and style table are offered first; a layout set up for a device
// that is not the application's is offered the defaults, its style table included.
void KOBAR_LayoutConfigDlg::fillLists()
{
    AcArray<CString> styles;
    styles.append(service_.getTranslation(L"Keine", false));
    styles.append(styleTables);
    // An empty style table means none and maps to entry 0, so it counts as found; a named table
    // that is not in the list gives -1.
    const int currentStyle = plotStyle.IsEmpty() ? kNoStyleEntry : findNoCase(styles, plotStyle);
    // A default of none is stored as an empty text; when no entry matches, the none entry is
    // chosen below.
    const int defaultStyle = findNoCase(styles, service_.getStrData(L"defaultPlotStyle"));
    for (const CString& style : styles)
        styles_.AddString(style);

    const AcArray<CString> configs = service_.getPc3Printers();
    const int currentConfig = findNoCase(configs, plotConfig);
    const int defaultConfig = findNoCase(configs, service_.getStrData(L"defaultPlotConfig"));
    for (const CString& config : configs)
        configs_.AddString(config);

    // The layout's own entry wins, then the default, then the first: with a current of -1 and a
    // default of 2, entry 2 is selected.
    configs_.SetCurSel(currentConfig >= 0 ? currentConfig : defaultConfig >= 0 ? defaultConfig : 0);
    // The layout's style counts only together with its configuration: style 3 with configuration
    // -1 still gives the default style.
    if (currentStyle >= 0 && currentConfig >= 0)
        styles_.SetCurSel(currentStyle);
    else
        styles_.SetCurSel(defaultStyle >= 0 ? defaultStyle : kNoStyleEntry);
}

CString KOBAR_LayoutConfigDlg::chosenConfig() const
{
    return selectedText(configs_);
}

CString KOBAR_LayoutConfigDlg::chosenStyle() const
{
    // The none entry is known by its position, because its text is translated.
    return styles_.GetCurSel() == kNoStyleEntry ? CString() : selectedText(styles_);
}

void KOBAR_LayoutConfigDlg::onDefaultConfig()
{
    // This default is stored with the application's data, the style table's with the drawing's.
    service_.setData(L"defaultPlotConfig", chosenConfig());
    service_.saveAppData();
    showInitMessage(service_, kDefaultPlotConfigMessage, MB_OK | MB_ICONINFORMATION, this);
}

void KOBAR_LayoutConfigDlg::onDefaultStyle()
{
    service_.setData(L"defaultPlotStyle", chosenStyle());
    service_.saveDwgData();
    showInitMessage(service_, kDefaultPlotStyleMessage, MB_OK | MB_ICONINFORMATION, this);
}

void KOBAR_LayoutConfigDlg::OnOK()
{
    plotConfig = chosenConfig();
    plotStyle = chosenStyle();
    EndDialog(IDOK);
}
