// COORDPOINTLIST: a coordinate list of one group of the drawing's points, chosen in its dialog,
// titled in the text dialog and dragged into place by its upper left corner.
#include "CoordPointCollection.h"
#include "CoordSettings.h"
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "KOBAR_CoordPointListDlg.h"
#include "TextChangeRunners.h"

#include "QZTRCoordPointList.h"

#include "KOBAR_ListBaseJig.h"
#include "ModelSpace.h"
#include "NumberText.h"
#include "PlacedListScale.h"

#include "KOBAR_ArxService.h"

namespace {

constexpr int kNoPointsMessage = 20;
constexpr int kCornerPrompt = 21;
// AutoCAD's colour index for ByLayer: the list takes the colour of its layer.
constexpr int kColourByLayer = 256;

// Layers of the list's parts and its text styles, by the service's table numbers.
constexpr int kListLayer = 9;
constexpr int kFrameLayer = 10;
constexpr int kHorizontalLayer = 11;
constexpr int kVerticalLayer = 12;
constexpr int kTitleLayer = 13;
constexpr int kTextLayer = 14;
constexpr int kTitleStyle = 3;
constexpr int kTextStyle = 4;

bool chooseList(KOBAR_ArxService& service, std::vector<int> groups)
{
    // Declared before the dialog, so that it is still there while the dialog runs and is
    // destroyed.
    FormworkDialogResources resources;
    KOBAR_CoordPointListDlg dialog(service, std::move(groups), nullptr);
    if (dialog.DoModal() == IDOK)
        return true;
    // Any result but OK reads the drawing's settings back over whatever the dialog may have
    // changed in the service.
    service.loadDwgData();
    return false;
}

// The list returned is not yet in the drawing and belongs to the caller. Its Z column, format and
// system come from the service's settings, so it must be built after the dialog was confirmed.
QZTRCoordPointList* newList(KOBAR_ArxService& service, const CString& title, int group)
{
    auto* list = new QZTRCoordPointList();
    list->setBaseVector(placedListBaseVector(service));
    list->setUserText(title);
    list->setLayer(service.getLayerId(kListLayer));
    list->setColorIndex(kColourByLayer);
    list->setLayerFrame(service.getLayerId(kFrameLayer));
    list->setLayerHorizontal(service.getLayerId(kHorizontalLayer));
    list->setLayerVertikal(service.getLayerId(kVerticalLayer));
    list->setLayerTitle(service.getLayerId(kTitleLayer));
    list->setLayerText(service.getLayerId(kTextLayer));
    list->setStyleTitle(service.getStyleId(kTitleStyle));
    list->setStyleText(service.getStyleId(kTextStyle));
    list->setShowZ(static_cast<Adesk::UInt8>(service.getIntData(kCoordListZColumn)));
    // The group's number becomes the list's number, which COORDEXPORT later uses to make its file
    // name.
    list->setNumber(static_cast<Adesk::UInt16>(group));
    list->setFormat(static_cast<Adesk::UInt16>(service.getIntData(kCoordListMode)));
    list->setSystem(static_cast<Adesk::UInt16>(service.getIntData(kCoordListSystem)));
    // The points come in the reverse of the order found: A, B, C in the drawing are appended as C,
    // B, A.
    for (const AcDbObjectId& point : collectCoordPointsOfGroup(service, group))
        list->appendCoordPoint(point);
    return list;
}

} // namespace

void coordPointListCommand(KOBAR_ArxService& service)
{
    std::vector<int> groups = collectCoordPointGroups(service);
    if (groups.empty()) {
        showModuleMessage(service, kFormworkTextGroup, kNoPointsMessage, MB_OK | MB_ICONERROR);
        return;
    }
    if (!chooseList(service, std::move(groups)))
        return;
    // Read only after OK, as the choice reaches the command through the settings and not from the
    // dialog itself.
    const int group = service.getIntData(kCoordListGroup);
    CString title = service.getTranslation(L"Gruppe", false) + L" " + intToString(group);
    // Ending here needs no clean-up: the list object is made only afterwards.
    if (!editTextInDialog(service, title))
        return;
    QZTRCoordPointList* list = newList(service, title, group);
    KOBAR_ListBaseJig<QZTRCoordPointList> jig(list);
    jig.run(service.getCommandText(kFormworkTextGroup, kCornerPrompt));
    AcDbObjectId id;
    // A list that was not placed is never appended. In that case, or when appending fails, the
    // command still owns the list and must delete it; once appended it belongs to the drawing.
    if (!jig.placed() || !appendToActiveSpace(id, list, true))
        delete list;
}
