/*
 * Runs a drag as a loop between drag() and the derived jig. Each turn calls sampler(), which
 * normally calls an acquire function; these all go through acquire(), which asks the Prompter and
 * turns the accepted answer into a world point, an angle or a distance. acquire() also leaves
 * cursorMoved_, acquired_ and cursorPoint_ behind, from which drag() decides whether to go round
 * again and what to tell the reactors. update() changes the entity before it is redrawn. append()
 * is a separate step for the caller once the drag has ended.
 */
#include "ed/AcEdJig.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/AcEdInputPointManager.h"
#include "ed/InputParsing.h"
#include "ed/Prompter.h"
#include "ed/SystemVariables.h"
#include "ed/TransientGraphics.h"
#include "ed/acedUcs.h"
#include "ed/adsTypes.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

ACRX_BUILTIN_DEFINE_MEMBERS(AcEdJig, AcRxObject, nullptr, nullptr)

namespace {
using Verdict = Prompter::Verdict;

// "cursor x,y": where the cursor moved while the drag goes on; the point's text, or nothing for
// another answer.
std::optional<std::wstring> cursorMove(const std::wstring& answer)
{
    const std::vector<std::wstring> words = splitWords(answer);
    if (words.size() == 2 && upperCase(words[0]) == L"CURSOR")
        return words[1];
    return std::nullopt;
}

// How the input ended for a drag that its sampler ended without asking, in the values of the
// input functions' answers.
int inputStatusOf(AcEdJig::DragStatus status)
{
    switch (status) {
    case AcEdJig::kNormal:
    case AcEdJig::kNoChange:
        return RTNORM;
    case AcEdJig::kNull:
        return RTNONE;
    case AcEdJig::kCancel:
        return RTCAN;
    default:
        return RTKWORD;
    }
}
} // namespace

AcEdJig::DragStatus AcEdJig::drag()
{
    notifyInputContext([&](AcEdInputContextReactor& r) { r.beginDragSequence(prompt_.c_str()); });
    show();
    // Stays empty if the sampler never calls an acquire function; the end event then derives its
    // status from the sampler's answer.
    acquired_.reset();
    DragStatus status = kNormal;
    do {
        // Cleared each turn because only an accepted answer in acquire() sets it. A sampler that
        // asks for nothing therefore ends the loop after one pass instead of spinning.
        cursorMoved_ = false;
        status = sampler();
        // kNoChange skips both the update and the redraw, but a cursor move with that status still
        // keeps the drag going.
        if (status == kNormal) {
            update();
            show();
        }
    } while (cursorMoved_ && (status == kNormal || status == kNoChange));
    notifyInputContext([&](AcEdInputContextReactor& r) {
        r.endDragSequence(static_cast<Acad::PromptStatus>(acquired_.value_or(inputStatusOf(status))), cursorPoint_,
                          cursorPoint_);
    });
    return status == kNoChange ? kNormal : status;
}

void AcEdJig::show() const
{
    TransientGraphics::instance().drawDragged(entity());
}

AcDbObjectId AcEdJig::append()
{
    AcDbEntity* dragged = entity();
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (dragged == nullptr || database == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, dragged) != Acad::eOk)
        return AcDbObjectId::kNull;
    // Once appended, the entity belongs to the database but is still open, so it is closed here to
    // let others open it. On the failure paths above it is not closed and remains the caller's.
    dragged->close();
    return id;
}

void AcEdJig::setKeywordList(const ACHAR* keywords)
{
    keywordText_ = keywords ? keywords : L"";
    keywords_ = KeywordList(keywordText_);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point)
{
    // acquire() writes both a point and a value, so the result not asked for needs a place to go.
    double unused = 0.0;
    return acquire(Wanted::kPoint, nullptr, point, unused);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint)
{
    double unused = 0.0;
    return acquire(Wanted::kPoint, &basePoint, point, unused);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle)
{
    AcGePoint3d unused;
    return acquire(Wanted::kAngle, nullptr, unused, angle);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint)
{
    AcGePoint3d unused;
    return acquire(Wanted::kAngle, &basePoint, unused, angle);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance)
{
    AcGePoint3d unused;
    return acquire(Wanted::kDistance, nullptr, unused, distance);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint)
{
    AcGePoint3d unused;
    return acquire(Wanted::kDistance, &basePoint, unused, distance);
}

