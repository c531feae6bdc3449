// What the object module hands the host is the host's only once the module holds it whole: a
// registration that ran short of memory leaves the host holding nothing that the module does not
// know of, which it would free behind the host's back, and the next change reaches no freed
// reactor (the sanitizer build finds one that does).
#include "DrawingFixture.h"
#include "FailingAllocations.h"
#include "HostInstallations.h"
#include "KOBAR_DatabaseReact1.h"
#include "SharedEntityReactor.h"

#include "ed/AcEdUIContext.h"
#include "ed/ContextMenus.h"
#include "ed/commands/AcDbMatchProperties.h"
#include "rx/AcRxClass.h"

#include <memory>
#include <new>
#include <string>

namespace {

class HostRegistrations : public DrawingFixture {};

// Runs `attempt` with its allocations failing one at a time, the first first, until one runs
// whole; `check` looks at what each left, told whether it ran whole.
template <class Attempt, class Check> void failEachAllocationInTurn(const Attempt& attempt, const Check& check)
{
    for (long at = 1;; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        bool whole = false;
        FailingAllocations::failFrom(at);
        try {
            attempt();
            whole = true;
        } catch (const std::bad_alloc&) {
        }
        FailingAllocations::stop();
        check(whole);
        if (whole)
            break;
    }
}

class TestMenu : public AcEdUIContext {
public:
    void* getMenuContext(const AcRxClass*, const AcDbObjectIdArray&) override { return nullptr; }
    void onCommand(Adesk::UInt32) override {}
};

TEST_F(HostRegistrations, ADatabaseReactorIsOnTheDrawingsListOnlyOnceItIsWhole)
{
    failEachAllocationInTurn([&] { const KOBAR_DatabaseReact1 reactor(db_.get()); }, [](bool) { appendLine(); });
}

// A reactor shared by many objects is on an object exactly when it knows it, so that it takes
// itself off every one before it goes.
TEST_F(HostRegistrations, ASharedReactorIsOnAnObjectOnlyWhereItKnowsIt)
{
    const auto reactor = std::make_unique<SharedEntityReactor>();
    AcDbObjectPointer<AcDbLine> line(appendLine(), AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    failEachAllocationInTurn(
        [&] { reactor->attachTo(line.object()); },
        [&](bool) { EXPECT_EQ(line->reactors()->contains(reactor.get()), reactor->isAttachedTo(line.object())); });
}

// The host holds a right-click menu or a protocol extension of the module only once the module
// keeps it, to take it back as it unloads.
TEST_F(HostRegistrations, AMenuOrExtensionIsTheHostsOnlyOnceTheModuleKeepsIt)
{
    AcRxClass* const forClass = AcDbLine::desc();
    AcRxClass* const protocol = AcDbMatchProperties::desc();
    failEachAllocationInTurn([&] { installContextMenu(forClass, std::make_unique<TestMenu>(), nullptr); },
                             [&](bool whole) { EXPECT_EQ(ContextMenus::instance().find(forClass) != nullptr, whole); });
    failEachAllocationInTurn([&] { installProtocolExtension(forClass, protocol, std::make_unique<AcRxObject>()); },
                             [&](bool whole) { EXPECT_EQ(forClass->getX(protocol) != nullptr, whole); });
    removeHostInstallations();
    EXPECT_EQ(ContextMenus::instance().find(forClass), nullptr);
    EXPECT_EQ(forClass->getX(protocol), nullptr);
}

} // namespace
