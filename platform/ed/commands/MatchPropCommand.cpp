/*
 * Matches one picked source entity to many destinations, handling each batch as the selection loop
 * delivers it and not after the last answer. The command keeps the source open for read and hands
 * it to match(), which opens one target for write and leaves the copying to the protocol extension
 * found on that target.
 */
#include "db/AcDbObjectPointer.h"
#include "ed/Transcript.h"
#include "ed/commands/AcDbMatchProperties.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/EditingCommands.h"

#include <unordered_set>

namespace {

// The settings line that matchProp() prints names these same seven groups, so a change here needs
// a matching change there.
constexpr unsigned int kMatchedGroups = AcDbMatchProperties::kColorFlag | AcDbMatchProperties::kLayerFlag |
                                        AcDbMatchProperties::kLtypeFlag | AcDbMatchProperties::kLtscaleFlag |
                                        AcDbMatchProperties::kLweightFlag | AcDbMatchProperties::kTextFlag |
                                        AcDbMatchProperties::kDimensionFlag;

void match(AcDbEntity* source, AcDbObjectId targetId)
{
    AcDbEntityPointer target(targetId, AcDb::kForWrite);
    if (target.openStatus() != Acad::eOk)
        return;
    // An entity whose class has no such extension gives null here and is left as it was.
    if (auto* extension = AcDbMatchProperties::cast(target->x(AcDbMatchProperties::desc())))
        extension->copyProperties(source, target.object(), kMatchedGroups);
}

} // namespace

// Copies the source's properties to each destination as it is selected, until Enter. The
// destinations taken so far are the command's selection while each is matched.
void EditingCommands::matchProp()
{
    AcDbObjectId sourceId;
    AcGePoint3d picked;
    if (!CommandInput::answered(CommandSelection::pickOne(L"\nSelect source object: ", sourceId, picked)))
        return;
    Transcript::instance().line(L"Current active settings: Color Layer Ltype Ltscale Lineweight Text Dim");
    AcDbEntityPointer source(sourceId, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk)
        return;
    std::unordered_set<AcDbObjectId> targets;
    CommandSelection::askUntilEnter(L"\nSelect destination object(s): ",
                                    [&](const std::wstring&, const AcDbObjectIdArray& taken) {
                                        for (const AcDbObjectId& id : taken) {
                                            // The source is held open for read until the command
                                            // ends, so it is never taken as its own target. The
                                            // insert yields false for an id already seen, so an
                                            // entity picked twice is matched once.
                                            if (id == sourceId || !targets.insert(id).second)
                                                continue;
                                            CommandSelection::publishAdded(id);
                                            match(source.object(), id);
                                        }
                                    });
}
