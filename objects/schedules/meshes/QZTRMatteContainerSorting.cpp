// How meshes go into the container's list and out of it. Many at once end as they would one after
// the other, but cost one walk of the list: a command that changes half of a drawing's sheets opens
// each listed sheet a few times at most, and one that changes a few opens little more than those.
#include "QZTRMatteContainer.h"

#include "QZTRMatte.h"

#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kNone = -1;
// Given before in the same call: not looked at again.
constexpr int kSeen = -2;

// The neighbours of a list's entries while entries are taken out of it one by one.
class Neighbours {
public:
    explicit Neighbours(int count) : before_(static_cast<size_t>(count)), after_(static_cast<size_t>(count))
    {
        for (int i = 0; i < count; ++i) {
            before_[static_cast<size_t>(i)] = i - 1;
            after_[static_cast<size_t>(i)] = i + 1 < count ? i + 1 : kNone;
        }
    }

    int before(int index) const { return before_[static_cast<size_t>(index)]; }
    int after(int index) const { return after_[static_cast<size_t>(index)]; }

    void takeOut(int index)
    {
        const int before = this->before(index);
        const int after = this->after(index);
        if (before != kNone)
            after_[static_cast<size_t>(before)] = after;
        if (after != kNone)
            before_[static_cast<size_t>(after)] = before;
    }

private:
    std::vector<int> before_;
    std::vector<int> after_;
};

// Where each id stands in the list (kNone when not listed), found in one walk of it.
std::unordered_map<AcDbObjectId, int> placesIn(const AcDbObjectIdArray& listed, const AcDbObjectIdArray& ids)
{
    std::unordered_map<AcDbObjectId, int> places;
    for (const AcDbObjectId& id : ids)
        places.emplace(id, kNone);
    for (int i = 0; i < listed.length(); ++i)
        if (const auto found = places.find(listed[i]); found != places.end() && found->second == kNone)
            found->second = i;
    return places;
}

// True when no equal sheet with the mesh's number stays beside it once it goes.
bool numberGoesWith(const QZTRMatteContainer& container, int index, int before, int after)
{
    const CString fullName = container.getFullNameAt(index);
    const int number = container.getNumberAt(index);
    bool numberGoes = true;
    if (before != kNone)
        numberGoes = container.getFullNameAt(before) != fullName || container.getNumberAt(before) != number;
    if (after != kNone && container.getFullNameAt(after) == fullName)
        numberGoes = numberGoes && container.getNumberAt(after) != number;
    return numberGoes;
}

// The mesh takes the number of an equal sheet beside it, the one after it rather than the one
// before; true when there is none, so that it starts a number of its own.
bool startsNumber(QZTRMatteContainer& container, int index, const CString& fullName, int before, int after)
{
    bool starts = true;
    for (const int neighbour : {before, after}) {
        if (neighbour != kNone && container.getFullNameAt(neighbour) == fullName) {
            container.setNumber(neighbour, index);
            starts = false;
        }
    }
    return starts;
}

} // namespace

bool QZTRMatteContainer::appendMatte(AcDbObjectId meshId)
{
    return appendMatten(AcDbObjectIdArray{meshId});
}

bool QZTRMatteContainer::removeMatte(AcDbObjectId meshId)
{
    return removeMatten(AcDbObjectIdArray{meshId});
}

