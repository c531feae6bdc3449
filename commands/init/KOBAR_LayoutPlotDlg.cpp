/*
 * Lets the user choose which layouts to plot, with which configuration, under which file name
 * prefix and into which folder. At the start the drawing's layouts are sorted into a plottable and
 * an unplottable list and the stored settings are shown. Public members such as the prefix, the
 * drawing's folder and the host's devices and style tables must be filled before that. OK checks
 * the prefix first, then stores the settings and leaves the choices in the members for the caller.
 */
#include "KOBAR_LayoutPlotDlg.h"

#include "BatchPlotFiles.h"
#include "InitDialogIds.h"
#include "InitDialogStart.h"
#include "InitTexts.h"

#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSymbolTableIterator.h"
#include "mfc/CDataExchange.h"

#include <memory>

namespace {

constexpr UINT kTranslatedControls[] = {kOutputFolderGroup,  kFileNameGroup,       kPlottableGroup,
                                        kBatchPlotConfigGroup, kUnplottableGroup,  kLayoutNameLabel,
                                        kFirstDefaultButton,  kSecondDefaultButton, kWithoutSubfolderCheck,
                                        IDOK,                 IDCANCEL};
constexpr int kLongestFolderShown = 100;
constexpr const wchar_t* kModelLayout = L"Model";

bool containsNoCase(const AcArray<CString>& entries, const CString& wanted)
{
    for (const CString& entry : entries)
        if (entry.CompareNoCase(wanted) == 0)
            return true;
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_LayoutPlotDlg, CAcUiDialog)
ON_BN_CLICKED(kFirstDefaultButton, onSelectAll)
ON_BN_CLICKED(kSecondDefaultButton, onSelectNone)
ON_BN_CLICKED(kWithoutSubfolderCheck, onWithoutSubfolder)
END_MESSAGE_MAP()

KOBAR_LayoutPlotDlg::KOBAR_LayoutPlotDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_LayoutPlotDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPlottableLayoutList, plottable_);
    DDX_Control(dx, kUnplottableLayoutList, unplottable_);
    DDX_Control(dx, kBatchPlotConfigList, configs_);
    DDX_Control(dx, kPrefixEdit, prefixEdit_);
    DDX_Control(dx, kWithoutSubfolderCheck, withoutSubfolder_);
    DDX_Control(dx, kInitLogoControl, logo_);
}

BOOL KOBAR_LayoutPlotDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    startInitDialog(*this, logo_, service_, kLayoutPlotTexts, kTranslatedControls);
    fillLayoutLists();
    // Needs the filled list; all plottable layouts start selected.
    onSelectAll();
    prefixEdit_.SetWindowText(prefix);
    // The box is the reverse of the setting: 0 or less ticks it, 1 clears it.
    withoutSubfolder_.SetCheck(service_.getIntData(L"plotInSubfolder") <= 0 ? BST_CHECKED : BST_UNCHECKED);
    // Comes after the box is set, because outputFolder reads the box.
    showOutputFolder();
    fillConfigList();
    return TRUE;
}

// Layouts set up for one of the application's configurations can be plotted; the others are
// shown apart. Style tables the host lacks are counted over both.
void KOBAR_LayoutPlotDlg::fillLayoutLists()
{
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTable> blocks(drawing->blockTableId(), AcDb::kForRead);
    AcDbSymbolTableIterator* raw = nullptr;
    if (blocks.openStatus() != Acad::eOk || blocks->newIterator(raw) != Acad::eOk)
        return;
    // newIterator hands over an object the caller must delete; the unique_ptr does so on every way
    // out.
    const std::unique_ptr<AcDbSymbolTableIterator> iterator(raw);
    blocks.close();
    int unknownStyleTables = 0;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId blockId;
        iterator->getRecordId(blockId);
        AcDbObjectId layoutId;
        {
            // The inner block closes the record before its layout is opened; only the layout's id
            // is carried on.
            AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
            if (block.openStatus() != Acad::eOk || !block->isLayout())
                continue;
            layoutId = block->getLayoutId();
        }
        AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForRead);
        const ACHAR* text = nullptr;
        // Model space has a layout too, but it is no sheet and is left out of both lists.
        if (layout.openStatus() != Acad::eOk || layout->getLayoutName(text) != Acad::eOk ||
            CString(text).CompareNoCase(kModelLayout) == 0)
            continue;
        // Copied now, because the same pointer is set to other texts in the next calls.
        const CString name = text;
        layout->getPlotCfgName(text);
        (service_.hasPc3Printer(text) ? plottable_ : unplottable_).AddString(name);
        layout->getCurrentStyleSheet(text);
        // A layout without a style table is not counted as lacking one. Two layouts naming the
        // same unknown table count as two.
        if (text != nullptr && *text != L'\0' && !containsNoCase(styleTables, text))
            ++unknownStyleTables;
    }
    if (unknownStyleTables > 0)
        MessageBox(withValue(service_.getMessageText(kInitTextGroup, kUnknownStyleTablesMessage),
                             intToString(unknownStyleTables)),
                   service_.getMessageTitle(), MB_OK | MB_ICONWARNING);
}

