// HNOTORIENT, HNOTORIGIN, HNOTTYPE and HPOINTORIENT: the corner, the text offset and the symbol
// type of the selected height marks, and the label corner of the selected height points. The
// objects' menus send the orient commands with the corner's keyword.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "HeightMarkSettings.h"
#include "KOBAR_HkTypesDlg.h"
#include "LabelCornerInput.h"
#include "SelectedAnnotations.h"

#include "QZTRHkote.h"
#include "QZTRHpoint.h"

#include "CommandInput.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

#include <optional>

namespace {

constexpr int kMarkCornerPrompt = 2;
constexpr int kPointCornerPrompt = 39;
constexpr const wchar_t* kMarkType = L"QZTRHKOTE";
constexpr const wchar_t* kPointType = L"QZTRHPOINT";

// The type the user chooses in the type dialog; the default of new marks stays as it was.
std::optional<Adesk::Int16> chosenType(KOBAR_ArxService& service)
{
    const int defaultType = service.getIntData(kHkoteType);
    std::optional<Adesk::Int16> chosen;
    {
        FormworkDialogResources resources;
        KOBAR_HkTypesDlg dialog(service, nullptr);
        if (dialog.DoModal() == IDOK)
            chosen = static_cast<Adesk::Int16>(service.getIntData(kHkoteType));
    }
    service.setData(kHkoteType, defaultType);
    return chosen;
}

} // namespace

void heightMarkOrientCommand(KOBAR_ArxService& service)
{
    const std::optional<int> corner = askCorner(service, kMarkCornerPrompt);
    if (!corner)
        return;
    changeSelected<QZTRHkote>(service, kMarkType, [&](QZTRHkote& mark) {
        mark.setKoteAlign(static_cast<Adesk::Int16>(*corner));
        mark.setTextVector(AcGeVector3d::kIdentity);
    });
}

void heightMarkOriginCommand(KOBAR_ArxService& service)
{
    changeSelected<QZTRHkote>(service, kMarkType,
                              [](QZTRHkote& mark) { mark.setTextVector(AcGeVector3d::kIdentity); });
}

void heightMarkTypeCommand(KOBAR_ArxService& service)
{
    const std::optional<AcDbObjectIdArray> selected = selectOfType(kMarkType);
    if (!selected) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    if (selected->isEmpty())
        return;
    const std::optional<Adesk::Int16> type = chosenType(service);
    if (!type)
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRHkote> mark(id, AcDb::kForWrite);
        if (mark.openStatus() == Acad::eOk)
            mark->setKoteType(*type);
    }
}

void heightPointOrientCommand(KOBAR_ArxService& service)
{
    const std::optional<int> corner = askCorner(service, kPointCornerPrompt);
    if (!corner)
        return;
    changeSelected<QZTRHpoint>(service, kPointType, [&](QZTRHpoint& point) {
        point.setTextPosition(static_cast<Adesk::UInt16>(*corner));
    });
}
