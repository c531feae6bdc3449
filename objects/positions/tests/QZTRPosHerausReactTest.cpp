/*
 * Tests the object that links a shape to what depends on it: three id lists, kept in the shape's
 * extension dictionary and notified when the shape is erased. The first tests work on the lists
 * alone, the next ones save and reopen the drawing, including a record in the oldest layout whose
 * entries are sorted out in a separate step after reading. The last ones copy, erase and undo a
 * shape and check what happens to its dependants. The name of the running command matters there,
 * because the same erasure cascades under ERASE and not under U.
 */
#include "LinkReactors.h"
#include "PositionDrawingFixture.h"

#include "BarShapeFixtures.h"
#include "DrawingLoadPass.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/DrawingFileFiler.h"

namespace {

// Stands in for the line distribution, which the first version listed among the placed bars.
class QZTRAusLinie : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusLinie);
};
ACRX_DXF_DEFINE_MEMBERS(QZTRAusLinie, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, QZTRAUSLINIE, nullptr)

// Files the reactor's lists as the first version did: placed objects, the distributions as the
// first of three groups, the labels.
class FirstVersionReact : public QZTRPosHerausReact {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionReact);

    // Calls AcDbObject's filing and skips the direct parent, whose own record would otherwise come
    // first. Only writing is overridden, so a reopened drawing is read by the inherited
    // dwgInFields, which is the code under test.
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbObject::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(1));
        // The five counts come before any id, and the ids follow in the same order. Three placed
        // objects, two distributions and one label give 3, 2, 0, 0, 1 and then six ids; the zeros
        // are the two empty groups.
        for (Adesk::UInt32 count : {countPosVerlegt(), countPosAus(), 0u, 0u, countBezVerlegt()})
            filer->writeItem(count);
        for (Adesk::UInt32 i = 0; i < countPosVerlegt(); ++i)
            filer->writeItem(AcDbSoftPointerId(getPosVerlegtAt(static_cast<int>(i))));
        for (Adesk::UInt32 i = 0; i < countPosAus(); ++i)
            filer->writeItem(AcDbSoftPointerId(getPosAusAt(static_cast<int>(i))));
        for (Adesk::UInt32 i = 0; i < countBezVerlegt(); ++i)
            filer->writeItem(AcDbSoftPointerId(getBezVerlegtAt(static_cast<int>(i))));
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionReact, QZTRPosHerausReact, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        FIRSTVERSIONREACT, nullptr)

// A shape in model space with its link reactor.
AcDbObjectId appendShape()
{
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}});
    AcDbObjectId id;
    // The shape stays open after it is appended, because its reactor goes into an extension
    // dictionary, which only an object in a database can have.
    EXPECT_TRUE(appendToModelSpace(id, shape, false));
    EXPECT_TRUE(shape->addNewReactor());
    shape->close();
    return id;
}

class PosHerausReact : public PositionDrawing {
protected:
    // The base set-up runs first, since FirstVersionReact derives from a class registered there.
    // The hierarchy is then built again to take in the two classes of this file.
    static void SetUpTestSuite()
    {
        PositionDrawing::SetUpTestSuite();
        QZTRAusLinie::rxInit();
        FirstVersionReact::rxInit();
        acrxBuildClassHierarchy();
    }

    // Returns just the id, with the shape closed again, so the caller can open the reactor in the
    // mode it needs.
    static AcDbObjectId reactorOf(AcDbObjectId shapeId)
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        return shape->getReactorId();
    }

    // If the reactor cannot be opened, the assertion leaves this helper without running the
    // change; the calling test records the failure and goes on.
    template <class Change> static void changeReactor(AcDbObjectId shapeId, Change change)
    {
        AcDbObjectPointer<QZTRPosHerausReact> reactor(reactorOf(shapeId), AcDb::kForWrite);
        ASSERT_EQ(reactor.openStatus(), Acad::eOk);
        change(*reactor.object());
    }
};

// The operations of one list as member pointers, so that one test body can run over the three
// lists and name the failing one by its text.
struct ListOperations {
    const char* list;
    Acad::ErrorStatus (QZTRPosHerausReact::*add)(AcDbSoftPointerId);
    Acad::ErrorStatus (QZTRPosHerausReact::*remove)(AcDbSoftPointerId);
    AcDbObjectId (QZTRPosHerausReact::*at)(int) const;
    bool (QZTRPosHerausReact::*has)(AcDbObjectId) const;
    Adesk::UInt32 (QZTRPosHerausReact::*count)() const;
};