AcEdJig::DragStatus AcEdJig::acquire(Wanted wanted, const AcGePoint3d* basePoint, AcGePoint3d& point, double& value)
{
    Prompter::Request request;
    request.keywords = keywords_;
    if (!(controls_ & kNullResponseAccepted))
        request.flags |= RSG_NONULL;
    // LASTPOINT is held in user coordinates, while the base must be in world coordinates like the
    // points measured against it.
    const AcGePoint3d base = basePoint ? *basePoint : ucsToWorld(SystemVariables::instance().pointValue(L"LASTPOINT"));
    const int status = Prompter::instance().ask(prompt_, request, [&](const std::wstring& typedAnswer) {
        if (typedAnswer.empty())
            return Prompter::enter(request);
        const std::optional<std::wstring> moved = cursorMove(typedAnswer);
        const std::wstring& answer = moved ? *moved : typedAnswer;
        // For an angle or a distance a plain number is tried first, then a point. A cursor move is
        // read only as a point.
        std::optional<double> number = wanted == Wanted::kPoint || moved ? std::nullopt : parseReal(answer);
        std::optional<AcGePoint3d> typed =
            number ? std::nullopt : parsePoint(answer, SystemVariables::instance().pointValue(L"LASTPOINT"));
        if (!number && !typed)
            return Verdict::reject(wanted == Wanted::kPoint ? L"Point or option keyword required."
                                                            : L"Requires a value, a point or an option keyword.");
        const AcGePoint3d world = typed ? ucsToWorld(*typed) : AcGePoint3d::kOrigin;
        double result = 0.0;
        if (wanted == Wanted::kAngle) {
            // A typed number is in degrees: -90 becomes -1.5708 and, after the correction below,
            // 4.7124. A point gives its direction from the base: from (1,1) to (1,3) is atan2(2,
            // 0) = 1.5708. Typed angles above 360 are not reduced.
            result = number ? *number * std::numbers::pi / 180.0 : std::atan2(world.y - base.y, world.x - base.x);
            if (result < 0.0)
                result += 2.0 * std::numbers::pi;
        } else if (wanted == Wanted::kDistance) {
            result = number ? *number : base.distanceTo(world);
        }
        // Points are left out because their result stays 0.0. Cursor moves are tested too, so a
        // cursor exactly on the base point is refused as a zero distance.
        if ((controls_ & kNoZeroResponseAccepted) && wanted != Wanted::kPoint && result == 0.0)
            return Verdict::reject(L"Value must be nonzero.");
        if ((controls_ & kNoNegativeResponseAccepted) && wanted == Wanted::kDistance && result < 0.0)
            return Verdict::reject(L"Value must be positive.");
        // A cursor that only passes by gives no point.
        if (typed && !moved && !(controls_ & kDontUpdateLastPoint))
            SystemVariables::instance().setValue(L"LASTPOINT", *typed);
        // From here on the answer is accepted. Rejected input, Enter, keywords and cancel never
        // reach these assignments, so the caller's variables keep their old values.
        cursorMoved_ = moved.has_value();
        if (typed)
            cursorPoint_ = world;
        point = world;
        value = result;
        return Verdict::accept(RTNORM);
    });
    acquired_ = status;
    switch (status) {
    case RTNORM:
        return kNormal;
    case RTNONE:
        return kNull;
    case RTKWORD: {
        // The list index counts down from kKW1: index 0 gives -21 and index 2 gives -23, which is
        // kKW3. A keyword without a match gives kOther.
        std::optional<size_t> index = keywords_.matchIndex(L"_" + Prompter::instance().lastInput());
        return index ? static_cast<DragStatus>(kKW1 - static_cast<int>(*index)) : kOther;
    }
    default:
        return kCancel;
    }
}
