#include "db/AcDbIdMapping.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbIdMapping, AcRxObject, ACRX_CONSTRUCTOR(AcDbIdMapping), nullptr)
ACRX_BUILTIN_DEFINE_MEMBERS(AcDbIdMappingIter, AcRxObject, nullptr, nullptr)

Acad::ErrorStatus AcDbIdMapping::destDb(AcDbDatabase*& database) const
{
    database = destDb_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::setDestDb(AcDbDatabase* database)
{
    destDb_ = database;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::origDb(AcDbDatabase*& database) const
{
    database = origDb_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair)
{
    if (pair.key().isNull())
        return Acad::eNullObjectId;
    auto found = index_.find(pair.key());
    if (found != index_.end()) {
        pairs_[found->second] = pair;
        return Acad::eOk;
    }
    index_.emplace(pair.key(), pairs_.size());
    pairs_.push_back(pair);
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& idPair) const
{
    auto found = index_.find(idPair.key());
    if (found == index_.end())
        return false;
    idPair = pairs_[found->second];
    return true;
}

bool AcDbIdMapping::change(const AcDbIdPair& pair)
{
    auto found = index_.find(pair.key());
    if (found == index_.end())
        return false;
    pairs_[found->second] = pair;
    return true;
}

bool AcDbIdMapping::del(AcDbObjectId key)
{
    auto found = index_.find(key);
    if (found == index_.end())
        return false;
    size_t removed = found->second;
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(removed));
    index_.erase(found);
    for (auto& entry : index_)
        if (entry.second > removed)
            --entry.second;
    return true;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const
{
    if (done())
        return false;
    pair = map_.pairAt(position_);
    return true;
}
