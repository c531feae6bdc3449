#pragma once
// The double-click editor of labels of placed bars: the label becomes the pick-first selection
// and DESCREDIT, sent by its global name, edits it from there.
#include "ed/AcDbDoubleClickEdit.h"

class KOBAR_DblClickBezVerlegt : public AcDbDoubleClickEdit {
public:
    void startEdit(AcDbEntity* entity, AcGePoint3d point) override;
    void finishEdit() override {}
};

// Adds the editor to the label class; removing takes it off again, so that no editor whose code
// is gone stays behind an unloaded module.
void addDescrDoubleClickEditor();
void removeDescrDoubleClickEditor();
