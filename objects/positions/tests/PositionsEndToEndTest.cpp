// Positions in a host session with the data and object modules loaded, driven by scripts as a user
// drives them.
#include "BarShapeFixtures.h"
#include "ErasedState.h"
#include "HerausContainer.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"

#include "ModelSpace.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "host/HostSession.h"
#include "win/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class PositionsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("KOBAR_BUILD_DIR");
        ASSERT_NE(build, nullptr) << "KOBAR_BUILD_DIR names the build folder";
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        work_ = std::filesystem::path(build) / "tests" / "work" /
                (std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
        HostSession::Options options;
        options.appFolder = std::filesystem::path(build) / "app";
        options.profileFolder = work_ / "profile";
        options.echo = false;
        session_ = std::make_unique<HostSession>(options);
        for (const wchar_t* module : {L"KOBAR_DataDB", L"KOBAR_ObjectsDB"})
            ASSERT_TRUE(session_->loadModule(module)) << toUtf8(session_->error());
    }

    void TearDown() override
    {
        // The drawings hold objects of the module's classes: they close while the module is there.
        acDocManager->closeAll();
        session_.reset();
    }

    bool run(const std::wstring& script) { return session_->queueScriptText(script) && session_->run(); }
    std::wstring error() const { return session_->error(); }
    std::wstring transcript() const { return session_->transcript(); }

    static std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }

    std::filesystem::path work_;
    std::unique_ptr<HostSession> session_;
};

AcDbObjectId appendLine()
{
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), true));
    return id;
}

struct LinkedShape {
    AcDbObjectId shape;
    AcDbObjectId placedBar;
    std::vector<AcDbObjectId> dependants;
};

// A shape with a real outline, a label, a variable-length list, a label per segment and, in its link
// reactor, a placed bar, a label of it and a distribution; lines stand in for the dependants.
LinkedShape appendLinkedShape()
{
    LinkedShape made;
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}, {1000, 500}});
    EXPECT_TRUE(appendToModelSpace(made.shape, shape, false));
    shape->addNewReactor();
    shape->addToContainer();
    shape->setRealPolyId(made.dependants.emplace_back(appendLine()));
    shape->setBezHeraus(made.dependants.emplace_back(appendLine()));
    shape->setDeltaListe(made.dependants.emplace_back(appendLine()));
    for (unsigned int i = 0; i + 1 < shape->numVerts(); ++i)
        shape->addPosLaenge(made.dependants.emplace_back(appendLine()));
    AcDbObjectPointer<QZTRPosHerausReact> reactor(shape->getReactorId(), AcDb::kForWrite);
    shape->close();
    EXPECT_EQ(reactor.openStatus(), Acad::eOk);
    made.placedBar = appendLine();
    reactor->addPosVerlegt(made.placedBar);
    reactor->addBezVerlegt(made.dependants.emplace_back(appendLine()));
    reactor->addPosAus(made.dependants.emplace_back(appendLine()));
    return made;
}

// The user erases the shape with one of its placed bars selected too; the command erases those two,
// the link reactor the rest, and U brings every one of them back.
TEST_F(PositionsEndToEnd, ErasingAShapeErasesItsDependantsAndUBringsThemBack)
{
    const LinkedShape made = appendLinkedShape();
    ASSERT_TRUE(run(L"ERASE\nhandles " + handleOf(made.shape) + L" " + handleOf(made.placedBar) + L"\n\n")) << error();
    EXPECT_TRUE(isErased(made.shape));
    EXPECT_TRUE(isErased(made.placedBar));
    for (AcDbObjectId id : made.dependants)
        EXPECT_TRUE(isErased(id));
    EXPECT_FALSE(isInHerausContainer(made.shape));

    ASSERT_TRUE(run(L"U\n")) << error();
    EXPECT_FALSE(isErased(made.shape));
    EXPECT_FALSE(isErased(made.placedBar));
    for (AcDbObjectId id : made.dependants)
        EXPECT_FALSE(isErased(id));
    EXPECT_TRUE(isInHerausContainer(made.shape));
    AcDbObjectPointer<QZTRPosHerausReact> reactor(
        AcDbObjectPointer<QZTRPosHeraus>(made.shape, AcDb::kForRead)->getReactorId(), AcDb::kForRead);
    ASSERT_EQ(reactor.openStatus(), Acad::eOk);
    EXPECT_EQ(reactor->getPosVerlegtAt(0), made.placedBar);
}

} // namespace
