// The object module's reactor of a drawing is on the drawing's list only once it is whole: one
// whose attach ran short of memory is freed without a trace there, and the drawing's next change
// reaches no freed reactor (the sanitizer build finds one that does).
#include "DrawingFixture.h"
#include "FailingAllocations.h"
#include "KOBAR_DatabaseReact1.h"

#include <new>

namespace {

class DatabaseReactor : public DrawingFixture {};

TEST_F(DatabaseReactor, AnAttachShortOfMemoryLeavesNothingRegistered)
{
    for (long at = 1;; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        bool whole = false;
        FailingAllocations::failFrom(at);
        try {
            const KOBAR_DatabaseReact1 reactor(db_.get());
            FailingAllocations::stop();
            whole = reactor.isAttached();
        } catch (const std::bad_alloc&) {
        }
        FailingAllocations::stop();
        appendLine();
        if (whole)
            break;
    }
}

} // namespace
