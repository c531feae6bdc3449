/*
 * Tests the reactor that keeps the ids of a shape's placements and of their labels. The first
 * tests work on a reactor by itself, adding and removing ids and reading hand-written records of
 * both layouts. The LinkedShape tests build a shape in the database with a label, a placement and
 * a placement label, then save it or erase it. Whether erasing the shape takes the dependants
 * along depends on the command named by runCommand beforehand.
 */
#include "SpecialShapeFixture.h"

#include "db/DrawingFileFiler.h"

namespace {

using DivHerausReact = SpecialShapeFixture;

TEST_F(DivHerausReact, KeepsEachIdOnceAndItsCounts)
{
    const AcDbObjectId first = appendLine(), second = appendLine();
    QZTRDivHerausReact reactor;
    reactor.addDivVerlegt(first);
    reactor.addDivVerlegt(first);
    EXPECT_EQ(reactor.countDivVerlegt(), 1u);
    reactor.addDivVerlegt(second);
    // Removing an id that was not listed must leave the list as it is. Once first is removed,
    // second moves up to index 0.
    reactor.removeDivVerlegt(appendLine());
    EXPECT_EQ(reactor.getDivVerlegt(), (AcDbObjectIdArray{first, second}));
    reactor.removeDivVerlegt(first);
    EXPECT_EQ(reactor.getDivVerlegtAt(0), second);
    EXPECT_EQ(reactor.countDivVerlegt(), 1u);

    reactor.addBezVerlegt(first);
    EXPECT_TRUE(reactor.hasBezVerlegt(first));
    EXPECT_FALSE(reactor.hasBezVerlegt(second));
    // The index equal to the count is one past the end; it and -1 must give a null id rather than
    // read outside the list.
    EXPECT_EQ(reactor.getBezVerlegtAt(static_cast<int>(reactor.countBezVerlegt())), AcDbObjectId::kNull);
    EXPECT_EQ(reactor.getBezVerlegtAt(-1), AcDbObjectId::kNull);
    reactor.removeBezVerlegt(first);
    EXPECT_EQ(reactor.countBezVerlegt(), 0u);
}

TEST_F(DivHerausReact, ReadsBothVersionsAndDropsInvalidIds)
{
    const AcDbObjectId first = appendLine(), second = appendLine(), label = appendLine();
    AcDbObjectId missing;
    // Asks the database to create an id for a handle that has no object, so the id is not null and
    // still leads nowhere.
    ASSERT_EQ(db_->getAcDbObjectId(missing, true, AcDbHandle(0xFFFF0)), Acad::eOk);
    for (const Adesk::UInt16 version : {1, 2}) {
        DrawingFileFiler filer(db_.get());
        // The qualified call writes the base class part alone; the version and the lists are then
        // filed by hand.
        QZTRDivHerausReact().AcDbObject::dwgOutFields(&filer);
        filer.writeItem(version);
        const AcDbObjectIdArray placements{first, missing, second};
        if (version == 1) {
            // The first version filed both counts ahead of both lists.
            filer.writeItem(static_cast<Adesk::UInt32>(3));
            filer.writeItem(static_cast<Adesk::UInt32>(1));
        } else {
            filer.writeItem(static_cast<Adesk::UInt32>(3));
        }
        for (const AcDbObjectId& id : placements)
            filer.writeItem(AcDbSoftPointerId(id));
        // Here the label count follows the placement ids: 3, three ids, 1, one id. Version 1 has
        // 3, 1 and then the four ids. Reading one layout as the other would take an id for a
        // count.
        if (version == 2)
            filer.writeItem(static_cast<Adesk::UInt32>(1));
        filer.writeItem(AcDbSoftPointerId(label));
        const std::vector<Adesk::UInt8> bytes = filer.takeBytes();
        DrawingFileFiler reader(db_.get());
        reader.startReading(bytes.data(), bytes.size());
        QZTRDivHerausReact read;
        ASSERT_EQ(read.dwgInFields(&reader), Acad::eOk) << version;
        EXPECT_EQ(read.getDivVerlegt(), (AcDbObjectIdArray{first, second})) << version;
        // The record files a count of 3, but one id is dropped, so the count has to follow the
        // list and not the filed number.
        EXPECT_EQ(read.countDivVerlegt(), 2u) << version;
        EXPECT_EQ(read.getBezVerlegt(), AcDbObjectIdArray{label}) << version;
        EXPECT_EQ(read.countBezVerlegt(), 1u) << version;
    }

    DrawingFileFiler newer(db_.get());
    QZTRDivHerausReact().AcDbObject::dwgOutFields(&newer);
    // One version above those the reader knows. It must answer eMakeMeProxy, on which the host
    // keeps the record as a proxy.
    newer.writeItem(static_cast<Adesk::UInt16>(3));
    const std::vector<Adesk::UInt8> bytes = newer.takeBytes();
    DrawingFileFiler reader(db_.get());
    reader.startReading(bytes.data(), bytes.size());
    QZTRDivHerausReact read;
    EXPECT_EQ(read.dwgInFields(&reader), Acad::eMakeMeProxy);
}

class LinkedShape : public SpecialShapeFixture {
protected:
    void SetUp() override
    {
        SpecialShapeFixture::SetUp();
        label_ = appendLine();
        placement_ = appendLine();
        placementLabel_ = appendLine();
        auto* shape = new QZTRDivHeraus();
        shape->setBezHeraus(label_);
        shapeId_ = append(shape);
        // Both pointers close their objects when SetUp returns, which lets the tests open them
        // again for writing.
        AcDbObjectPointer<QZTRDivHeraus> open(shapeId_, AcDb::kForWrite);
        open->addNewReactor();
        // The second call meets a shape that already has a reactor; the ids below go into the one
        // getReactorId names after both calls.
        open->addNewReactor();
        AcDbObjectPointer<QZTRDivHerausReact> reactor(open->getReactorId(), AcDb::kForWrite);
        ASSERT_EQ(reactor.openStatus(), Acad::eOk);
        reactor->addDivVerlegt(placement_);
        reactor->addBezVerlegt(placementLabel_);
    }

