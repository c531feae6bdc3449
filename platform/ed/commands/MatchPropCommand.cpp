#include "db/AcDbObjectPointer.h"
#include "ed/Transcript.h"
#include "ed/commands/AcDbMatchProperties.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/CommandSelection.h"
#include "ed/commands/EditingCommands.h"

namespace {

constexpr unsigned int kMatchedGroups = AcDbMatchProperties::kColorFlag | AcDbMatchProperties::kLayerFlag |
                                        AcDbMatchProperties::kLtypeFlag | AcDbMatchProperties::kLtscaleFlag |
                                        AcDbMatchProperties::kLweightFlag | AcDbMatchProperties::kTextFlag |
                                        AcDbMatchProperties::kDimensionFlag;

void match(AcDbEntity* source, AcDbObjectId targetId)
{
    AcDbEntityPointer target(targetId, AcDb::kForWrite);
    if (target.openStatus() != Acad::eOk)
        return;
    if (auto* extension = AcDbMatchProperties::cast(target->x(AcDbMatchProperties::desc())))
        extension->copyProperties(source, target.object(), kMatchedGroups);
}

} // namespace

// Copies the source's properties to each destination as it is selected, until Enter.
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
    AcDbObjectIdArray targets;
    CommandSelection::askUntilEnter(L"\nSelect destination object(s): ",
                                    [&](const std::wstring&, const AcDbObjectIdArray& taken) {
                                        for (const AcDbObjectId& id : taken) {
                                            if (id == sourceId || targets.contains(id))
                                                continue;
                                            targets.append(id);
                                            CommandSelection::publish(targets);
                                            match(source.object(), id);
                                        }
                                    });
}
