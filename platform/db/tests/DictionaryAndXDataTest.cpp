/*
 * These tests drive the object dictionary, the xrecord and the xdata of an object against the
 * fixture's database db_. Objects get in by way of a dictionary's setAt or the fixture's addThing,
 * are changed through pointers whose scope ends the open, and are then looked at through ids. The
 * xrecord test also takes its data through a save and a fresh read, where handles rather than ids
 * find the objects again. Result buffer chains built in a test are released there, also where the
 * call that was given them failed.
 */
#include "CoreTestObjects.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "mfc/CString.h"

#include <cwchar>

namespace {
using DictionaryAndXDataTest = CoreFixture;

// Lists the keys in the iterator's order, so a comparison with a vector checks the order of the
// entries as well as their names. The iterator belongs to the caller, hence the delete.
std::vector<std::wstring> keysOf(const AcDbDictionary* dictionary)
{
    std::vector<std::wstring> keys;
    AcDbDictionaryIterator* iterator = dictionary->newIterator();
    for (; !iterator->done(); iterator->next())
        keys.push_back(iterator->name());
    delete iterator;
    return keys;
}

TEST_F(DictionaryAndXDataTest, NamedObjectDictionaryEntries)
{
    AcDbObjectPointer<AcDbDictionary> named(db_->namedObjectsDictionaryId(), AcDb::kForWrite);
    ASSERT_EQ(named.openStatus(), Acad::eOk);
    auto* kobar = new AcDbDictionary();
    AcDbObjectId kobarId;
    ASSERT_EQ(named->setAt(L"QZTR_KOBAR", kobar, kobarId), Acad::eOk);
    // setAt leaves the new dictionary open. It has to be closed here, or the open for write
    // through kobarId further down would be refused.
    kobar->close();
    EXPECT_TRUE(named->has(L"qztr_kobar")) << "keys compare without case";
    AcDbObjectId found;
    EXPECT_EQ(named->getAt(L"Qztr_Kobar", found), Acad::eOk);
    EXPECT_EQ(found, kobarId);

    AcDbObjectPointer<AcDbDictionary> container(kobarId, AcDb::kForWrite);
    // Makes a new object with the given value, files it under the key and returns its id. The
    // object is closed but stays in the container, which remains open for write throughout.
    auto addThingAt = [&](const ACHAR* key, Adesk::Int32 value) {
        auto* thing = new CoreThing();
        thing->setValue(value);
        AcDbObjectId id;
        EXPECT_EQ(container->setAt(key, thing, id), Acad::eOk);
        thing->close();
        return id;
    };
    AcDbObjectId first = addThingAt(L"VISIBLE", 1);
    AcDbObjectId second = addThingAt(L"HERAUSCONTAINER", 2);
    addThingAt(L"MATTECONTAINER", 3);
    EXPECT_EQ(keysOf(container.object()), (std::vector<std::wstring>{L"VISIBLE", L"HERAUSCONTAINER", L"MATTECONTAINER"}));

    // The same key in another case replaces the entry instead of adding one: the count stays 3.
    // The entry keeps its place at the front but takes the new spelling, which the later list
    // shows as "visible" before "MATTECONTAINER".
    AcDbObjectId replacement = addThingAt(L"visible", 4);
    EXPECT_TRUE(first.isErased()) << "the replaced entry is erased";
    EXPECT_EQ(container->numEntries(), 3u);
    {
        // Erases the object through its own pointer, without telling the dictionary. The entry
        // must then be gone from has, from the count (3 to 2) and from the iteration.
        AcDbObjectPointer<CoreThing> thing(second, AcDb::kForWrite);
        thing->erase();
    }
    EXPECT_FALSE(container->has(L"HERAUSCONTAINER"));
    EXPECT_EQ(container->numEntries(), 2u);
    EXPECT_EQ(keysOf(container.object()), (std::vector<std::wstring>{L"visible", L"MATTECONTAINER"}));

    AcDbObjectId removed;
    EXPECT_EQ(container->remove(L"MATTECONTAINER", removed), Acad::eOk);
    EXPECT_FALSE(removed.isErased()) << "remove takes out without erasing";
    EXPECT_EQ(container->remove(L"MATTECONTAINER"), Acad::eKeyNotFound);
    // An object on the stack will do, because the empty key must be refused before the dictionary
    // takes the object over.
    CoreThing loose;
    EXPECT_EQ(container->setAt(L"", &loose, found), Acad::eInvalidKey);
    CString name;
    EXPECT_EQ(container->nameAt(replacement, name), Acad::eOk);
    EXPECT_EQ(std::wstring(name), L"visible");
}

TEST_F(DictionaryAndXDataTest, XrecordChainSurvivesSaveAndKeepsItsIds)
{
    AcDbObjectId target = addThing(42);
    AcDbObjectId recordId;
    {
        AcDbObjectPointer<CoreThing> thing(addThing(1), AcDb::kForWrite);
        ASSERT_EQ(thing->createExtensionDictionary(), Acad::eOk);
        EXPECT_EQ(thing->createExtensionDictionary(), Acad::eAlreadyInDb);
        AcDbObjectPointer<AcDbDictionary> dictionary(thing->extensionDictionary(), AcDb::kForWrite);
        ads_name targetName;
        acdbGetAdsName(targetName, target);
        // The list alternates type codes and values and ends with 0. The arguments are variadic,
        // so each value needs the exact type its code stands for: 2.5 as a double for 40, an
        // ads_name for 330.
        resbuf* chain = acutBuildList(1, L"Text äöü", 40, 2.5, 70, 3, 90, 123456, 330, targetName, 0);
        auto* record = new AcDbXrecord();
        ASSERT_EQ(record->setFromRbChain(*chain), Acad::eOk);
        // The chain is released before the record is filed, so the record must hold its own copy
        // of the values.
        acutRelRb(chain);
        ASSERT_EQ(dictionary->setAt(L"QZTR_Bemlin", record, recordId), Acad::eOk);
        record->close();
    }
    // RTSTR is a result type of the ADS functions, not a group code that an xrecord can file, so
    // the chain is refused.
    resbuf bad{};
    bad.restype = RTSTR;
    AcDbXrecord loose;
    EXPECT_EQ(loose.setFromRbChain(bad), Acad::eInvalidResBuf);

    // Ids belong to one open database; the handle is what stays the same in the file. Both handles
    // are taken as numbers to find the objects again after the reopen.
    Adesk::UInt64 recordHandle = recordId.handle().value();
    Adesk::UInt64 targetHandle = target.handle().value();
    std::unique_ptr<AcDbDatabase> reopened = reopen(db_.get(), "xrecord.kdw");
    AcDbObjectId reopenedRecord;
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedRecord, false, AcDbHandle(recordHandle)), Acad::eOk);
    AcDbObjectPointer<AcDbXrecord> record(reopenedRecord, AcDb::kForRead);
    ASSERT_EQ(record.openStatus(), Acad::eOk);
    resbuf* chain = nullptr;
    ASSERT_EQ(record->rbChain(&chain), Acad::eOk);
    const resbuf* rb = chain;
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->restype, 1);
    EXPECT_STREQ(rb->resval.rstring, L"Text äöü");
    rb = rb->rbnext;
    EXPECT_EQ(rb->restype, 40);
    EXPECT_EQ(rb->resval.rreal, 2.5);
    rb = rb->rbnext;
    // Code 70 holds a 16-bit integer and is read from rint, code 90 a 32-bit one from rlong.
    EXPECT_EQ(rb->resval.rint, 3);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rlong, 123456);
    rb = rb->rbnext;
    EXPECT_EQ(rb->restype, 330);
    AcDbObjectId linked;
    acdbGetObjectId(linked, rb->resval.rlname);
    EXPECT_EQ(linked.handle().value(), targetHandle);
    // The link must lead to the object in the reopened drawing, not back to the one it was saved
    // from.
    EXPECT_EQ(linked.database(), reopened.get());
    EXPECT_EQ(rb->rbnext, nullptr);
    acutRelRb(chain);
}

