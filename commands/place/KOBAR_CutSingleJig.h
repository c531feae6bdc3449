#pragma once
// Drags a new single bar in section to its insertion point; the nine keywords set where the dot
// lies against that point while dragging.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"

struct CommandPrompt;
class QZTRAusSchnittSingle;

class KOBAR_CutSingleJig : public AcEdJig {
public:
    // The bar is not owned.
    explicit KOBAR_CutSingleJig(QZTRAusSchnittSingle* bar);

    // Drags until a point, Enter or Escape. The prompt's nine keywords put the dot at the centre,
    // left, right, top, bottom, top left, top right, bottom left, bottom right of the point.
    void run(const CommandPrompt& prompt);
    // A point or Enter ended the drag.
    bool accepted() const { return accepted_; }
    // False when Enter ended it: the user placed no bar.
    bool newPoint() const { return newPoint_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    QZTRAusSchnittSingle* bar_;
    AcGePoint3d last_;
    bool accepted_ = false;
    bool newPoint_ = true;
};