// The application's configurations the host offers, in the application's order; the one plotted
// with last comes first to hand.
void KOBAR_LayoutPlotDlg::fillConfigList()
{
    // Only the name is stored, not an index, so the choice survives a change in the lists; a name
    // no longer offered falls back to the first entry.
    const CString last = service_.getStrData(L"lastPrintedConfig");
    int chosen = 0;
    for (const CString& config : service_.getPc3Printers()) {
        if (!containsNoCase(plotDevices, config))
            continue;
        // The index in the list is used, not the one in the service's array, as skipped entries
        // shift it: of three configurations with the first not offered, the third gets index 1.
        const int index = configs_.AddString(config);
        if (config.CompareNoCase(last) == 0)
            chosen = index;
    }
    configs_.SetCurSel(chosen);
}

CString KOBAR_LayoutPlotDlg::outputFolder() const
{
    // Works from the drawing's folder as it was handed in, which holds until OK replaces that
    // member.
    return withoutSubfolder_.GetCheck() == BST_CHECKED ? drawingFolder : plotSubfolderPath(drawingFolder, drawingName);
}

void KOBAR_LayoutPlotDlg::showOutputFolder()
{
    const CString folder = outputFolder();
    // Only the display is shortened: a path of 140 characters appears as three dots and its last
    // 100.
    SetDlgItemText(kOutputFolderShown, folder.GetLength() > kLongestFolderShown
                                           ? L"..." + folder.Right(kLongestFolderShown)
                                           : folder);
}

void KOBAR_LayoutPlotDlg::onSelectAll()
{
    // Selects entry by entry, which needs a list box with multiple selection.
    for (int i = 0; i < plottable_.GetCount(); ++i)
        plottable_.SetSel(i, TRUE);
}

void KOBAR_LayoutPlotDlg::onSelectNone()
{
    for (int i = 0; i < plottable_.GetCount(); ++i)
        plottable_.SetSel(i, FALSE);
}

void KOBAR_LayoutPlotDlg::onWithoutSubfolder()
{
    showOutputFolder();
}

void KOBAR_LayoutPlotDlg::OnOK()
{
    CString typed;
    prefixEdit_.GetWindowText(typed);
    // The prefix becomes part of every file name: it must not lead out of the output folder.
    if (!isPlainFileNamePart(typed, true)) {
        showInitMessage(service_, kBadPrefixMessage, MB_OK | MB_ICONWARNING, this);
        prefixEdit_.SetFocus();
        return;
    }
    // Without a selection the configuration keeps the value it had on entry.
    if (configs_.GetCurSel() >= 0)
        configs_.GetLBText(configs_.GetCurSel(), plotConfig);
    service_.setData(L"lastPrintedConfig", plotConfig);
    // The last configuration belongs to the application's data; the subfolder choice and the
    // prefix are set next and saved with the drawing's.
    service_.saveAppData();
    service_.setData(L"plotInSubfolder", withoutSubfolder_.GetCheck() == BST_CHECKED ? 0 : 1);
    prefix = typed;
    service_.setData(L"plotPräfixName", prefix);
    service_.saveDwgData();
    // From here the member holds the output folder, so outputFolder must not be called again: it
    // could add the subfolder a second time.
    drawingFolder = outputFolder();
    // Emptied first, so that only this run's selection is handed back, in list order.
    chosenLayouts.removeAll();
    for (int i = 0; i < plottable_.GetCount(); ++i) {
        // GetSel gives a positive value for a selected entry, 0 for an unselected one and -1 on
        // error; the last two are skipped.
        if (plottable_.GetSel(i) <= 0)
            continue;
        CString name;
        plottable_.GetText(i, name);
        chosenLayouts.append(name);
    }
    EndDialog(IDOK);
}
