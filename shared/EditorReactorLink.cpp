#include "EditorReactorLink.h"

#include "ed/AcEditor.h"
#include "rx/AcRxDictionary.h"

AcEditor* EditorReactorLink::subject()
{
    return AcEditor::cast(acrxSysRegistry()->at(L"AcEditor"));
}

void EditorReactorLink::attach()
{
    detach();
    if (AcEditor* editor = subject()) {
        editor->addReactor(&reactor_);
        attached_ = true;
    }
}

void EditorReactorLink::detach()
{
    if (!attached_)
        return;
    if (AcEditor* editor = subject())
        editor->removeReactor(&reactor_);
    attached_ = false;
}
