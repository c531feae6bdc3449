#pragma once
// Drags a new annotation by one point. The corner keywords of its prompt turn its label to another
// corner and the drag goes on; what another answer does is the annotation's.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <span>

class KOBAR_ArxService;

class CornerDragJig : public AcEdJig {
public:
    // Drags until the user gives a point (placed), cancels or answers with what ends the drag.
    void run();
    bool placed() const { return placed_; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

protected:
    // The prompt (13, promptNumber) offers the keywords, the four corners first.
    CornerDragJig(KOBAR_ArxService& service, AcDbEntity* dragged, const AcGePoint3d& start, int promptNumber,
                  std::span<const wchar_t* const> keywords, UserInputControls controls);

    virtual void setCorner(int corner) = 0;
    virtual void moveTo(const AcGePoint3d& point) = 0;
    // An answer that is neither a point nor a corner; true to drag on. Such an answer ends the drag
    // unless the annotation takes it.
    virtual bool answer(DragStatus status);
    // Whether the annotation can stay at the point given; when not, it has told the user why and
    // the drag goes on.
    virtual bool canBePlaced() const;

    KOBAR_ArxService& service_;

private:
    AcDbEntity* dragged_;
    int promptNumber_;
    std::span<const wchar_t* const> keywords_;
    UserInputControls controls_;
    CString keywordList_;
    AcGePoint3d current_;
    bool placed_ = false;
};
