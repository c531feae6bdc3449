/*
 * Holds temporary vectors and the latest dragged picture in one shared instance. Each drag step
 * replaces the recorded primitives and raises the count; a null drawable changes neither.
 */
#include "ed/TransientGraphics.h"

#include "gi/PrimitiveRecorder.h"

TransientGraphics& TransientGraphics::instance()
{
    static TransientGraphics graphics;
    return graphics;
}

void TransientGraphics::drawDragged(AcGiDrawable* drawable)
{
    if (drawable == nullptr)
        return;
    PrimitiveRecorder recorder;
    recorder.setDragging(true);
    recorder.draw(drawable);
    lastDragged_ = recorder.takePrimitives();
    ++dragDrawCount_;
}

void TransientGraphics::reset()
{
    vectors_.clear();
    lastDragged_.clear();
    dragDrawCount_ = 0;
}
