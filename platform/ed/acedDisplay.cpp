/*
 * Passes refresh requests to Display and temporary vectors to TransientGraphics; every function
 * answers RTNORM.
 */
#include "ed/acedDisplay.h"

#include "db/resbuf.h"
#include "ed/Display.h"
#include "ed/TransientGraphics.h"

int acedUpdateDisplay()
{
    Display::instance().updateDisplay();
    return RTNORM;
}

int ads_regen()
{
    Display::instance().regen();
    return RTNORM;
}

int acedGrDraw(const ads_point from, const ads_point to, int color, int highlight)
{
    TransientGraphics::instance().addVector({AcGePoint3d(from[0], from[1], from[2]), AcGePoint3d(to[0], to[1], to[2]),
                                             color, highlight != 0});
    return RTNORM;
}

int acedRedraw(const void* entity, int mode)
{
    // Only a redraw of everything clears the vectors; one aimed at an entity, or with another
    // mode, leaves them.
    if (entity == nullptr && mode == 0)
        TransientGraphics::instance().clearVectors();
    return RTNORM;
}