const ListOperations kLists[] = {
    {"labels", &QZTRPosHerausReact::addBezVerlegt, &QZTRPosHerausReact::removeBezVerlegt,
     &QZTRPosHerausReact::getBezVerlegtAt, &QZTRPosHerausReact::hasBezVerlegt, &QZTRPosHerausReact::countBezVerlegt},
    {"placed", &QZTRPosHerausReact::addPosVerlegt, &QZTRPosHerausReact::removePosVerlegt,
     &QZTRPosHerausReact::getPosVerlegtAt, &QZTRPosHerausReact::hasPosVerlegt, &QZTRPosHerausReact::countPosVerlegt},
    {"distributions", &QZTRPosHerausReact::addPosAus, &QZTRPosHerausReact::removePosAus,
     &QZTRPosHerausReact::getPosAusAt, &QZTRPosHerausReact::hasPosAus, &QZTRPosHerausReact::countPosAus},
};

TEST_F(PosHerausReact, EachListKeepsItsIdsOnceInOrder)
{
    const AcDbObjectId a = appendLine(), b = appendLine(), c = appendLine();
    for (const ListOperations& list : kLists) {
        // A new reactor for each list, outside any drawing: the list operations need no database.
        QZTRPosHerausReact reactor;
        for (AcDbObjectId id : {a, b, a, c})
            (reactor.*list.add)(id);
        // The second a is ignored, so four additions leave three ids, with b at position 1.
        ASSERT_EQ((reactor.*list.count)(), 3u) << list.list;
        EXPECT_EQ((reactor.*list.at)(1), b) << list.list;
        // A position past the end or below zero gives a null id, so callers may probe without
        // checking the count first.
        EXPECT_TRUE((reactor.*list.at)(3).isNull()) << list.list;
        EXPECT_TRUE((reactor.*list.at)(-1).isNull()) << list.list;
        (reactor.*list.remove)(b);
        (reactor.*list.remove)(b);
        // Removing b a second time changes nothing, and c moves up from position 2 to 1.
        EXPECT_EQ((reactor.*list.count)(), 2u) << list.list;
        EXPECT_EQ((reactor.*list.at)(1), c) << list.list;
        EXPECT_FALSE((reactor.*list.has)(b)) << list.list;
        // The other lists stay empty.
        EXPECT_EQ(reactor.countBezVerlegt() + reactor.countPosVerlegt() + reactor.countPosAus(), 2u) << list.list;
        reactor.resetEntitys();
        EXPECT_EQ((reactor.*list.count)(), 0u) << list.list;
    }
}

TEST_F(PosHerausReact, OneReactorPerShapeInItsExtensionDictionary)
{
    const AcDbObjectId shapeId = appendShape();
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
    const AcDbObjectId reactorId = shape->getReactorId();
    ASSERT_FALSE(reactorId.isNull());
    // A second call is refused and the existing reactor stays; a replacement would lose the lists
    // it holds.
    EXPECT_FALSE(shape->addNewReactor());
    EXPECT_EQ(shape->getReactorId(), reactorId);
    EXPECT_EQ(getPosHerausReactId(shape.object()), reactorId);
    int persistent = 0;
    // The array mixes transient reactors, held as pointers, with persistent ones, held as ids, so
    // each entry has to be asked which kind it is before it is counted.
    for (void* reactor : *shape->reactors())
        persistent += acdbIsPersistentReactor(reactor) ? 1 : 0;
    EXPECT_EQ(persistent, 1);
    AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForRead);
    ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
    AcDbObjectId entry;
    ASSERT_EQ(dictionary->getAt(L"QZTRPosHerausReact", entry), Acad::eOk);
    EXPECT_EQ(entry, reactorId);

    // An entity that is not a shape gets no reactor, and asking for one gives a null id.
    AcDbEntityPointer line(appendLine(), AcDb::kForWrite);
    EXPECT_FALSE(addNewPosHerausReact(line.object()));
    EXPECT_TRUE(getPosHerausReactId(line.object()).isNull());
}

TEST_F(PosHerausReact, ListsSurviveSaveAndOpen)
{
    const AcDbObjectId shapeId = appendShape();
    const AcDbObjectId label = appendLine(), placed = appendLine(), distribution = appendLine();
    AcDbObjectId lost;
    // An id with no object behind it. It is listed ahead of the real placed object, so dropping it
    // on reading must move that one from position 1 to 0.
    ASSERT_EQ(db_->getAcDbObjectId(lost, true, AcDbHandle(0xFFFF0)), Acad::eOk);
    changeReactor(shapeId, [&](QZTRPosHerausReact& reactor) {
        reactor.addBezVerlegt(label);
        reactor.addPosVerlegt(lost);
        reactor.addPosVerlegt(placed);
        reactor.addPosAus(distribution);
    });
    // Reopening replaces these ids by those of the same objects in the new drawing. The lost id is
    // left out, as it has no counterpart there.
    AcDbObjectIdArray ids({shapeId, label, placed, distribution});
    reopen(&ids);
    AcDbObjectPointer<QZTRPosHerausReact> reactor(reactorOf(ids[0]), AcDb::kForRead);
    ASSERT_EQ(reactor.openStatus(), Acad::eOk);
    EXPECT_EQ(reactor->countBezVerlegt(), 1u);
    EXPECT_EQ(reactor->getBezVerlegtAt(0), ids[1]);
    EXPECT_EQ(reactor->countPosVerlegt(), 1u);
    EXPECT_EQ(reactor->getPosVerlegtAt(0), ids[2]);
    EXPECT_EQ(reactor->countPosAus(), 1u);
    EXPECT_EQ(reactor->getPosAusAt(0), ids[3]);
}

