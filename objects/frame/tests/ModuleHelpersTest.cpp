#include "ModuleHelpers.h"
#include "OldReactorEntries.h"
#include "QZTRPosHeraus.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "ed/CommandRunner.h"
#include "ed/PlatformClasses.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

void runCommand(const wchar_t* names)
{
    SystemVariables::instance().setValue(L"CMDNAMES", std::wstring(names));
}

TEST(ModuleHelpers, PastingCopiesAsIfExploded)
{
    struct Case {
        const wchar_t* command;
        AcDb::DeepCloneType given;
        AcDb::DeepCloneType expected;
    };
    for (const Case& c : {Case{L"PASTECLIP", AcDb::kDcCopy, AcDb::kDcExplode},
                          Case{L"PASTEORIG", AcDb::kDcCopy, AcDb::kDcExplode},
                          Case{L"PASTEBLOCK", AcDb::kDcCopy, AcDb::kDcCopy},
                          Case{L"COPY", AcDb::kDcCopy, AcDb::kDcCopy},
                          Case{L"PASTECLIP", AcDb::kDcInsert, AcDb::kDcInsert}}) {
        runCommand(c.command);
        AcDb::DeepCloneType context = c.given;
        adjustDeepCloneContext(context);
        EXPECT_EQ(context, c.expected) << c.command;
    }
    runCommand(L"");
}

TEST(ModuleHelpers, SelectModeTellsWhichOfThreeAreSelected)
{
    registerPlatformClasses();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbObjectId ids[3];
    for (AcDbObjectId& id : ids) {
        auto* line = new AcDbLine();
        ASSERT_EQ(db->addAcDbObject(id, line), Acad::eOk);
        line->close();
    }
    struct Case {
        std::initializer_list<int> selected;
        int mode;
    };
    // The selection is that of the running command.
    CommandRunner& runner = CommandRunner::instance();
    for (const Case& c : {Case{{}, 3}, Case{{0}, 4}, Case{{1}, 5}, Case{{0, 1}, 6}, Case{{2}, 7}, Case{{1, 2}, 9},
                          Case{{0, 1, 2}, 10}}) {
        int mode = 0;
        runner.addHostCommand(L"SELECTMODE", 0, [&] {
            AcDbObjectIdArray selection;
            for (int index : c.selected)
                selection.append(ids[index]);
            runner.setCurrentSelection(selection);
            mode = calculateSelectMode(ids[0], ids[1], ids[2]);
        });
        ASSERT_TRUE(runner.runTyped(L"SELECTMODE"));
        runner.removeHostCommand(L"SELECTMODE");
        EXPECT_EQ(mode, c.mode);
    }
}

// A mesh of an earlier version as far as the reactor clean-up sees it: of the mesh class, which
// this test registers when the module's own is not there.
class EarlierMesh : public AcDbEntity {
public:
    static AcRxClass* meshClass()
    {
        if (AcRxClass* registered = acrxFindClass(L"QZTRMatte"))
            return registered;
        AcRxClass* registered = newAcRxClass(L"QZTRMatte", L"AcDbEntity");
        acrxBuildClassHierarchy();
        return registered;
    }
    AcRxClass* isA() const override { return meshClass(); }
};

// Gives the entity an extension dictionary with the legacy reactor object (also its persistent
// reactor) and one entry of its own; answers the reactor object's id.
AcDbObjectId addLegacyReactor(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& entityId)
{
    EXPECT_EQ(db.addAcDbObject(entityId, entity), Acad::eOk);
    entity->createExtensionDictionary();
    AcDbObjectPointer<AcDbDictionary> dictionary(entity->extensionDictionary(), AcDb::kForWrite);
    AcDbObjectId reactorId;
    AcDbObjectId keptId;
    auto* reactor = new AcDbXrecord();
    dictionary->setAt(L"QZTRMatteReact", reactor, reactorId);
    reactor->close();
    auto* kept = new AcDbXrecord();
    dictionary->setAt(L"KOBAR_COVER", kept, keptId);
    kept->close();
    entity->addPersistentReactor(reactorId);
    return reactorId;
}

TEST(ModuleHelpers, ObjectsOfEarlierVersionsLoseTheirOwnReactorObject)
{
    registerPlatformClasses();
    auto db = std::make_unique<AcDbDatabase>();
    struct Case {
        const char* name;
        AcDbEntity* entity;
        bool removed;
    };
    for (const Case& c : {Case{"mesh", new EarlierMesh(), true}, Case{"line", new AcDbLine(), false}}) {
        SCOPED_TRACE(c.name);
        AcDbObjectId entityId;
        const AcDbObjectId reactorId = addLegacyReactor(*db, c.entity, entityId);
        removeOldReact(c.entity);
        EXPECT_EQ(c.entity->hasPersistentReactor(reactorId), !c.removed);
        {
            AcDbObjectPointer<AcDbDictionary> dictionary(c.entity->extensionDictionary(), AcDb::kForRead);
            EXPECT_EQ(dictionary->has(L"QZTRMatteReact"), !c.removed);
            EXPECT_TRUE(dictionary->has(L"KOBAR_COVER"));
        }
        c.entity->close();
        AcDbObject* reactor = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(reactor, reactorId, AcDb::kForRead, true), Acad::eOk);
        EXPECT_EQ(reactor->isErased(), c.removed);
        reactor->close();
    }
    // Without an extension dictionary there is nothing to remove.
    EarlierMesh bare;
    removeOldReact(&bare);
}

// Copies keep their own bar counts unless the shape has variable lengths and is used.
TEST(ModuleHelpers, ShapesWithoutVariableLengthsLetCopiesKeepTheirCounts)
{
    registerPlatformClasses();
    QZTRPosHeraus::rxInit();
    acrxBuildClassHierarchy();
    auto db = std::make_unique<AcDbDatabase>();
    AcDbObjectId shapeId;
    auto* shape = new QZTRPosHeraus();
    ASSERT_EQ(db->addAcDbObject(shapeId, shape), Acad::eOk);
    shape->close();
    bool hasDelta = true;
    EXPECT_TRUE(hasNoDeltaPieces(shapeId, hasDelta));
    EXPECT_FALSE(hasDelta);
    // What cannot be opened as a shape has nothing to lose.
    hasDelta = false;
    EXPECT_TRUE(hasNoDeltaPieces(AcDbObjectId::kNull, hasDelta));
    EXPECT_FALSE(hasDelta);
}

TEST(ModuleHelpers, SortsTextsByCodePoint)
{
    const AcArray<CString> texts = {L"B", L"a", L"A", L"b", L"AB", L"A"};
    const AcArray<CString> sorted = sortStrings(texts);
    const AcArray<CString> expected = {L"A", L"A", L"AB", L"B", L"a", L"b"};
    ASSERT_EQ(sorted.length(), expected.length());
    for (int i = 0; i < sorted.length(); ++i)
        EXPECT_EQ(sorted[i].str(), expected[i].str()) << i;
    EXPECT_EQ(texts[0].str(), L"B");
    EXPECT_TRUE(sortStrings({}).isEmpty());
}

} // namespace
