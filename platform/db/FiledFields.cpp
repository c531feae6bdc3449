#include "db/FiledFields.h"

#include "db/resbuf.h"

#include <algorithm>

namespace {
// Bounds what a damaged count makes a reader reserve; the ids themselves end the loop.
constexpr Adesk::Int32 kReserveLimit = 1 << 16;
} // namespace

Acad::ErrorStatus readFiledVersion(AcDbDwgFiler* filer, Adesk::Int16 classVersion, Adesk::Int16& version)
{
    version = 0;
    filer->readInt16(&version);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (version > classVersion)
        return Acad::eMakeMeProxy;
    if (version < 1)
        return Acad::eDwgObjectImproperlyRead;
    return Acad::eOk;
}

Acad::ErrorStatus readFiledText(AcDbDwgFiler* filer, std::wstring& text)
{
    ACHAR* read = nullptr;
    filer->readString(&read);
    // The filer's copy goes however the text's own copy ends: that may run short of memory.
    struct Release {
        ACHAR*& read;
        ~Release() { acutDelString(read); }
    } release{read};
    text = read != nullptr ? read : L"";
    return filer->filerStatus();
}

void writeOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids)
{
    const bool liveOnly = filer->filerType() == AcDb::kFileFiler;
    const auto filed = [&](const AcDbObjectId& id) { return !liveOnly || !id.isErased(); };
    filer->writeInt32(static_cast<Adesk::Int32>(std::count_if(ids.begin(), ids.end(), filed)));
    for (const AcDbObjectId& id : ids)
        if (filed(id))
            filer->writeHardOwnershipId(id);
}

Acad::ErrorStatus readOwnedIds(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids)
{
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    ids.clear();
    ids.reserve(static_cast<size_t>(std::clamp(count, 0, kReserveLimit)));
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        if (!id.isNull())
            ids.push_back(id);
    }
    return filer->filerStatus();
}