// The first version listed line distributions with the placed bars. They move to the
// distributions once the drawing is read, as the module's load-drawing message does it.
TEST_F(PosHerausReact, FirstVersionMovesLineDistributionsWhenTheDrawingIsLoaded)
{
    const AcDbObjectId bar = appendLine(), other = appendLine(), label = appendLine();
    AcDbObjectId line, twice;
    ASSERT_TRUE(appendToModelSpace(line, new QZTRAusLinie(), true));
    ASSERT_TRUE(appendToModelSpace(twice, new QZTRAusLinie(), true));
    AcDbObjectId reactorId;
    {
        // The reactor is closed at the end of this block, before the drawing is saved.
        AcDbObjectPointer<FirstVersionReact> reactor;
        reactor.create();
        for (AcDbObjectId placed : {bar, line, twice})
            reactor->addPosVerlegt(placed);
        reactor->addPosAus(other);
        // This line distribution is in both lists from the start, so moving it must not list it
        // twice.
        reactor->addPosAus(twice);
        reactor->addBezVerlegt(label);
        ASSERT_EQ(db_->addAcDbObject(reactorId, reactor.object()), Acad::eOk);
    }
    AcDbObjectIdArray ids({reactorId, bar, line, twice, other, label});
    reopen(&ids);
    // Opens the reactor anew on each call, as the load work changes it between the calls.
    auto lists = [&] {
        AcDbObjectPointer<QZTRPosHerausReact> reactor(ids[0], AcDb::kForRead);
        EXPECT_EQ(reactor.openStatus(), Acad::eOk);
        std::vector<AcDbObjectId> placed, distributions;
        for (Adesk::UInt32 i = 0; i < reactor->countPosVerlegt(); ++i)
            placed.push_back(reactor->getPosVerlegtAt(static_cast<int>(i)));
        for (Adesk::UInt32 i = 0; i < reactor->countPosAus(); ++i)
            distributions.push_back(reactor->getPosAusAt(static_cast<int>(i)));
        EXPECT_EQ(reactor->getBezVerlegtAt(0), ids[5]);
        return std::pair(placed, distributions);
    };
    // Read as it was stored: nothing was opened while the drawing was read.
    EXPECT_EQ(lists().first, (std::vector<AcDbObjectId>{ids[1], ids[2], ids[3]}));
    runDrawingLoadWork(db_.get());
    EXPECT_EQ(lists().first, std::vector<AcDbObjectId>{ids[1]});
    // The other distribution and the one listed twice keep their places, and the line that was
    // only among the placed objects is appended behind them.
    EXPECT_EQ(lists().second, (std::vector<AcDbObjectId>{ids[4], ids[3], ids[2]}));
}

// A drawing that goes away before it is loaded takes the work its readers left along.
TEST_F(PosHerausReact, WorkLeftByAReadDrawingGoesWithIt)
{
    AcDbObjectId line;
    ASSERT_TRUE(appendToModelSpace(line, new QZTRAusLinie(), true));
    AcDbObjectId reactorId;
    {
        AcDbObjectPointer<FirstVersionReact> reactor;
        reactor.create();
        reactor->addPosVerlegt(line);
        ASSERT_EQ(db_->addAcDbObject(reactorId, reactor.object()), Acad::eOk);
    }
    AcDbObjectIdArray ids({reactorId, line});
    reopen(&ids);
    // Read again from the file of the first one, which then closes unloaded.
    reopen(&ids);
    // Runs the work for the drawing now open. It has to find its own reactor although the first
    // reading had left work for an object that is gone.
    runDrawingLoadWork(db_.get());
    AcDbObjectPointer<QZTRPosHerausReact> reactor(ids[0], AcDb::kForRead);
    ASSERT_EQ(reactor.openStatus(), Acad::eOk);
    EXPECT_EQ(reactor->countPosVerlegt(), 0u);
    EXPECT_EQ(reactor->getPosAusAt(0), ids[1]);
}

