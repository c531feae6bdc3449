#include "StatusBarPanes.h"

#include "ActiveDrawSpace.h"
#include "DrawSpaceActivation.h"
#include "ScaleModuleState.h"
#include "ScaleTexts.h"

#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApStatusBar.h"

#include <memory>
#include <vector>

namespace {

constexpr int kPaneStyle = ACSB_NORMAL;
constexpr int kQuickScalePanes = 3;
constexpr int kQuickScaleWidth = 50;
constexpr int kStateWidth = 80;
// Fixes the first size of the wide panes until their texts are set.
constexpr const wchar_t* kWidePlaceholder = L"1234567890123";
constexpr const wchar_t* kMargin = L"    ";

// Queued, not run: the command runs in the document's command loop, under its global name so that
// it runs in every language.
void sendCommand(const CString& globalName, const CString& value = CString())
{
    AcApDocument* document = acDocManager->curDocument();
    if (document == nullptr)
        return;
    CString text = L"_" + globalName + L" ";
    if (!value.IsEmpty())
        text += value + L" ";
    acDocManager->sendStringToExecute(document, text, true, true, true);
}

class KOBAR_SubScaleButton : public AcPane {
public:
    explicit KOBAR_SubScaleButton(int scale) : scale_(scale) {}

    void OnLButtonDown(UINT, POINT) override
    {
        SetStyle(kPaneStyle);
        sendCommand(L"SETSCALE", intToString(scale_));
    }

private:
    int scale_;
};

class KOBAR_MainScaleButton : public AcPane {
public:
    void OnLButtonDown(UINT, POINT) override
    {
        SetStyle(kPaneStyle);
        acedGetApplicationStatusBar()->Update();
        sendCommand(L"SCALING");
    }
};

// Switches the last drawing space off and on again; without one the user picks one.
class KOBAR_DrawSpaceButton : public AcPane {
public:
    void OnLButtonDown(UINT, POINT) override
    {
        SetStyle(kPaneStyle);
        KOBAR_ArxService* service = scaleModuleService().found();
        AcApDocument* document = acDocManager->curDocument();
        if (service == nullptr || document == nullptr)
            return;
        const bool active = service->getIntData(L"drawSpaceActiv") >= 1;
        const AcDbObjectId last = service->getObjData(L"drawSpaceId");
        if (!active && last.isNull()) {
            sendCommand(L"SETDRAWSPACE");
            return;
        }
        // Outside any command: the pane changes the drawing under a lock of its own.
        if (acDocManager->lockDocument(document) != Acad::eOk)
            return;
        service->setData(L"drawSpaceActiv", active ? 0 : 1);
        if (!active)
            activateDrawSpace(*service, last, ActivationBy::Pane);
        service->saveDwgData();
        updateDrawSpacePane();
        acDocManager->unlockDocument(document);
    }
};

struct Panes {
    // In status-bar order; the status bar does not own them.
    std::vector<std::unique_ptr<AcPane>> all;
    AcPane* mainScale = nullptr;
    AcPane* drawSpace = nullptr;
};

Panes& panes()
{
    static Panes built;
    return built;
}

AcPane* addPane(std::unique_ptr<AcPane> pane, int width, const CString& text)
{
    pane->SetStyle(kPaneStyle);
    pane->SetMinWidth(width);
    pane->SetMaxWidth(width);
    pane->Enable(TRUE);
    pane->SetVisible(TRUE);
    pane->SetText(text);
    // Kept before the status bar shows it: a pane the status bar holds is never freed behind its back.
    AcPane* kept = panes().all.emplace_back(std::move(pane)).get();
    try {
        acedGetApplicationStatusBar()->Add(kept, TRUE);
    } catch (...) {
        panes().all.pop_back();
        throw;
    }
    return kept;
}

void setPaneText(AcPane& pane, const CString& text)
{
    pane.SetText(text);
    pane.SetStyle(kPaneStyle);
    acedGetApplicationStatusBar()->Update();
}

const wchar_t* unitLabel(int unit)
{
    switch (unit) {
    case 1:
        return L"[mm] - 1:";
    case 10:
        return L"[cm] - 1:";
    case 1000:
        return L"[m] - 1:";
    default:
        return L"";
    }
}

} // namespace

void buildStatusBarPanes()
{
    KOBAR_ArxService* service = scaleModuleService().found();
    if (service == nullptr || !panes().all.empty())
        return;
    // All of them or none, so that the next drawing builds them again.
    try {
        const AcArray<int> buttons = service->getScaleButtons();
        for (int i = 0; i < kQuickScalePanes && i < buttons.length(); ++i)
            addPane(std::make_unique<KOBAR_SubScaleButton>(buttons[i]), kQuickScaleWidth,
                    kMargin + CString(L"1:") + intToString(buttons[i]) + kMargin);
        panes().mainScale = addPane(std::make_unique<KOBAR_MainScaleButton>(), kStateWidth, kWidePlaceholder);
        panes().drawSpace = addPane(std::make_unique<KOBAR_DrawSpaceButton>(), kStateWidth, kWidePlaceholder);
    } catch (...) {
        removeStatusBarPanes();
        throw;
    }
}

void removeStatusBarPanes()
{
    for (const std::unique_ptr<AcPane>& pane : panes().all)
        acedGetApplicationStatusBar()->Remove(pane.get(), TRUE);
    panes() = Panes();
}

void updateScalePane()
{
    KOBAR_ArxService* service = scaleModuleService().found();
    if (service == nullptr || panes().mainScale == nullptr)
        return;
    setPaneText(*panes().mainScale,
                kMargin + CString(unitLabel(service->getDrawingUnit())) + intToString(service->getDrawingScale()) + kMargin);
}

void updateDrawSpacePane()
{
    KOBAR_ArxService* service = scaleModuleService().found();
    if (service == nullptr || panes().drawSpace == nullptr)
        return;
    const bool active = service->getIntData(L"drawSpaceActiv") != 0;
    // The state text between the same margins either way, so that the pane keeps its place.
    setPaneText(*panes().drawSpace,
                CString(L"       ") +
                    scaleContextText(*service, active ? ScaleContextText::kDrawSpaceActive : ScaleContextText::kDrawSpaceOff) +
                    L"  ");
    // A drawing space draws itself apart while it is the active one.
    if (refreshEntityGraphics(service->getObjData(L"drawSpaceId")))
        flushGraphics();
}
