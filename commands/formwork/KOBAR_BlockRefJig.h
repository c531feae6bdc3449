#pragma once
// Places a block reference in two drags: its insertion point, then its angle in the current UCS
// (Enter keeps it along the UCS x axis). The reference stays the caller's, who appends it when the
// jig accepted it and deletes it otherwise.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"

class AcDbBlockReference;
class KOBAR_ArxService;

class KOBAR_BlockRefJig : public AcEdJig {
public:
    // Mode 0 asks for a symbol, mode 1 for a steel profile; only the prompts differ.
    KOBAR_BlockRefJig(KOBAR_ArxService& service, AcDbBlockReference* reference, int mode);
    // The prompts of the two drags, texts of the formwork group.
    KOBAR_BlockRefJig(KOBAR_ArxService& service, AcDbBlockReference* reference, int positionPrompt, int anglePrompt);

    void run();
    bool isAccepted() const { return accepted_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    enum Stage { kPosition = 0, kAngle = 1 };

    KOBAR_ArxService& service_;
    AcDbBlockReference* reference_;
    int positionPrompt_;
    int anglePrompt_;
    Stage stage_ = kPosition;
    AcGePoint3d point_;
    double angle_ = 0.0;
    bool accepted_ = false;
};
