/*
 * Checks the runtime class system on a small hierarchy: Circle under Shape under AcRxObject, with
 * Protocol as the class of an extension. The fixture registers the three classes and builds the
 * hierarchy before each of its tests, then deletes the descriptors, so every such test starts from
 * a new registration. Two further tests without the fixture cover the service dictionary and the
 * edits of AcArray.
 */
#include "rx/AcArray.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxService.h"

#include <gtest/gtest.h>

namespace {

class Shape : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(Shape);
};
class Circle : public Shape {
public:
    ACRX_DECLARE_MEMBERS(Circle);
};
class Protocol : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(Protocol);
};

} // namespace

// 33 and 125 are the version that getClassVersion gives back; the number after them is the proxy
// flags, 0 for Shape and 1 for Circle.
ACRX_DXF_DEFINE_MEMBERS(Shape, AcRxObject, 33, 125, 0, TSHAPE, L"TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(Circle, Shape, 33, 125, 1, TCIRCLE, L"TEST_APP")
ACRX_NO_CONS_DEFINE_MEMBERS(Protocol, AcRxObject)

class RuntimeClassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shape::rxInit();
        Circle::rxInit();
        Protocol::rxInit();
        acrxBuildClassHierarchy();
    }
    void TearDown() override
    {
        // The derived class goes before its parent, so no descriptor is left pointing to a deleted
        // one.
        deleteAcRxClass(Circle::desc());
        deleteAcRxClass(Shape::desc());
        deleteAcRxClass(Protocol::desc());
    }
};

TEST_F(RuntimeClassTest, RegistrationIsFoundByNameWithItsData)
{
    AcRxClass* c = acrxFindClass(L"Circle");
    ASSERT_EQ(c, Circle::desc());
    EXPECT_STREQ(c->dxfName(), L"TCIRCLE");
    EXPECT_STREQ(c->appName(), L"TEST_APP");
    EXPECT_EQ(c->proxyFlags(), 1);
    EXPECT_EQ(c->myParent(), Shape::desc());
    int dwg = 0, maint = 0;
    c->getClassVersion(dwg, maint);
    EXPECT_EQ(dwg, 33);
    EXPECT_EQ(maint, 125);
    EXPECT_EQ(acrxClassDictionary->at(L"Circle"), c);
    EXPECT_EQ(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY), acrxClassDictionary);
}

TEST_F(RuntimeClassTest, KindTestsFollowTheHierarchy)
{
    AcRxObject* made = Circle::desc()->create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), Circle::desc());
    EXPECT_TRUE(made->isKindOf(Shape::desc()));
    EXPECT_TRUE(made->isKindOf(AcRxObject::desc()));
    EXPECT_NE(Circle::cast(made), nullptr);
    EXPECT_EQ(Protocol::cast(made), nullptr);
    Shape plain;
    // A parent's object is no Circle: the cast follows the object's own class, not what it could
    // be derived into.
    EXPECT_EQ(Circle::cast(&plain), nullptr);
    delete made;
}

TEST_F(RuntimeClassTest, RegisteringTheSameClassTwiceIsHarmless)
{
    AcRxClass* before = Circle::desc();
    Circle::rxInit();
    EXPECT_EQ(Circle::desc(), before);
}

TEST_F(RuntimeClassTest, ADifferentClassUnderARegisteredNameAborts)
{
    // The parent and version differ from the registered Circle. EXPECT_DEATH runs the call in a
    // child process, so the abort leaves this one running.
    EXPECT_DEATH(newAcRxClass(L"Circle", L"AcRxObject", 1, 1, 0, nullptr), "Class mismatch");
}

TEST_F(RuntimeClassTest, ProtocolExtensionsAreInheritedAndRemovable)
{
    Protocol impl;
    Shape::desc()->addX(Protocol::desc(), &impl);
    Circle circle;
    // Circle has no extension of its own here, so the answer comes from its parent Shape.
    EXPECT_EQ(circle.queryX(Protocol::desc()), &impl);
    // A null entry on Circle leaves Shape's alone: delX on Shape still hands back impl.
    Circle::desc()->addX(Protocol::desc(), nullptr);
    EXPECT_EQ(Shape::desc()->delX(Protocol::desc()), &impl);
    EXPECT_EQ(circle.queryX(Protocol::desc()), nullptr);
    Circle::desc()->delX(Protocol::desc());
}

TEST_F(RuntimeClassTest, DeletedClassIsGoneFromTheDictionary)
{
    newAcRxClass(L"Transient", L"AcRxObject", nullptr);
    deleteAcRxClass(acrxFindClass(L"Transient"));
    EXPECT_EQ(acrxFindClass(L"Transient"), nullptr);
}

TEST(ServiceDictionaryTest, ServicesAreFoundAndKindChecked)
{
    AcRxService service;
    acrxServiceDictionary->atPut(L"TESTSERVICE", &service);
    AcRxObject* found = acrxServiceDictionary->at(L"TESTSERVICE");
    // No rxInit is called for AcRxService: a platform class gets its descriptor on first use.
    EXPECT_TRUE(found->isKindOf(AcRxService::desc()));
    EXPECT_EQ(acrxServiceDictionary->remove(L"TESTSERVICE"), &service);
    EXPECT_FALSE(acrxServiceDictionary->has(L"TESTSERVICE"));
}

TEST(AcArrayTest, EditsKeepOrder)
{
    AcArray<int> a{1, 2, 3};
    // {1, 2, 3} becomes {1, 9, 2, 3} by the insertion, then index 3, the value 3, is removed.
    a.insertAt(1, 9).removeAt(3);
    EXPECT_EQ(a, (AcArray<int>{1, 9, 2}));
    // Starts at an index no element has, so the 2 checked below must have been written by find.
    int at = -1;
    EXPECT_TRUE(a.find(2, at));
    EXPECT_EQ(at, 2);
    EXPECT_TRUE(a.remove(9));
    EXPECT_FALSE(a.contains(9));
    EXPECT_EQ(a.growLength(), 8);
}
