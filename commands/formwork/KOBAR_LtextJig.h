#pragma once
// Drags the text point of a new leader text from its leader point; the keywords put the text left
// or right of the leader and the drag goes on.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class QZTRLtext;

class KOBAR_LtextJig : public AcEdJig {
public:
    // The leader text is open for write and stays the caller's.
    KOBAR_LtextJig(KOBAR_ArxService& service, QZTRLtext* ltext);

    // True when the user gave a point.
    bool run();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    QZTRLtext* ltext_;
    CString keywordList_;
    AcGePoint3d current_;
};
