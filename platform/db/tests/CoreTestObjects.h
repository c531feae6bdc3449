#pragma once
// Small object classes of the database-core tests: a plain object with a number, a text and
// references of each kind; an entity that draws one line; a reactor that writes what it hears.
#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbEntity.h"
#include "db/AcDbEntityReactor.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

// What reactors and objects of the tests heard, in order.
std::vector<std::string>& eventLog();

class CoreThing : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(CoreThing);

    // The record version written; a test raises it to make a record newer than the class reads.
    static Adesk::UInt16 writtenVersion;
    static constexpr Adesk::UInt16 kKnownVersion = 1;
    // Extra bytes written after the fields (a record longer than its class reads) or the last
    // field left out (a record shorter than its class reads).
    static int extraBytes;
    static bool dropLastField;
    // Called from dwgInFields with the file filer, as readers of the modules open and append.
    static std::function<void(CoreThing*)> onFileRead;
    // Called from dwgOutFields with the file filer; its answer is the writer's.
    static std::function<Acad::ErrorStatus()> onFileWrite;
    static int liveCount;

    CoreThing();
    ~CoreThing() override;

    Adesk::Int32 value() const;
    void setValue(Adesk::Int32 value);
    AcDbObjectId link() const;
    void setLink(AcDbObjectId id);
    AcDbObjectId hardLink() const;
    void setHardLink(AcDbObjectId id);
    AcDbObjectId owned() const;
    void setOwned(AcDbObjectId id);
    // What subErase answers, and the clone context a subDeepClone saw last.
    Acad::ErrorStatus eraseAnswer = Acad::eOk;
    static int lastCloneContext;
    // As a persistent reactor: the object it is attached to was erased; erases this one's link.
    bool cascadeErase = false;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    void erased(const AcDbObject* object, Adesk::Boolean erasing) override;
    void modified(const AcDbObject* object) override;
    void openedForModify(const AcDbObject* object) override;

protected:
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;

private:
    Adesk::Int32 value_ = 0;
    AcDbObjectId link_;
    AcDbObjectId hardLink_;
    AcDbObjectId owned_;
};

// An entity of a module class (registered by the tests with an application name): a line from
// start to end, with proxy graphics saved for it.
class CoreLine : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CoreLine);

    AcGePoint3d start() const;
    AcGePoint3d end() const;
    void set(const AcGePoint3d& start, const AcGePoint3d& end);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // How often a CoreLine drew itself.
    static int drawCount;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

private:
    AcGePoint3d start_;
    AcGePoint3d end_;
};

// Writes every notification to the event log as "<name>:<event>".
class LoggingReactor : public AcDbEntityReactor {
public:
    explicit LoggingReactor(std::string name) : name_(std::move(name)) {}
    void openedForModify(const AcDbObject*) override;
    void modified(const AcDbObject*) override;
    void erased(const AcDbObject*, Adesk::Boolean erasing) override;
    void modifiedGraphics(const AcDbEntity*) override;
    void modifiedXData(const AcDbObject*) override;

private:
    std::string name_;
};

class LoggingDatabaseReactor : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override;
    void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) override;
    void objectModified(const AcDbDatabase*, const AcDbObject*) override;
    void objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean erased) override;
};

// Registers the test classes once.
void registerCoreTestClasses();

// A new drawing that is the working database while the fixture lives; a folder of its own.
class CoreFixture : public testing::Test {
protected:
    CoreFixture();
    ~CoreFixture() override;

    // A new CoreThing in the named-object dictionary's database (owner: none), closed; its id.
    AcDbObjectId addThing(Adesk::Int32 value, AcDbDatabase* database = nullptr);
    // A new CoreLine in model space, closed; its id.
    AcDbObjectId addLine(const AcGePoint3d& start, const AcGePoint3d& end, AcDbDatabase* database = nullptr);
    Adesk::Int32 valueOf(AcDbObjectId id) const;
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    std::vector<Adesk::UInt8> saveBytes(AcDbDatabase* database, const std::string& name);
    std::unique_ptr<AcDbDatabase> reopen(AcDbDatabase* database, const std::string& name);

    std::unique_ptr<AcDbDatabase> db_;
    std::filesystem::path folder_;
};

std::vector<Adesk::UInt8> readBytes(const std::filesystem::path& path);
