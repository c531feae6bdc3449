#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/CommandRunner.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/builtin/CommandSupport.h"
#include "db/BlockEntities.h"
#include "db/DrawingFileName.h"
#include "ed/commands/CommandInput.h"
#include "ed/commands/DrawingBlocks.h"
#include "ed/commands/EditingCommands.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr size_t kNameLength = 1024;

// The drawing file of that name (existingDrawingFile), first beside the working drawing, then from
// the current folder.
std::optional<std::filesystem::path> drawingFileNamed(AcDbDatabase* database, const std::wstring& name)
{
    if (const ACHAR* drawing = database->filename(); drawing != nullptr && *drawing != 0) {
        const std::filesystem::path folder = pathFromText(drawing).parent_path();
        if (std::optional<std::filesystem::path> beside = existingDrawingFile(name, folder))
            return beside;
    }
    return existingDrawingFile(name);
}

// Says why there is no block to place, and notes the file unread, so that a script stops here rather than take
// the placement's answers for commands.
AcDbObjectId refuse(const std::wstring& why)
{
    Transcript::instance().line(why);
    noteUnreadFile(why);
    return AcDbObjectId::kNull;
}

// The block of the name, or a new one made of the model space of the drawing file of that name. Null, after saying why,
// when there is neither. A name the drawing defines is its block whatever it holds (dots too); any other name is a
// file, whose block is named after the drawing, so that a drawing once inserted is not read again.
AcDbObjectId findOrLoadBlock(AcDbDatabase* database, const std::wstring& name)
{
    for (const std::wstring& blockName : {name, drawingNameOfPath(name)})
        if (AcDbObjectId existing = blockNamed(database, blockName); !existing.isNull())
            return existing;
    const std::optional<std::filesystem::path> file = drawingFileNamed(database, name);
    if (!file)
        return refuse(L"Cannot find a block or drawing named \"" + name + L"\".");
    AcDbDatabase source(false, true);
    if (source.readDwgFile(pathText(*file).c_str()) != Acad::eOk)
        return refuse(L"Cannot read \"" + pathText(*file) + L"\": " + source.lastFileError());
    AcDbObjectId blockId;
    const Acad::ErrorStatus status = database->insert(blockId, drawingNameOfPath(pathText(*file)).c_str(), &source);
    if (status != Acad::eOk)
        return refuse(L"Cannot insert \"" + pathText(*file) + L"\" (error " +
                      std::to_wstring(static_cast<int>(status)) + L").");
    return blockId;
}

struct Placement {
    AcGePoint3d position;
    AcGeScale3d scale;
    double rotation = 0.0;
};

int askPlacement(Placement& placement)
{
    acedInitGet(RSG_NONULL, nullptr);
    int status = CommandInput::getPoint(L"\nSpecify insertion point: ", placement.position);
    if (status != RTNORM)
        return status;
    double x = 1.0;
    acedInitGet(RSG_NOZERO, nullptr);
    status = acedGetReal(L"\nEnter X scale factor <1>: ", &x);
    if (status != RTNORM && status != RTNONE)
        return status;
    double y = x;
    acedInitGet(RSG_NOZERO, nullptr);
    status = acedGetReal(L"\nEnter Y scale factor <use X scale factor>: ", &y);
    if (status != RTNORM && status != RTNONE)
        return status;
    placement.scale = AcGeScale3d(x, y, x);
    status = CommandInput::getAngle(L"\nSpecify rotation angle <0>: ", placement.position, placement.rotation);
    return status == RTNONE ? RTNORM : status;
}

struct AttributeValue {
    AcDbObjectId definitionId;
    std::wstring value;
};

// A value for each attribute definition of the block that asks for one (Enter takes the
// default); constant ones stay with the block.
int askAttributeValues(AcDbObjectId blockId, std::vector<AttributeValue>& values)
{
    for (const AcDbObjectId& id : entitiesOfBlock(blockId)) {
        AcDbObjectPointer<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
        if (definition.openStatus() != Acad::eOk || definition->isConstant())
            continue;
        if (values.empty())
            Transcript::instance().line(L"Enter attribute values");
        const std::wstring prompt = *definition->promptConst() ? definition->promptConst() : definition->tagConst();
        ACHAR value[kNameLength] = L"";
        const int status = acedGetString(1, (L"\n" + prompt + L" <" + definition->textStringConst() + L">: ").c_str(),
                                         value, kNameLength);
        if (status != RTNORM)
            return status;
        values.push_back({id, *value != 0 ? value : definition->textStringConst()});
    }
    return RTNORM;
}

void addAttributes(AcDbBlockReference& reference, const std::vector<AttributeValue>& values)
{
    for (const AttributeValue& value : values) {
        AcDbObjectPointer<AcDbAttributeDefinition> definition(value.definitionId, AcDb::kForRead);
        if (definition.openStatus() != Acad::eOk)
            continue;
        auto* attribute = new AcDbAttribute();
        attribute->setPropertiesFrom(definition.object());
        attribute->setAttributeFromBlock(definition.object(), reference.blockTransform());
        attribute->setTextString(value.value.c_str());
        if (reference.appendAttribute(attribute) == Acad::eOk)
            attribute->close();
        else
            delete attribute;
    }
}

} // namespace

// A block by name, or a drawing file inserted as a block, placed as a new reference in the
// current space.
void EditingCommands::insert()
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    ACHAR name[kNameLength] = L"";
    if (database == nullptr || !CommandInput::answered(acedGetString(1, L"\nEnter block name: ", name, kNameLength)) ||
        *name == 0)
        return;
    const std::optional<std::wstring> block = typedAnswerFileName(name);
    if (!block)
        return;
    const AcDbObjectId blockId = findOrLoadBlock(database, *block);
    if (blockId.isNull()) {
        CommandRunner::instance().noteFailed();
        return;
    }
    Placement placement;
    std::vector<AttributeValue> values;
    if (!CommandInput::answered(askPlacement(placement)) ||
        !CommandInput::answered(askAttributeValues(blockId, values)))
        return;
    auto* created = new AcDbBlockReference(placement.position, blockId);
    created->setNormal(CommandInput::ucsNormal());
    created->setScaleFactors(placement.scale);
    created->setRotation(CommandInput::planeAngle(placement.rotation));
    AcDbObjectPointer<AcDbBlockReference> reference(appendToCurrentSpace(created), AcDb::kForWrite);
    if (reference.openStatus() == Acad::eOk)
        addAttributes(*reference.object(), values);
}