TEST_F(PosHerausReact, NewerRecordMakesAProxy)
{
    QZTRPosHerausReact source;
    DrawingFileFiler filer(db_.get());
    source.AcDbObject::dwgOutFields(&filer);
    // The record ends with the version, without counts or ids, so the reader has to judge the
    // version before it reads anything further.
    filer.writeItem(Adesk::UInt16(3));
    std::vector<Adesk::UInt8> bytes = filer.takeBytes();
    DrawingFileFiler reader(db_.get());
    reader.startReading(bytes.data(), bytes.size());
    QZTRPosHerausReact read;
    EXPECT_EQ(read.dwgInFields(&reader), Acad::eMakeMeProxy);
}

struct ShapeWithDependants {
    AcDbObjectId shape;
    // Filled in a fixed order: 0 to 3 hang on the shape itself, 4 to 6 are in the lists of its
    // reactor.
    std::vector<AcDbObjectId> dependants;
};

// A shape with an outline, a label, a variable-length list, a segment label and, in its reactor,
// a label of a placed bar, a placed bar and a distribution: lines stand in for all of them.
ShapeWithDependants appendShapeWithDependants()
{
    ShapeWithDependants made{appendShape(), {}};
    for (int i = 0; i < 7; ++i)
        made.dependants.push_back(appendLine());
    const std::vector<AcDbObjectId>& d = made.dependants;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(made.shape, AcDb::kForWrite);
        shape->setRealPolyId(d[0]);
        shape->setBezHeraus(d[1]);
        shape->setDeltaListe(d[2]);
        shape->addPosLaenge(d[3]);
        // Lists the shape, so the tests can also check whether erasing it takes it out.
        shape->addToContainer();
        AcDbObjectPointer<QZTRPosHerausReact> reactor(shape->getReactorId(), AcDb::kForWrite);
        reactor->addBezVerlegt(d[4]);
        reactor->addPosVerlegt(d[5]);
        reactor->addPosAus(d[6]);
    }
    return made;
}

// The shape is closed again on return, so the caller can look at it and its dependants.
void eraseShape(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
    ASSERT_EQ(shape->erase(), Acad::eOk);
}

// COPY makes no copy of a shape: one would list the original's dependants and take them along
// when it is erased.
TEST_F(PosHerausReact, CopyLeavesTheShapeAndItsDependantsAlone)
{
    const AcDbObjectId shapeId = appendShape();
    const AcDbObjectId placed = appendLine();
    changeReactor(shapeId, [&](QZTRPosHerausReact& reactor) { reactor.addPosVerlegt(placed); });
    runCommand(L"COPY");
    AcDbIdMapping idMap;
    // The cloning itself must succeed: the shape is passed over without an error, so other objects
    // copied with it would not be held up.
    ASSERT_EQ(db_->deepCloneObjects(AcDbObjectIdArray{shapeId}, db_->rootObjectId(AcDbDatabase::kModelSpace), idMap),
              Acad::eOk);
    // The pair is a search key with an empty target, which compute fills in. No entry for the
    // shape and an entry marked as not cloned both pass.
    AcDbIdPair pair(shapeId, AcDbObjectId::kNull, false);
    EXPECT_FALSE(idMap.compute(pair) && pair.isCloned());
}

// Erasing a shape takes its dependants along and takes it out of the container; undoing the
// command brings all of them back.
TEST_F(PosHerausReact, ErasingTheShapeErasesItsDependants)
{
    const ShapeWithDependants made = appendShapeWithDependants();
    runCommand(L"ERASE");
    // The group puts the erased shape, its dependants and the change to the container into one
    // step, so a single undo has to restore them together.
    db_->beginUndoGroup();
    eraseShape(made.shape);
    db_->endUndoGroup();
    for (AcDbObjectId id : made.dependants)
        EXPECT_TRUE(isErased(id));
    EXPECT_FALSE(isInHerausContainer(made.shape));

    // The command name is set before the undo, as it is what keeps the reactor from cascading
    // while the objects come back.
    runCommand(L"U");
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_FALSE(isErased(made.shape));
    for (AcDbObjectId id : made.dependants)
        EXPECT_FALSE(isErased(id));
    EXPECT_TRUE(isInHerausContainer(made.shape));
}

// U restores each object on its own: the reactor must not erase what U brings back.
TEST_F(PosHerausReact, NoCascadeWhileUndoing)
{
    const ShapeWithDependants made = appendShapeWithDependants();
    runCommand(L"U");
    // The erasure is the same as under ERASE, where the seven dependants go too. Under U they must
    // stay.
    eraseShape(made.shape);
    for (AcDbObjectId id : made.dependants)
        EXPECT_FALSE(isErased(id));
    // Taking the shape out of the container is held back as well, since undo restores that list
    // from its own record.
    EXPECT_TRUE(isInHerausContainer(made.shape));
}

} // namespace

