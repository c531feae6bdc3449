#pragma once
#include "db/AcDbObjectId.h"
#include "gi/AcGiDrawable.h"
#include "gi/AcGiDrawableTraits.h"
#include "gi/AcGiViewportDraw.h"
#include "gi/AcGiWorldDraw.h"

#include <functional>

// A drawable whose drawing a test writes in place; by default it sets no traits and draws nothing.
class TestDrawable : public AcGiDrawable {
public:
    std::function<void(AcGiDrawableTraits*)> attributes;
    std::function<bool(AcGiWorldDraw*)> world;
    std::function<void(AcGiViewportDraw*)> perViewport;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override { return world ? world(worldDraw) : true; }
    void subViewportDraw(AcGiViewportDraw* viewportDraw) override {
        if (perViewport)
            perViewport(viewportDraw);
    }
    Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override {
        if (attributes)
            attributes(traits);
        return 0;
    }
};

// Ids are values here: only compared, never looked up in a database.
inline AcDbObjectId testId(Adesk::IntPtr n) {
    AcDbObjectId id;
    id.setFromOldId(n);
    return id;
}
