#pragma once
// Drags one numbered copy of a text: its alignment point follows the cursor at the offset the
// user's base point had from the picked text.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbText;
class KOBAR_ArxService;

class KOBAR_NumtextJig : public AcEdJig {
public:
    // The text stays the caller's, who keeps or erases it.
    KOBAR_NumtextJig(KOBAR_ArxService& service, AcDbText* text, const AcGeVector3d& offset);

    // True when the user gave a point.
    bool run();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    KOBAR_ArxService& service_;
    AcDbText* text_;
    AcGeVector3d offset_;
    AcGePoint3d current_;
};