TEST_F(DictionaryAndXDataTest, XDataPerRegisteredApplication)
{
    ASSERT_EQ(acdbRegApp(L"QZTR_Itext"), RTNORM);
    ASSERT_EQ(acdbRegApp(L"QZTR_Block"), RTNORM);
    AcDbObjectPointer<CoreThing> thing(addThing(1), AcDb::kForWrite);

    resbuf* unregistered = acutBuildList(1001, L"NOT_REGISTERED", 1071, 1, 0);
    EXPECT_EQ(thing->setXData(unregistered), Acad::eInvalidInput);
    acutRelRb(unregistered);
    resbuf* noApplication = acutBuildList(1071, 1, 0);
    EXPECT_EQ(thing->setXData(noApplication), Acad::eInvalidInput);
    acutRelRb(noApplication);

    resbuf* itext = acutBuildList(1001, L"QZTR_Itext", 1071, 50, 1071, 2, 1000, L"1F", 0);
    resbuf* block = acutBuildList(1001, L"QZTR_Block", 1071, 0, 1040, 1.5, 0);
    ASSERT_EQ(thing->setXData(itext), Acad::eOk);
    ASSERT_EQ(thing->setXData(block), Acad::eOk);
    acutRelRb(itext);
    acutRelRb(block);

    // The name matches without case. The three values set before (50, 2 and "1F") give way to the
    // single 100, so the chain read back has just two members.
    resbuf* replaced = acutBuildList(1001, L"qztr_itext", 1071, 100, 0);
    ASSERT_EQ(thing->setXData(replaced), Acad::eOk) << "the whole xdata of the application is replaced";
    acutRelRb(replaced);
    resbuf* mine = thing->xData(L"QZTR_Itext");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->restype, 1001);
    ASSERT_NE(mine->rbnext, nullptr);
    EXPECT_EQ(mine->rbnext->resval.rlong, 100);
    EXPECT_EQ(mine->rbnext->rbnext, nullptr);
    acutRelRb(mine);

    // A chain with the application's name and no values after it removes that application's xdata.
    resbuf* removal = acutBuildList(1001, L"QZTR_Block", 0);
    ASSERT_EQ(thing->setXData(removal), Acad::eOk);
    acutRelRb(removal);
    EXPECT_EQ(thing->xData(L"QZTR_Block"), nullptr);
    resbuf* all = thing->xData();
    ASSERT_NE(all, nullptr);
    // The name comes back as it was registered, although the last setXData spelled it in lower
    // case.
    EXPECT_STREQ(all->resval.rstring, L"QZTR_Itext");
    acutRelRb(all);
}
} // namespace
