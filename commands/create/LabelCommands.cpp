// LENGTHORIGIN, SHOWBENDING and DESCRMAINANGLE: how the labels and placed bars of positions are
// shown. The objects' menus send them for what was right-clicked, by global name and keyword.
#include "CommandInput.h"
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "CreateTexts.h"

#include "QZTRBezHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"

#include "GeometryHelpers.h"
#include "GlobalCommandInput.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"

namespace {

constexpr int kShowBendingPrompt = 35;
constexpr int kLabelAnglePrompt = 25;
constexpr int kMissed = 2;

void textsToOrigin(KOBAR_ArxService&)
{
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRPOSLAENGE");
    if (!selected)
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForWrite);
        if (label.openStatus() != Acad::eOk)
            continue;
        label->setOnOrigin(1);
        label->calculatePosition();
    }
}

// The first keyword switches the bending radii off, the second (and Enter) on.
void showBending(KOBAR_ArxService& service)
{
    const CommandPrompt prompt =
        commandPrompt(service, kShowBendingPrompt, {kKeywordWithoutBending, kKeywordWithBending});
    acedInitGet(0, prompt.keywordList);
    ACHAR keyword[256] = L"";
    const int answer = acedGetKword(prompt.text, keyword, 256);
    if (answer != RTNORM && answer != RTNONE)
        return;
    const Adesk::UInt16 withRadii = answer == RTNONE || CString(keyword) == kKeywordWithBending ? 1 : 0;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRPOSVERLEGT");
    if (!selected) {
        printCommandText(service, kMissed);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForWrite);
        if (placed.openStatus() == Acad::eOk)
            placed->setShowBending(withRadii);
    }
}

// The labels' texts turned by the angle against their shapes' direction.
void labelAngle(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kLabelAnglePrompt);
    acedInitGet(RSG_NONEG, prompt.keywordList);
    double degrees = 0.0;
    const int answer = acedGetReal(prompt.text, &degrees);
    if (answer == RTNONE)
        degrees = 0.0;
    else if (answer != RTNORM)
        return;
    const std::optional<AcDbObjectIdArray> selected = selectOfType(L"QZTRBEZHERAUS");
    if (!selected)
        return;
    for (const AcDbObjectId& id : *selected) {
        AcDbObjectPointer<QZTRBezHeraus> label(id, AcDb::kForWrite);
        if (label.openStatus() != Acad::eOk)
            continue;
        AcGeVector3d direction = AcGeVector3d::kXAxis;
        label->setBaseVector(
            direction.rotateBy(label->getRotation() + degrees * kKobarPi / 180.0, AcGeVector3d::kZAxis));
    }
}

} // namespace

void textsToOriginCommand()
{
    withService<textsToOrigin>();
}

void showBendingCommand()
{
    withService<showBending>();
}

void labelAngleCommand()
{
    withService<labelAngle>();
}
