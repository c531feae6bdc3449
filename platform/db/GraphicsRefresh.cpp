#include "db/GraphicsRefresh.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/DatabaseCore.h"
#include "db/ProxyGraphics.h"

#include <algorithm>
#include <optional>
#include <utility>

bool keepsGraphicsOf(const AcDbEntity* entity)
{
    const AcDbDatabase* database = entity->database();
    return database != nullptr && keepsProxyGraphics(entity) &&
           database->core().proxyGraphics().current(entity->objectId().stub());
}

bool refreshGraphics(AcDbEntity* entity)
{
    if (!entity->isWriteEnabled())
        return false;
    AcDbDatabase* database = entity->database();
    // The host's own entities keep no graphics to compare with: they are drawn anew.
    if (database == nullptr || !keepsProxyGraphics(entity)) {
        entity->recordGraphicsModified();
        return true;
    }
    AcDbStub* stub = entity->objectId().stub();
    ProxyGraphicsCache& cache = database->core().proxyGraphics();
    CapturedGraphics drawn = ProxyGraphicsCache::capture(entity);
    const std::optional<GraphicsBytes> kept = cache.kept(stub);
    const bool same = kept && std::ranges::equal(*kept, drawn.bytes);
    if (!same)
        entity->recordGraphicsModified();
    cache.keep(stub, std::move(drawn));
    return !same;
}