    void eraseShape()
    {
        AcDbObjectPointer<QZTRDivHeraus> open(shapeId_, AcDb::kForWrite);
        ASSERT_EQ(open->erase(), Acad::eOk);
    }

    AcDbObjectId shapeId_, label_, placement_, placementLabel_;
};

TEST_F(LinkedShape, OneReactorThatSurvivesSaveAndOpen)
{
    // Object ids belong to the open database and do not outlast it, so the handles are kept and
    // looked up again after reopening.
    const AcDbHandle shape = shapeId_.handle(), placement = placement_.handle();
    reopenSameBytes();
    AcDbObjectPointer<QZTRDivHeraus> open(idOf(shape), AcDb::kForRead);
    AcDbObjectPointer<QZTRDivHerausReact> reactor(open->getReactorId(), AcDb::kForRead);
    ASSERT_EQ(reactor.openStatus(), Acad::eOk);
    EXPECT_EQ(reactor->getDivVerlegt(), AcDbObjectIdArray{idOf(placement)});
    EXPECT_EQ(addNewDivHerausReact(nullptr), false);
}

TEST_F(LinkedShape, ErasingTheShapeErasesItsLabelPlacementsAndTheirLabels)
{
    runCommand(L"ERASE");
    eraseShape();
    for (const AcDbObjectId& id : {label_, placement_, placementLabel_})
        EXPECT_TRUE(isErased(id));
}

TEST_F(LinkedShape, UndoLeavesTheDependantsToTheUndo)
{
    // Differs from the test above in the command alone. Undo restores the dependants itself, so a
    // cascade here would interfere with it.
    runCommand(L"U");
    eraseShape();
    for (const AcDbObjectId& id : {label_, placement_, placementLabel_})
        EXPECT_FALSE(isErased(id));
}

} // namespace
