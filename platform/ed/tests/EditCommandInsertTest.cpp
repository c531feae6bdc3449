/*
 * Runs INSERT by script with a block of the drawing, with a drawing file and with an unknown name,
 * and reads the reference from the model space. For a file, the test builds and saves a second
 * database, which is the working one only meanwhile, because append writes to the working
 * database. The test entity records how it was cloned, and its partner link shows whether objects
 * outside the model space came along. The references found are held open for reading, so they go
 * out of scope before a later script changes them.
 */
#include "EditCommandFixture.h"

#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectIterator.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "win/WindowsPath.h"

#include <filesystem>
#include <numbers>

class EditCommandInsertTest : public EditCommandFixture {
protected:
    // "MARK": a line and an attribute asking for a number.
    static AcDbObjectId defineMarkBlock()
    {
        AcDbObjectPointer<AcDbBlockTable> table(working()->blockTableId(), AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(L"MARK");
        AcDbObjectId blockId;
        // The block joins the table before it gets its entities, so they are appended to a record
        // that is already in the database.
        EXPECT_EQ(table->add(blockId, block), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        block->appendAcDbEntity(line);
        line->close();
        auto* number = new AcDbAttributeDefinition();
        number->setTag(L"NR");
        // The prompt and the text set here come back in INSERT's question as "Number <1>: ".
        number->setPrompt(L"Number");
        number->setTextString(L"1");
        number->setPosition(AcGePoint3d(0, 1, 0));
        block->appendAcDbEntity(number);
        number->close();
        block->close();
        return blockId;
    }
    static AcDbObjectId onlyAttribute(const AcDbBlockReference& reference)
    {
        std::unique_ptr<AcDbObjectIterator> attributes(reference.attributeIterator());
        EXPECT_FALSE(attributes->done());
        // A reference without attributes fails the check above and gives a null id, so the
        // iterator is not read past its end.
        return attributes->done() ? AcDbObjectId::kNull : attributes->objectId();
    }
    AcDbObjectPointer<AcDbBlockReference> onlyReference()
    {
        const AcDbObjectIdArray entities = modelSpace();
        EXPECT_EQ(entities.length(), 1);
        // A null id yields a pointer whose openStatus is not eOk, so callers check that before
        // using it.
        return AcDbObjectPointer<AcDbBlockReference>(entities.isEmpty() ? AcDbObjectId::kNull : entities[0],
                                                     AcDb::kForRead);
    }
};

TEST_F(EditCommandInsertTest, PlacesABlockOfTheDrawingAndAsksForItsAttributes)
{
    const AcDbObjectId blockId = defineMarkBlock();
    // The answers are the name in another case, the point, the X scale, an empty Y scale, the
    // rotation and the attribute's value.
    script({L"INSERT", L"mark", L"5,5", L"2", L"", L"90", L"A7"});

    AcDbObjectPointer<AcDbBlockReference> reference = onlyReference();
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    EXPECT_EQ(reference->blockTableRecord(), blockId);
    expectPoint(reference->position(), AcGePoint3d(5, 5, 0));
    // The empty answer for the Y scale took over the X scale of 2.
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sy, 2.0);
    // The angle is typed in degrees and kept in radians.
    EXPECT_NEAR(reference->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_NE(transcript().find(L"Number <1>: "), std::wstring::npos);
    AcDbObjectPointer<AcDbAttribute> attribute(onlyAttribute(*reference.object()), AcDb::kForRead);
    EXPECT_STREQ(attribute->tagConst(), L"NR");
    EXPECT_STREQ(attribute->textStringConst(), L"A7");
}

// The drag copy of a reference names the reference's attributes, which it must leave alone.
TEST_F(EditCommandInsertTest, MovingAReferenceMovesItsAttributesOnce)
{
    defineMarkBlock();
    // The four empty answers take the defaults for both scales, the rotation and the attribute.
    script({L"INSERT", L"MARK", L"0,0", L"", L"", L"", L""});
    AcGePoint3d before;
    {
        // The block closes the reference and its attribute before MOVE has to change them.
        AcDbObjectPointer<AcDbBlockReference> reference = onlyReference();
        AcDbObjectPointer<AcDbAttribute> attribute(onlyAttribute(*reference.object()), AcDb::kForRead);
        before = attribute->position();
    }
    // The empty line ends the selection, and the two points after it give a move of 10 in x.
    script({L"MOVE", kEverything, L"", L"0,0", L"10,0"});
    AcDbObjectPointer<AcDbBlockReference> reference = onlyReference();
    AcDbObjectPointer<AcDbAttribute> attribute(onlyAttribute(*reference.object()), AcDb::kForRead);
    // An attribute moved with its reference and then once more by itself would end up 20 away, not
    // 10.
    expectPoint(attribute->position(), before + AcGeVector3d(10, 0, 0));
}

TEST_F(EditCommandInsertTest, InsertsADrawingFileAsABlockInTheInsertContext)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kobar-edcmd-insert";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string("Part") + ".kdw");
    {
        AcDbDatabase part;
        work(&part);
        append(new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0)));
        ASSERT_EQ(part.saveAs(pathText(file).c_str()), Acad::eOk);
        // The drawing becomes the working database again before part is destroyed at the end of
        // this block.
        work(drawing_.get());
    }
    // Making and saving the part may have recorded events, and the checks below read the first one
    // as INSERT's.
    EditCommandTestEntity::events().clear();
    // The name is given in lower case and without its extension. INSERT still finds the file, and
    // the block takes the file's own spelling, Part.
    const std::wstring withoutExtension = pathText(folder / "part");
    script({L"INSERT", withoutExtension.c_str(), L"10,0", L"", L"", L""});
    std::filesystem::remove_all(folder);

    AcDbObjectPointer<AcDbBlockReference> reference = onlyReference();
    ASSERT_EQ(reference.openStatus(), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    const ACHAR* name = nullptr;
    block->getName(name);
    EXPECT_STREQ(name, L"Part");
    EXPECT_EQ(entitiesOfBlock(block->objectId()).length(), 1);
    const auto& events = EditCommandTestEntity::events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().what, L"deepClone");
    // The entity has to learn while it is being cloned that this is an insert, and CMDNAMES must
    // still name the command then.
    EXPECT_EQ(events.front().cloneContext, AcDb::kDcInsert);
    EXPECT_EQ(events.front().commandNames, L"INSERT");
}

