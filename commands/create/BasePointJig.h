#pragma once
// Drags an entity that is not in the drawing yet by its base point.
#include "ed/AcEdJig.h"
#include "mfc/CString.h"

template <typename Entity> class BasePointJig : public AcEdJig {
public:
    explicit BasePointJig(Entity& entity) : entity_(entity) {}

    // True when the user placed the entity.
    bool doIt(const CString& prompt)
    {
        setDispPrompt(prompt);
        return drag() == kNormal;
    }

    DragStatus sampler() override
    {
        setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNoNegativeResponseAccepted |
                                                            kNoZeroResponseAccepted));
        setSpecialCursorType(kNoSpecialCursor);
        AcGePoint3d point;
        const DragStatus status = acquirePoint(point);
        if (point == current_)
            return status == kNormal ? kNoChange : status;
        current_ = point;
        return status;
    }

    Adesk::Boolean update() override
    {
        entity_.setBasePoint(current_);
        return Adesk::kTrue;
    }

    AcDbEntity* entity() const override { return &entity_; }

private:
    Entity& entity_;
    AcGePoint3d current_;
};
