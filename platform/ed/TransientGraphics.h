#pragma once
#include "ge/AcGePoint3d.h"
#include "gi/RecordedPrimitive.h"

#include <vector>

class AcGiDrawable;

// What the host shows for a moment and keeps out of any drawing: the vectors of acedGrDraw and the
// entity a jig drags. Headless, they are recorded, so that tests and the transcript can see them.
class TransientGraphics {
public:
    struct Vector {
        AcGePoint3d from; // user coordinates, as acedGrDraw takes them
        AcGePoint3d to;
        int color;
        bool highlighted;
    };

    static TransientGraphics& instance();

    void addVector(const Vector& vector) { vectors_.push_back(vector); }
    const std::vector<Vector>& vectors() const { return vectors_; }
    // A redraw takes them away.
    void clearVectors() { vectors_.clear(); }

    // Draws a dragged entity (in no database) as the host shows it during a drag.
    void drawDragged(AcGiDrawable* drawable);
    const std::vector<RecordedPrimitive>& lastDragged() const { return lastDragged_; }
    int dragDrawCount() const { return dragDrawCount_; }

    void reset();

private:
    std::vector<Vector> vectors_;
    std::vector<RecordedPrimitive> lastDragged_;
    int dragDrawCount_ = 0;
};
