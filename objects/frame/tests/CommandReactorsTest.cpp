// The module's command, document and input reactors as the host drives them: what a command
// leaves noted is worked off however it ends, and unloading the module leaves no reactor behind.
#include "HerausContainer.h"
#include "KOBAR_InputReact1.h"
#include "ObjectsModuleFixture.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectReactor.h"
#include "ed/AcEditor.h"

#include <functional>

namespace {

// Counts the changes of the objects it is attached to.
class ChangeCounter : public AcDbObjectReactor {
public:
    void modified(const AcDbObject*) override { ++changes; }
    int changes = 0;
};

class CommandReactors : public ObjectsModuleFixture {
protected:
    void TearDown() override
    {
        CommandRunner::instance().removeHostCommand(kTestCommand);
        ObjectsModuleFixture::TearDown();
    }

    // A command of the test that runs the given code and ends as the code decides.
    static void runTestCommand(const std::function<void()>& body)
    {
        CommandRunner::instance().addHostCommand(kTestCommand, 0, body);
        script({kTestCommand});
    }

    static constexpr const wchar_t* kTestCommand = L"KOBARTEST";
};

// A placed label erased in a command notes its shape; when the command ends the shape's own label
// and variable-length list recompute, unless the shape is gone too or the command did not end.
TEST_F(CommandReactors, ShapesThatLostALabelRecomputeWhenTheCommandEnds)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    KOBAR_ArxService* kobar = service();
    ASSERT_NE(kobar, nullptr);
    ChangeCounter counter;
    // Lines stand in for the shape's label and variable-length list.
    const AcDbObjectId label = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId lengths = append(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)));
    for (AcDbObjectId id : {label, lengths}) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        entity->addReactor(&counter);
    }
    auto* shape = new QZTRPosHeraus();
    shape->setBezHeraus(label);
    shape->setDeltaListe(lengths);
    const AcDbObjectId shapeId = append(shape);

    struct Case {
        const char* name;
        std::function<void()> ending;
        bool eraseShape;
        int changes;
    };
    const Case cases[] = {
        {"ended", [] {}, false, 2},
        {"cancelled", [] { CommandRunner::instance().noteCancelled(); }, false, 0},
        {"failed", [] { CommandRunner::instance().noteFailed(); }, false, 0},
        {"shape erased as well", [] {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter.changes = 0;
        runTestCommand([&] {
            kobar->addErasedId(shapeId);
            if (c.eraseShape) {
                AcDbObjectPointer<QZTRPosHeraus> erased(shapeId, AcDb::kForWrite);
                erased->erase();
            }
            c.ending();
        });
        EXPECT_EQ(counter.changes, c.changes);
        EXPECT_TRUE(kobar->getErasedIds().isEmpty());
    }
    for (AcDbObjectId id : {label, lengths}) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        entity->removeReactor(&counter);
    }
}

// The layer of system number 1 is shown for STRETCH alone, and hidden again however it ends; QSAVE
// and CLOSE end without the end-of-command work, which waits for the next command that ends.
TEST_F(CommandReactors, StretchShowsTheHiddenLayerUntilItEndsAndSavingDoesNoWork)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    KOBAR_ArxService* kobar = service();
    ASSERT_NE(kobar, nullptr);
    const AcDbObjectId hidden = kobar->getLayerId(1);
    auto isOff = [&] { return AcDbObjectPointer<AcDbLayerTableRecord>(hidden, AcDb::kForRead)->isOff(); };
    using Ending = void (AcEditorReactor::*)(const ACHAR*);
    for (Ending ending :
         {&AcEditorReactor::commandEnded, &AcEditorReactor::commandCancelled, &AcEditorReactor::commandFailed}) {
        acedEditor->notify([](AcEditorReactor& reactor) { reactor.commandWillStart(L"STRETCH"); });
        EXPECT_FALSE(isOff());
        acedEditor->notify([&](AcEditorReactor& reactor) { (reactor.*ending)(L"STRETCH"); });
        EXPECT_TRUE(isOff());
    }

    auto* shape = new QZTRPosHeraus();
    const AcDbObjectId label = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    shape->setBezHeraus(label);
    const AcDbObjectId shapeId = append(shape);
    ChangeCounter counter;
    AcDbObjectPointer<AcDbEntity>(label, AcDb::kForRead)->addReactor(&counter);
    kobar->addErasedId(shapeId);
    for (const wchar_t* command : {L"QSAVE", L"CLOSE"})
        acedEditor->notify([&](AcEditorReactor& reactor) { reactor.commandEnded(command); });
    EXPECT_EQ(counter.changes, 0);
    EXPECT_TRUE(kobar->getErasedIds().contains(shapeId));
    acedEditor->notify([](AcEditorReactor& reactor) { reactor.commandEnded(L"REGEN"); });
    EXPECT_EQ(counter.changes, 1);
    AcDbObjectPointer<AcDbEntity>(label, AcDb::kForRead)->removeReactor(&counter);
}

