#pragma once
// Places a new sheet: the user drags its upper right corner, and the sheet takes the size of the
// paper of the application's paper list that holds the dragged rectangle.
#include "ed/AcEdJig.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRPaper;

class KOBAR_PaperJig : public AcEdJig {
public:
    // The sheet is the caller's; its base point is set.
    KOBAR_PaperJig(KOBAR_ArxService& service, QZTRPaper& sheet);

    // True when the user showed the corner.
    bool doIt(const CString& prompt);

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRPaper& sheet_;
    AcGePoint3d current_;
};
