#include "ListRefresh.h"

#include "db/AcDbEntity.h"
#include "db/GraphicsRefresh.h"

bool ListRefresh::refresh(AcDbEntity& list)
{
    SettingsReads reads;
    bool changed = false;
    {
        const SettingsReadsNoted noted(reads);
        changed = refreshGraphics(&list);
    }
    settingsRead_ = std::move(reads);
    return changed;
}
