#pragma once
// One clone operation as its reactors hear it (AcRxEventReactor): beginDeepClone when it starts,
// then, at its end, beginDeepCloneXlation, the translation of the clones' ids and endDeepClone;
// abortDeepClone when it fails. The database's clone entry points each open a round on their map;
// one called inside another's round (an insert's merge of the symbol tables, the entities a
// wblock writes) joins it, so that an operation is heard once and translated once, at its end.
// The outermost round notes every object that comes into the destination while it runs (the
// clones, and what they make there of themselves), so that the translation and a failure's
// clean-up reach them all; a change of the drawing copied from, while a copy into another one
// runs, is reported as an object assertion (db/ObjectAssertions.h).
#include "rx/Acad.h"

#include <functional>
#include <memory>

class AcDbDatabase;
class AcDbIdMapping;

class CloneRound {
public:
    CloneRound(AcDbDatabase* destination, AcDbIdMapping& idMap);
    ~CloneRound();
    CloneRound(const CloneRound&) = delete;
    CloneRound& operator=(const CloneRound&) = delete;

    bool isOutermost() const { return outermost_; }
    // Ends the outermost round with the status of its cloning: when that is eOk, beforeXlation
    // (wblock's and insert's own notice), beginDeepCloneXlation, the translation unless deferred,
    // and endDeepClone; otherwise, or when a reactor stops the translation, abortDeepClone, and
    // the clones made go again. Answers the round's status; an inner round answers its own.
    Acad::ErrorStatus finish(Acad::ErrorStatus status, bool deferXlation = false,
                             const std::function<void()>& beforeXlation = {});

private:
    class AppendedObjects;
    class UnchangedSource;

    void leave() noexcept;

    AcDbIdMapping& idMap_;
    std::unique_ptr<AppendedObjects> appended_;
    std::unique_ptr<UnchangedSource> unchangedSource_;
    bool outermost_ = false;
    bool finished_ = false;
};
