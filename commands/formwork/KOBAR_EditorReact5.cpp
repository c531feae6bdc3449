/*
 * Sets the drawing up for a dimension command and puts the current layer back afterwards.
 * commandWillStart saves the layer of the outermost watched command, then reads the record of the
 * current dimension style and, when there is one, sets the dimension variables and the style's
 * layer. The three closing events share restoreLayer, which counts watchedDepth_ down and brings
 * savedLayerId_ back at zero. The dimension variables are not restored here, only the layer.
 */
#include "KOBAR_EditorReact5.h"

#include "FormworkModuleState.h"
#include "KOBAR_DimStyleData.h"

#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"

#include "db/AcDb.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace {

constexpr int kReactorProxyFlags = 1;

// The host's dimension commands, English and German global names.
constexpr const wchar_t* kDimensionCommands[] = {
    L"DIMLINEAR",   L"BEMLINEAR", L"DIMALIGNED",  L"BEMAUSG",   L"DIMBASELINE", L"BEMBASISL",
    L"DIMCONTINUE", L"BEMWEITER", L"QDIM",        L"SBEM",      L"QLEADER",     L"SFÜHRUNG",
    L"DIMRADIUS",   L"BEMRADIUS", L"DIMDIAMETER", L"BEMDURCHM", L"DIMORDINATE", L"BEMORDINATE",
};

constexpr int kCentimetres = 10;
constexpr int kPaperSpaceViewport = 1;
constexpr int kLinearUnitDecimal = 2;

bool isDimensionCommand(const ACHAR* name)
{
    // The whole name must match, upper or lower case included; a null name is no dimension
    // command.
    return name != nullptr && std::any_of(std::begin(kDimensionCommands), std::end(kDimensionCommands),
                                          [name](const wchar_t* command) { return std::wcscmp(name, command) == 0; });
}

} // namespace

ACRX_DXF_DEFINE_MEMBERS(KOBAR_EditorReact5, AcEditorReactor, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kReactorProxyFlags, , nullptr)

KOBAR_EditorReact5::KOBAR_EditorReact5(bool autoAttach)
{
    if (autoAttach)
        link_.attach();
}

void KOBAR_EditorReact5::commandWillStart(const ACHAR* cmdStr)
{
    // Other commands, transparent ones inside a dimension command too, leave the saved layer alone.
    if (!isDimensionCommand(cmdStr))
        return;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr)
        return;
    // A dimension command inside another keeps the layer the outer one found.
    if (watchedDepth_++ == 0) {
        layerSwitched_ = true;
        savedLayerId_ = db->clayer();
    }

    // Depth and layer are recorded before this test, so the closing event balances the count even
    // when the current style has no record.
    KOBAR_DimStyleData style;
    if (!style.readStyleRecord(db->dimstyle()))
        return;
    layerId_ = style.layerId;
    dimCunit_ = static_cast<int16_t>(style.dimCunit);
    // The fallback also keeps the divisor of DIMLFAC from being zero.
    const int textUnit = dimCunit_ == 0 ? kCentimetres : dimCunit_;

    if (KOBAR_ArxService* service = formworkModuleService().found()) {
        // TILEMODE 0 means a layout is current, CVPORT 1 that its paper space is active and not a
        // viewport onto the model.
        const bool inPaperSpace = shortSysVar(L"TILEMODE", 1) == 0 && shortSysVar(L"CVPORT") == kPaperSpaceViewport;
        const double scale = service->getDrawingScale();
        const double unit = service->getDrawingUnit();
        // In model space, scale 50, drawing unit 1000 and dimCunit 0 give DIMSCALE 50 / 1000 =
        // 0.05 and DIMLFAC 1000 / 10 = 100. Paper space takes 1 for both.
        setRealVar(inPaperSpace || unit == 0.0 ? 1.0 : scale / unit, L"DIMSCALE");
        setRealVar(inPaperSpace ? 1.0 : unit / textUnit, L"DIMLFAC");
    }
    setIntVar(0, L"DIMTOL");
    setIntVar(kLinearUnitDecimal, L"DIMLUNIT");
    db->setClayer(layerId_);
}

void KOBAR_EditorReact5::commandEnded(const ACHAR* cmdStr)
{
    restoreLayer(cmdStr);
}

void KOBAR_EditorReact5::commandCancelled(const ACHAR* cmdStr)
{
    restoreLayer(cmdStr);
}

void KOBAR_EditorReact5::commandFailed(const ACHAR* cmdStr)
{
    restoreLayer(cmdStr);
}

void KOBAR_EditorReact5::restoreLayer(const ACHAR* cmdStr)
{
    // The decrement stands last, so other commands and an end without a counted start leave the
    // depth alone.
    if (watchedDepth_ == 0 || !isDimensionCommand(cmdStr) || --watchedDepth_ > 0)
        return;
    if (layerSwitched_)
        if (AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase())
            db->setClayer(savedLayerId_);
    layerSwitched_ = false;
}
