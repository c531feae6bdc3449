#pragma once
// The double-click editors of the command modules: a double-click makes the entity the pick-first
// selection and sends the edit command, which takes it from there.
#include "ed/AcDbDoubleClickEdit.h"

#include <memory>
#include <vector>

class AcRxClass;

class KOBAR_DblClickEdit : public AcDbDoubleClickEdit {
public:
    // The global name of the command the editor sends for the double-clicked entity; null sends nothing.
    using CommandOf = const wchar_t* (*)(AcDbEntity* entity);

    KOBAR_DblClickEdit(AcRxClass* editedClass, CommandOf commandOf);

    void startEdit(AcDbEntity* entity, AcGePoint3d point) override;
    void finishEdit() override {}

    AcRxClass* editedClass() const { return editedClass_; }

private:
    AcRxClass* editedClass_;
    CommandOf commandOf_;
};

// The editors one module adds to classes (and so to their subclasses). Removing takes them off
// again: a module that is unloaded must not leave editors whose code is gone.
class DoubleClickEditors {
public:
    void add(AcRxClass* editedClass, KOBAR_DblClickEdit::CommandOf commandOf);
    void removeAll();

private:
    std::vector<std::unique_ptr<KOBAR_DblClickEdit>> editors_;
};