// What an inserted entity points to outside the model space (here a record of the part's own
// dictionary) comes along into the dictionary of the same name, and stays linked after a save.
TEST_F(EditCommandInsertTest, AnInsertedDrawingBringsWhatItsEntitiesPointToOutsideTheModelSpace)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kobar-edcmd-insert-linked";
    std::filesystem::create_directories(folder);
    {
        AcDbDatabase part;
        work(&part);
        AcDbObjectId recordId;
        {
            AcDbObjectPointer<AcDbDictionary> named(part.namedObjectsDictionaryId(), AcDb::kForWrite);
            auto* parts = new AcDbDictionary();
            AcDbObjectId partsId;
            // The new dictionary enters the database first, so the record put into it gets an id
            // that the entity can point to.
            ASSERT_EQ(named->setAt(L"KOBAR_PARTS", parts, partsId), Acad::eOk);
            auto* record = new AcDbXrecord();
            resbuf* data = acutBuildList(1, L"B500B", 0);
            record->setFromRbChain(*data);
            // The record keeps its own copy of the data, so the list is released here.
            acutRelRb(data);
            ASSERT_EQ(parts->setAt(L"STEEL", record, recordId), Acad::eOk);
            record->close();
            parts->close();
        }
        auto* entity = new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
        // This link is the only tie between the entity in the model space and the record outside
        // it.
        entity->setPartner(recordId);
        append(entity);
        ASSERT_EQ(part.saveAs(pathText(folder / "Part.kdw").c_str()), Acad::eOk);
        work(drawing_.get());
    }
    script({L"INSERT", pathText(folder / "Part").c_str(), L"10,0", L"", L"", L""});
    const std::filesystem::path saved = folder / "Target.kdw";
    ASSERT_EQ(drawing_->saveAs(pathText(saved).c_str()), Acad::eOk);

    // The database starts without default contents because readDwgFile fills it.
    AcDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(pathText(saved).c_str()), Acad::eOk);
    std::filesystem::remove_all(folder);
    // The open drawing shows that the link was translated during the insert, and the reopened one
    // shows that it was also saved.
    for (AcDbDatabase* database : {drawing_.get(), &reopened}) {
        AcDbObjectId partsId;
        AcDbObjectId recordId;
        {
            AcDbObjectPointer<AcDbDictionary> named(database->namedObjectsDictionaryId(), AcDb::kForRead);
            ASSERT_EQ(named->getAt(L"KOBAR_PARTS", partsId), Acad::eOk);
            AcDbObjectPointer<AcDbDictionary> parts(partsId, AcDb::kForRead);
            ASSERT_EQ(parts->getAt(L"STEEL", recordId), Acad::eOk);
        }
        {
            AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
            AcDbObjectId blockId;
            ASSERT_EQ(table->getAt(L"Part", blockId), Acad::eOk);
            const AcDbObjectIdArray entities = entitiesOfBlock(blockId);
            ASSERT_EQ(entities.length(), 1);
            AcDbObjectPointer<EditCommandTestEntity> entity(entities[0], AcDb::kForRead);
            ASSERT_EQ(entity.openStatus(), Acad::eOk);
            // The partner has to be the record in this same database, not the one in the part it
            // was cloned from.
            EXPECT_EQ(entity->partner(), recordId);
        }
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
        ASSERT_EQ(record.openStatus(), Acad::eOk);
        resbuf* data = nullptr;
        // rbChain builds a new list for the caller, who releases it after reading.
        ASSERT_EQ(record->rbChain(&data), Acad::eOk);
        ASSERT_NE(data, nullptr);
        EXPECT_STREQ(data->resval.rstring, L"B500B");
        acutRelRb(data);
    }
}

TEST_F(EditCommandInsertTest, AnUnknownNameIsReportedAndNothingIsAdded)
{
    // No answers follow the name, so INSERT has to give up at the name itself without asking for a
    // point.
    script({L"INSERT", L"NOSUCHBLOCK"});
    EXPECT_NE(transcript().find(L"Cannot find a block or drawing named \"NOSUCHBLOCK\"."), std::wstring::npos);
    EXPECT_TRUE(modelSpace().isEmpty());
}
