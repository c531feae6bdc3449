#pragma once
// What the linear kinds of edge, section and grid distribution add to their kind: a straight path
// from a start to an end point. An edge's and a section's bars lie on one side of it; a path turned
// round by a stretch puts them on its other side, so that they stay where they lay. A grid's bars
// lie to the left of it.
#include "BarRowPath.h"

#include "db/AcDbObject.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

template <class Kind>
class StraightBarRow : public Kind {
public:
    AcGePoint3d startPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);

    // Moves the start (true) or the end; refused onto the other end.
    virtual void stretchEndPoints(const AcGeMatrix3d& matrix, bool start);

protected:
    BarRowPath barRowPath() const override;
    void setBarRowPath(const BarRowPath& path) override;

    // The kinds file the two points in their own blocks.
    AcGePoint3d startPoint_;
    AcGePoint3d endPoint_;

private:
    static constexpr bool kBarsOnEitherSide = requires(const Kind& kind) { kind.side(); };
};
