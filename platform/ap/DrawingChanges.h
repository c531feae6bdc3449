#pragma once
#include "db/AcDbDatabaseReactor.h"

// Whether a drawing changed since it came in (opened or made) or was last saved: any object
// appended, changed or erased (undo included), any header variable set. CLOSE asks to save a
// drawing that changed. What is done to it before it has come in is no change of the user's.
class DrawingChanges : public AcDbDatabaseReactor {
public:
    explicit DrawingChanges(AcDbDatabase* database);
    ~DrawingChanges() override;
    DrawingChanges(const DrawingChanges&) = delete;
    DrawingChanges& operator=(const DrawingChanges&) = delete;

    bool changed() const { return changed_; }
    // The drawing as it is now is the one on disk (saved).
    void forget() { changed_ = false; }
    // The drawing as it is now is the one the user starts from; later calls change nothing.
    void cameIn()
    {
        if (comingIn_)
            changed_ = false;
        comingIn_ = false;
    }

    void objectAppended(const AcDbDatabase*, const AcDbObject*) override { changed_ = true; }
    void objectUnAppended(const AcDbDatabase*, const AcDbObject*) override { changed_ = true; }
    void objectReAppended(const AcDbDatabase*, const AcDbObject*) override { changed_ = true; }
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { changed_ = true; }
    void objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean) override { changed_ = true; }
    void headerSysVarChanged(const AcDbDatabase*, const ACHAR*, Adesk::Boolean) override { changed_ = true; }

private:
    AcDbDatabase* database_;
    bool changed_ = false;
    bool comingIn_ = true;
};
