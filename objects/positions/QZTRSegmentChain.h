#pragma once
// Joins drawn lines and arcs end to end into one new lightweight polyline in the block that holds
// them (model space, or paper space), in the plane of the current user coordinate system.
//
//   QZTRSegmentChain chain;
//   chain.setInputIds(ids);
//   chain.setTolerance(0.01 / unit);
//   AcDbObjectId polylineId;
//   chain.createPolyline(polylineId);
//   erase chain.joinedIds()     // only these went into the polyline
//
// After createPolyline the input ids hold the joined ids and the ids that were skipped while
// collecting (no line or arc, another block or plane); the left-over ids hold the lines and arcs that did not
// connect to the chain.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "rx/AcArray.h"

#include <memory>
#include <optional>
#include <vector>

class AcDbCurve;
class AcGeMatrix3d;

class QZTRSegmentChain {
public:
    QZTRSegmentChain();
    ~QZTRSegmentChain();

    void setInputIds(const AcDbObjectIdArray& ids);
    const AcDbObjectIdArray& inputIds() const { return inputIds_; }
    const AcDbObjectIdArray& leftoverIds() const { return leftoverIds_; }
    // The ids of the lines and arcs that make up the polyline, in chain order.
    const AcDbObjectIdArray& joinedIds() const { return joinedIds_; }

    // Greatest distance at which two segment ends count as one point (drawing units).
    double tolerance() const { return tolerance_; }
    void setTolerance(double tolerance) { tolerance_ = tolerance; }
    Adesk::UInt16 colorIndex() const { return colour_; }

    // The id of the new polyline, null (and nothing made or moved) when no segment was collected.
    Acad::ErrorStatus createPolyline(AcDbObjectId& polylineId);
    // One polyline after another: each call joins the segments that no polyline of the calls before
    // took, as createPolyline would join them if they alone were the input ids. The input ids are
    // read at the first call; the input and left-over ids stay as they are.
    Acad::ErrorStatus createNextPolyline(AcDbObjectId& polylineId);
    // The same for lines and arcs that are in no drawing (the pieces of an exploded polyline), as
    // if they lay in the block given: nothing is appended but the polyline, and the id lists stay
    // empty.
    Acad::ErrorStatus createPolyline(const std::vector<const AcDbCurve*>& curves, AcDbObjectId blockId,
                                     AcDbObjectId& polylineId);

private:
    struct Segment {
        AcDbObjectId id;
        // User coordinates.
        AcGePoint3d start;
        AcGePoint3d end;
        // 0 for a line; tan(included angle / 4) of an arc, negative when it turns clockwise.
        double bulge = 0.0;
    };
    using SegmentList = std::vector<Segment>;
    // An input id as read: a line or an arc parallel to the user XY plane is a segment.
    struct Input {
        std::optional<Segment> segment;
        AcDbObjectId blockId;
        bool taken = false;
    };

    class SegmentEnds;

    void readInputs();
    // The segments a polyline may take now: those not taken of the block and plane of the first
    // segment not taken.
    void gatherSegments(std::size_t first);
    static std::optional<Segment> segmentOf(const AcDbCurve& curve, AcDbObjectId id, const AcGeMatrix3d& toUcs);
    // The segments it joined, in chain order.
    std::vector<int> buildPolyline(AcDbObjectId& polylineId, SegmentEnds& ends, AcDbObjectId blockId);
    void removeLeftoverIds();

    double tolerance_ = 1e-7;
    Adesk::UInt16 colour_ = 1;
    AcDbObjectIdArray inputIds_ = AcDbObjectIdArray(0, 8);
    AcDbObjectIdArray leftoverIds_ = AcDbObjectIdArray(0, 8);
    AcDbObjectIdArray joinedIds_ = AcDbObjectIdArray(0, 8);
    // What the polylines are made of, read once however many are made.
    std::vector<Input> inputs_;
    bool inputsRead_ = false;
    std::size_t firstNotTaken_ = 0;
    // The segments gathered for the latest polyline, with the place of each among the inputs.
    std::unique_ptr<SegmentEnds> gathered_;
    std::vector<std::size_t> gatheredInputs_;
};