// A shape drawn or pasted into model space is one of the drawing's positions; one in paper space
// (a copy on a sheet) is not.
TEST_F(CommandReactors, ShapesInModelSpaceJoinTheDrawingsPositions)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const AcDbObjectId bar = append(new QZTRPosHeraus());
    const AcDbObjectId special = append(new QZTRDivHeraus());
    const AcDbObjectId onSheet = append(new QZTRPosHeraus(), AcDbDatabase::kPaperSpace);
    EXPECT_TRUE(isInHerausContainer(bar));
    EXPECT_TRUE(isInHerausContainer(special));
    EXPECT_FALSE(isInHerausContainer(onSheet));
}

// Positions pasted from another drawing carry their numbers negated (-3 for 3): they take the next
// free numbers in the order of their former numbers, after one that had no number.
TEST_F(CommandReactors, PastingAndExplodingNumberTheNewPositions)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    struct Case {
        const wchar_t* command;
        bool failed;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {L"PASTECLIP", false, {7, 3, 9, 8, 10}},  {L"PASTEORIG", false, {7, 3, 9, 8, 10}},
        {L"PASTEBLOCK", false, {7, 3, 9, 8, 10}}, {L"EXPLODE", false, {7, 3, 9, 8, 10}},
        {L"PASTECLIP", true, {7, 3, 9, 8, 10}},   {L"COPY", false, {7, 3, -3, 0, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.command) + (c.failed ? L" failed" : L""));
        db_ = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        // Bar shapes and special shapes are numbered together: the highest number is a special shape's.
        std::vector<AcDbObjectId> shapes;
        for (int number : {7, 3, -3, 0, -7}) {
            if (number == 7 || number == 0) {
                auto* special = new QZTRDivHeraus();
                special->setNumber(number);
                shapes.push_back(append(special));
            } else {
                auto* shape = new QZTRPosHeraus();
                shape->setNumber(number);
                shapes.push_back(append(shape));
            }
            ASSERT_TRUE(appendToHerausContainer(shapes.back()));
        }
        acedEditor->notify([&](AcEditorReactor& reactor) {
            reactor.commandWillStart(c.command);
            if (c.failed)
                reactor.commandFailed(c.command);
            else
                reactor.commandEnded(c.command);
        });
        std::vector<int> numbers;
        for (AcDbObjectId id : shapes) {
            AcDbEntityPointer entity(id, AcDb::kForRead);
            const QZTRDivHeraus* special = QZTRDivHeraus::cast(entity.object());
            numbers.push_back(special != nullptr ? special->number() : QZTRPosHeraus::cast(entity.object())->number());
        }
        EXPECT_EQ(numbers, c.expected);
    }
}

int inputReactorsOf(AcApDocument* document)
{
    int count = 0;
    document->inputPointManager()->notify([&](AcEdInputContextReactor& reactor) {
        if (dynamic_cast<KOBAR_InputReact1*>(&reactor) != nullptr)
            ++count;
    });
    return count;
}

// Each drawing loaded gets an input reactor on its document; closing the document and unloading
// the module afterwards, or unloading it while documents are open, leaves nothing that points into
// freed memory (the sanitiser would stop the test).
TEST_F(CommandReactors, DocumentsAndTheirInputLoseTheModulesReactorsWhenItIsUnloaded)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    AcApDocument* closed = acDocManager->curDocument();
    EXPECT_EQ(inputReactorsOf(closed), 1);
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    AcApDocument* open = acDocManager->curDocument();
    EXPECT_EQ(inputReactorsOf(open), 1);
    ASSERT_EQ(acDocManager->closeDocument(closed), Acad::eOk);

    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
    EXPECT_EQ(inputReactorsOf(open), 0);
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    script({L"REGEN"});
    acDocManager->closeAll();
}

} // namespace
