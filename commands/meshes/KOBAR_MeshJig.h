#pragma once
// Drags a new mesh into place. Its keywords choose which corner of the sheet lies under the
// cursor: the base corner, the one across the width, the one along the length or the far one.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRMatte;

class KOBAR_MeshJig : public AcEdJig {
public:
    KOBAR_MeshJig(KOBAR_ArxService& service, QZTRMatte* mesh);

    // Drags until the user gives a point (accepted) or ends otherwise; a keyword changes the
    // corner and the drag goes on.
    void run();
    bool accepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRMatte* mesh_;
    CString keywordList_;
    AcGePoint3d last_;
    // From the cursor to the sheet's base corner, along the world axes: the sheet is not turned
    // with its base vector for it.
    AcGeVector3d cornerOffset_;
    bool accepted_ = false;
};
