/*
 * Keeps the editor's reactors, without nulls or duplicates, and passes events on to them through
 * one editor object, made and registered on first use.
 */
#include "ed/AcEditor.h"

#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcEditor, AcRxObject, nullptr, nullptr)

void AcEditor::addReactor(AcEditorReactor* reactor)
{
    if (reactor != nullptr && !hasReactor(reactor))
        reactors_.push_back(reactor);
}

void AcEditor::removeReactor(AcEditorReactor* reactor)
{
    reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

bool AcEditor::hasReactor(const AcEditorReactor* reactor) const
{
    return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

void AcEditor::notify(const std::function<void(AcEditorReactor&)>& event)
{
    // The loop walks a copy, since a reactor that adds or removes reactors would invalidate
    // iterators into reactors_. One removed meanwhile is skipped by hasReactor.
    const std::vector<AcEditorReactor*> listeners = reactors_;
    for (AcEditorReactor* reactor : listeners)
        if (hasReactor(reactor))
            event(*reactor);
}

AcEditor* acedEditorPtr()
{
    static AcEditor* editor = [] {
        auto* created = new AcEditor();
        acrxSysRegistry()->atPut(L"AcEditor", created);
        return created;
    }();
    return editor;
}
