#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "rx/AcRxObject.h"

#include <string>

class AcDbDatabase;
class AcDbLayout;

// The layouts of a drawing by name: which one is current, creating, deleting and renaming them.
// Calls without a database work on the working database. "Model" is the layout of model space;
// it can be made current but not deleted or renamed. The host may derive its own manager to
// announce switches to the editor.
class AcDbLayoutManager : public AcRxObject {
public:
    static constexpr const ACHAR* kModelLayoutName = L"Model";

    ~AcDbLayoutManager() override;

    // Model shows model space (TILEMODE 1); a paper layout becomes the active paper space.
    // eKeyNotFound for a name no layout has, eNoDatabase without a database.
    virtual Acad::ErrorStatus setCurrentLayout(const ACHAR* name, AcDbDatabase* db = nullptr);
    virtual Acad::ErrorStatus setCurrentLayoutId(AcDbObjectId layoutId);
    // With allowModel false, the paper layout that is or was last active.
    Acad::ErrorStatus getActiveLayoutName(std::wstring& name, bool allowModel, const AcDbDatabase* db = nullptr) const;
    // Model space while Model is current, otherwise the active paper space.
    AcDbObjectId getActiveLayoutBTRId(const AcDbDatabase* db = nullptr) const;

    // Names compare without case. The null id when there is no such layout.
    AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* db = nullptr) const;
    Acad::ErrorStatus getLayoutNamed(const ACHAR* name, AcDbLayout*& layout, AcDb::OpenMode mode = AcDb::kForRead,
                                     const AcDbDatabase* db = nullptr) const;
    bool layoutExists(const ACHAR* name, const AcDbDatabase* db = nullptr) const;
    // Model included.
    int countLayouts(const AcDbDatabase* db = nullptr) const;

    // A paper layout with its block and a viewport, as the last tab. eInvalidInput for a name a
    // symbol cannot have, eDuplicateRecord for a name a layout has.
    virtual Acad::ErrorStatus createLayout(const ACHAR* name, AcDbObjectId& layoutId, AcDbObjectId& blockId,
                                           AcDbDatabase* db = nullptr);
    // Erases the layout with its block and what is on it; the tabs after it move up. Deleting the
    // active paper layout activates its neighbour. eNotApplicable for Model and the last paper
    // layout.
    virtual Acad::ErrorStatus deleteLayout(const ACHAR* name, AcDbDatabase* db = nullptr);
    // eNotApplicable for Model; eInvalidInput and eDuplicateRecord as createLayout.
    virtual Acad::ErrorStatus renameLayout(const ACHAR* oldName, const ACHAR* newName, AcDbDatabase* db = nullptr);

    // Shows the current paper layout's paper anew after its plot settings changed, and zooms to it
    // on request. Headless there is no paper to draw: the refreshes are counted for tests.
    // eNotApplicable while Model is current, eNoDatabase without a working database.
    virtual Acad::ErrorStatus updateCurrentPaper(bool zoomToPaper = false);
    int paperUpdateCount() const { return paperUpdates_; }

private:
    int paperUpdates_ = 0;
};

// The layout manager of this process.
AcDbLayoutManager* acdbLayoutManager();
