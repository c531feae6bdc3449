#pragma once
// Drags a new list (bar list, mesh list, coordinate list) by its top left corner: one drag, placed
// when it ends with a point.
#include "JigSample.h"

#include "mfc/CString.h"

template <typename List> class KOBAR_ListBaseJig : public AcEdJig {
public:
    explicit KOBAR_ListBaseJig(List* list) : list_(list) {}

    void run(const CString& prompt)
    {
        setDispPrompt(prompt);
        placed_ = drag() == kNormal;
    }
    bool placed() const { return placed_; }

    DragStatus sampler() override
    {
        setUserInputControls(static_cast<UserInputControls>(kNoZeroResponseAccepted | kNoNegativeResponseAccepted |
                                                            kAccept3dCoordinates));
        setSpecialCursorType(kNoSpecialCursor);
        AcGePoint3d point;
        const DragStatus status = acquirePoint(point);
        return followSampledPoint(status, point, current_);
    }
    Adesk::Boolean update() override
    {
        list_->setBasePoint(current_);
        return Adesk::kTrue;
    }
    AcDbEntity* entity() const override { return list_; }

private:
    List* list_;
    AcGePoint3d current_;
    bool placed_ = false;
};