bool QZTRMatteContainer::appendMatten(const AcDbObjectIdArray& meshIds)
{
    assertWriteEnabled();
    struct Incoming {
        AcDbObjectId id;
        MatteKey key;
    };
    // In the order given. A mesh that is gone (erased in the same command) is not listed.
    std::vector<Incoming> incoming;
    std::unordered_map<AcDbObjectId, int> places = placesIn(meshes_, meshIds);
    for (const AcDbObjectId& meshId : meshIds) {
        int& place = places.at(meshId);
        if (place != kNone)
            continue;
        place = kSeen;
        AcDbObjectPointer<QZTRMatte> mesh(meshId, AcDb::kForRead);
        if (mesh.openStatus() == Acad::eOk)
            incoming.push_back({meshId, matteKeyOf(*mesh)});
    }
    if (incoming.empty())
        return false;

    // One put in goes before the first sheet equal to it: of equal ones, the one given last first.
    std::vector<int> sorted(incoming.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::sort(sorted, [&incoming](int a, int b) {
        const MatteKey& keyA = incoming[static_cast<size_t>(a)].key;
        const MatteKey& keyB = incoming[static_cast<size_t>(b)].key;
        if (sortsBefore(keyA, keyB))
            return true;
        if (sortsBefore(keyB, keyA))
            return false;
        return a > b;
    });

    // The list is sorted: each finds its place by halving what is left of it after the one before,
    // and a listed sheet is opened at most once for its key.
    const int listed = meshes_.length();
    std::vector<std::optional<MatteKey>> listedKeys(static_cast<size_t>(listed));
    const auto placeFrom = [&](int from, const MatteKey& key) {
        int after = listed;
        while (from < after) {
            const int middle = from + (after - from) / 2;
            std::optional<MatteKey>& listedKey = listedKeys[static_cast<size_t>(middle)];
            if (!listedKey)
                listedKey = keyAt(middle);
            if (sortsBefore(*listedKey, key))
                from = middle + 1;
            else
                after = middle;
        }
        return from;
    };
    AcDbObjectIdArray merged(listed + static_cast<int>(incoming.size()));
    std::vector<int> placeOf(incoming.size());
    int next = 0;
    for (const int given : sorted) {
        const Incoming& mesh = incoming[static_cast<size_t>(given)];
        for (const int place = placeFrom(next, mesh.key); next < place; ++next)
            merged.append(meshes_[next]);
        placeOf[static_cast<size_t>(given)] = merged.length();
        merged.append(mesh.id);
    }
    for (; next < listed; ++next)
        merged.append(meshes_[next]);
    meshes_ = merged;
    countMatte_ = static_cast<Adesk::UInt32>(meshes_.length());

    // Each takes its number from the sheets beside it when it came in: the listed ones and those
    // given before it. Taking them out last first shows each one's neighbours of that moment.
    std::vector<std::pair<int, int>> besides(incoming.size());
    Neighbours neighbours(meshes_.length());
    for (size_t given = incoming.size(); given-- > 0;) {
        besides[given] = {neighbours.before(placeOf[given]), neighbours.after(placeOf[given])};
        neighbours.takeOut(placeOf[given]);
    }
    bool newNumber = false;
    for (size_t given = 0; given < incoming.size(); ++given)
        newNumber = startsNumber(*this, placeOf[given], incoming[given].key.fullName(), besides[given].first,
                                 besides[given].second) ||
                    newNumber;
    return newNumber;
}

bool QZTRMatteContainer::removeMatten(const AcDbObjectIdArray& meshIds)
{
    assertWriteEnabled();
    std::unordered_map<AcDbObjectId, int> places = placesIn(meshes_, meshIds);
    Neighbours neighbours(meshes_.length());
    std::vector<bool> taken(static_cast<size_t>(meshes_.length()), false);
    bool numberGoes = false;
    for (const AcDbObjectId& meshId : meshIds) {
        int& place = places.at(meshId);
        if (place < 0)
            continue;
        numberGoes = numberGoesWith(*this, place, neighbours.before(place), neighbours.after(place)) || numberGoes;
        neighbours.takeOut(place);
        taken[static_cast<size_t>(place)] = true;
        place = kSeen;
    }
    AcDbObjectIdArray kept;
    for (int i = 0; i < meshes_.length(); ++i)
        if (!taken[static_cast<size_t>(i)])
            kept.append(meshes_[i]);
    meshes_ = kept;
    countMatte_ = static_cast<Adesk::UInt32>(meshes_.length());
    return numberGoes;
}
