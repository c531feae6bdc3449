#pragma once
#include "ap/AcAp.h"
#include "ed/AcEdInputPointManager.h"
#include "ed/InputQueue.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/AcRxObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;
class DrawingChanges;

// An open drawing: its database, its file name and title, its input point manager and its locks.
// The document manager creates, activates and closes documents.
class AcApDocument : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcApDocument);

    AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
    ~AcApDocument() override;

    AcDbDatabase* database() const { return database_.get(); }
    // The full path of its file, or the name a new drawing will be saved under ("Drawing1.kdw").
    const ACHAR* fileName() const { return fileName_.c_str(); }
    // The file name without its folder.
    const ACHAR* docTitle() const { return title_.c_str(); }
    AcEdInputPointManager* inputPointManager() { return &inputPointManager_; }
    // The mode of the innermost lock, kNotLocked without one.
    AcAp::DocLockMode lockMode(bool includeMyLocks = false) const;
    AcAp::DocLockMode myLockMode() const { return lockMode(true); }
    // No command runs in it.
    bool isQuiescent() const;
    // The current user coordinate system: user to world coordinates.
    const AcGeMatrix3d& ucs() const { return ucs_; }
    void setUcs(const AcGeMatrix3d& ucs) { ucs_ = ucs; }
    // What a layout's view shows: its centre (world coordinates) and its height in drawing units.
    // A layout not zoomed yet shows the default view.
    struct View {
        AcGePoint3d centre = AcGePoint3d::kOrigin;
        double height = 10.0;
    };
    View view(const std::wstring& layout) const;
    void setView(const std::wstring& layout, const View& view) { views_[layout] = view; }
    // The drawing changed since it was opened, made or saved.
    bool isModified() const;

private:
    friend class AcApDocManager;
    void setFileName(std::wstring fileName);

    std::unique_ptr<AcDbDatabase> database_;
    std::unique_ptr<DrawingChanges> changes_;
    std::wstring fileName_;
    std::wstring title_;
    AcEdInputPointManager inputPointManager_;
    std::vector<AcAp::DocLockMode> locks_;
    AcGeMatrix3d ucs_;
    std::map<std::wstring, View> views_;
    // Strings sent to it while another document was current, without activating it.
    std::vector<InputItem> heldStrings_;
};
