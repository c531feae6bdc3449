#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/Acad.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AcDbEntity;

// Whose entities a change takes: the drawing's own, which a locked layer keeps from change, or the
// new ones the command has just made (copies, pieces), which land where the command puts them
// whatever their layer, as a CAD host pastes and explodes onto a locked layer.
enum class EntityAge { kExisting, kNew };

// The forceOpenOnLockedLayer of an opening for write of such an entity.
inline bool opensOnLockedLayer(EntityAge age) { return age == EntityAge::kNew; }

// The changes a command makes to entities, made as a CAD host makes them: first on drag copies
// (clones in no database, so that objectId() is null) that the preview shows, then on the
// entities themselves, opened for write. An entity that refuses its change (or cannot be opened
// for write) keeps its state and the others go on; it is reported unless another change took it
// along (a part its owner moves or erases with itself).
class DraggedEdits {
public:
    using Change = std::function<Acad::ErrorStatus(AcDbEntity&)>;

    // A change that would carry an entity past the largest number leaves it no finite geometry:
    // the entity refuses it (and is reported) rather than keep coordinates that are not numbers.
    static bool staysFinite(const AcDbEntity& entity, const AcGeMatrix3d& xform);
    static Change transformBy(const AcGeMatrix3d& xform);
    static DraggedEdits transforming(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
    static DraggedEdits erasing(const AcDbObjectIdArray& ids);

    void add(AcDbObjectId id, Change change);
    bool empty() const { return edits_.empty(); }

    // Each change on a drag copy, drawn as the host draws what it drags.
    void preview() const;
    // Each change on its entity; answers the entities that took it, themselves or with their
    // owner. Those that stayed as they were are reported with the past participle ("moved").
    AcDbObjectIdArray apply(const std::wstring& pastParticiple, EntityAge age = EntityAge::kExisting) const;
    // The preview, then the changes.
    AcDbObjectIdArray run(const std::wstring& pastParticiple) const;

private:
    std::vector<std::pair<AcDbObjectId, Change>> edits_;
};
