#pragma once
#include "db/AcDbObjectId.h"
#include "ed/KeywordList.h"
#include "ge/AcGePoint3d.h"
#include "mfc/FormatArg.h"
#include "rx/AcRxObject.h"

#include <optional>
#include <span>
#include <string>

class AcDbEntity;

// Drags an entity that is in no database: drag() shows the entity, asks the sampler for one
// input (the sampler calls an acquire function), lets update() apply it and shows the entity
// again. A cursor move ("cursor x,y") is sampled, applied and shown the same way, and the drag goes
// on. Every other answer ends the drag, as a click does: a point (or a value) gives kNormal, also
// when the sampler finds it unchanged (kNoChange); a keyword of the keyword list gives kKW1, kKW2,
// ...; Enter gives kNull when kNullResponseAccepted is set (else it asks again); Escape, or no more
// input, gives kCancel. Points are world coordinates. The document's input context reactors hear
// the drag begin and end, ended as the input that ended it, or as the sampler's answer when the
// sampler asked for none.
class AcEdJig : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdJig);

    enum UserInputControls {
        kGovernedByOrthoMode = 0x0001,
        kNullResponseAccepted = 0x0002,
        kDontEchoCancelForCtrlC = 0x0004,
        kDontUpdateLastPoint = 0x0008,
        kNoDwgLimitsChecking = 0x0010,
        kNoZeroResponseAccepted = 0x0020,
        kNoNegativeResponseAccepted = 0x0040,
        kAccept3dCoordinates = 0x0080,
        kAcceptMouseUpAsPoint = 0x0100,
        kAnyBlankTerminatesInput = 0x0200,
        kInitialBlankTerminatesInput = 0x0400,
        kAcceptOtherInputString = 0x0800,
    };
    enum DragStatus {
        kModeless = -17,
        kNoChange = -6,
        kCancel = -4,
        kOther = -3,
        kNull = -1,
        kNormal = 0,
        kKW1 = -21,
        kKW2 = -22,
        kKW3 = -23,
        kKW4 = -24,
        kKW5 = -25,
        kKW6 = -26,
        kKW7 = -27,
        kKW8 = -28,
        kKW9 = -29,
        kKW10 = -30,
        kKW11 = -31,
        kKW12 = -32,
        kKW13 = -33,
        kKW14 = -34,
        kKW15 = -35,
    };
    enum CursorType {
        kNoSpecialCursor = -1,
        kCrosshair = 0,
        kRectCursor = 1,
        kRubberBand = 2,
        kNotRotated = 3,
        kTargetBox = 4,
        kRotatedCrosshair = 5,
        kCrosshairNoRotate = 6,
        kInvisible = 7,
        kEntitySelect = 8,
    };

    AcEdJig() = default;
    ~AcEdJig() override = default;

    DragStatus drag();
    virtual DragStatus sampler() { return kNormal; }
    virtual Adesk::Boolean update() { return true; }
    virtual AcDbEntity* entity() const { return nullptr; }
    // Appends the entity to the current space of the working database; the id, null on failure.
    AcDbObjectId append();

    const ACHAR* dispPrompt() const { return prompt_.c_str(); }
    void setDispPrompt(const ACHAR* prompt) { prompt_ = prompt ? prompt : L""; }
    template <typename... Args> void setDispPrompt(const ACHAR* format, const Args&... args)
    {
        const FormatArg captured[] = {FormatArg(args)..., FormatArg(0)};
        prompt_ = formatPrintf(format ? format : L"", std::span<const FormatArg>(captured, sizeof...(Args)));
    }
    const ACHAR* keywordList() const { return keywordText_.c_str(); }
    void setKeywordList(const ACHAR* keywords);
    UserInputControls userInputControls() const { return controls_; }
    void setUserInputControls(UserInputControls controls) { controls_ = controls; }
    CursorType specialCursorType() const { return cursor_; }
    void setSpecialCursorType(CursorType cursor) { cursor_ = cursor; }

    DragStatus acquirePoint(AcGePoint3d& point);
    DragStatus acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint);
    DragStatus acquireAngle(double& angle);
    DragStatus acquireAngle(double& angle, const AcGePoint3d& basePoint);
    DragStatus acquireDist(double& distance);
    DragStatus acquireDist(double& distance, const AcGePoint3d& basePoint);

private:
    enum class Wanted { kPoint, kAngle, kDistance };
    DragStatus acquire(Wanted wanted, const AcGePoint3d* basePoint, AcGePoint3d& point, double& value);
    void show() const;

    std::wstring prompt_;
    std::wstring keywordText_;
    KeywordList keywords_;
    UserInputControls controls_ = UserInputControls(0);
    CursorType cursor_ = kCrosshair;
    // What the last acquire took: a cursor move, its status as the input functions answer (none
    // yet in this drag), and the point given or moved to.
    bool cursorMoved_ = false;
    std::optional<int> acquired_;
    AcGePoint3d cursorPoint_;
};
