#include "ed/SelectionAnswer.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "ed/EntityFinder.h"
#include "ed/EntityOutline.h"
#include "ed/InputParsing.h"
#include "ed/SelectionSets.h"
#include "ed/SystemVariables.h"
#include "ed/acedUcs.h"
#include "win/TextCase.h"

namespace {

bool is(const std::wstring& word, const wchar_t* name) { return compareNoCase(word, name) == 0; }

std::optional<AcGePoint3d> point(const std::wstring& text)
{
    return parsePoint(text, SystemVariables::instance().pointValue(L"LASTPOINT"));
}

// A point on the entity as it is drawn, for picks that name the entity rather than a point.
AcGePoint3d pointOn(const AcDbObjectId& id)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    AcGePoint2d p;
    if (entity.openStatus() == Acad::eOk && EntityOutline::firstPointOf(entity.object(), p))
        return worldToUcs(AcGePoint3d(p.x, p.y, 0.0));
    return AcGePoint3d::kOrigin;
}

} // namespace

std::optional<PickAnswer> readPick(const std::wstring& answer)
{
    const std::vector<std::wstring> words = splitWords(answer);
    if (words.empty())
        return std::nullopt;
    if (words.size() == 1 && is(words[0], L"last")) {
        const AcDbObjectId id = EntityFinder::last();
        return PickAnswer{id, id.isNull() ? AcGePoint3d::kOrigin : pointOn(id)};
    }
    if (words.size() == 2 && is(words[0], L"handle")) {
        const AcDbObjectId id = EntityFinder::byHandle(words[1]);
        return PickAnswer{id, id.isNull() ? AcGePoint3d::kOrigin : pointOn(id)};
    }
    const bool picked = words.size() == 2 && is(words[0], L"pick");
    if (!picked && words.size() != 1)
        return std::nullopt;
    std::optional<AcGePoint3d> at = point(words.back());
    if (!at)
        return std::nullopt;
    const AcDbObjectIdArray hits = EntityFinder::pickAt(ucsToWorld(*at), EntityFinder::aperture());
    return PickAnswer{hits.isEmpty() ? AcDbObjectId::kNull : hits.first(), *at};
}

std::optional<AcDbObjectIdArray> readSelection(const std::wstring& answer)
{
    const std::vector<std::wstring> words = splitWords(answer);
    if (words.empty())
        return std::nullopt;
    if (words.size() == 1 && is(words[0], L"all"))
        return EntityFinder::allInCurrentSpace();
    if (words.size() == 1 && is(words[0], L"previous"))
        return EntityFinder::selectableInCurrentSpace(SelectionSets::instance().previous());
    if (words.size() == 3 && (is(words[0], L"window") || is(words[0], L"crossing"))) {
        std::optional<AcGePoint3d> first = point(words[1]);
        std::optional<AcGePoint3d> second = point(words[2]);
        if (!first || !second)
            return std::nullopt;
        return EntityFinder::window(ucsToWorld(*first), ucsToWorld(*second), is(words[0], L"crossing"));
    }
    if (words.size() >= 2 && is(words[0], L"handles")) {
        AcDbObjectIdArray ids;
        for (size_t i = 1; i < words.size(); ++i) {
            const AcDbObjectId id = EntityFinder::byHandle(words[i]);
            if (!id.isNull())
                ids.append(id);
        }
        return ids;
    }
    std::optional<PickAnswer> pick = readPick(answer);
    if (!pick)
        return std::nullopt;
    AcDbObjectIdArray ids;
    if (!pick->entity.isNull())
        ids.append(pick->entity);
    return ids;
}

std::wstring lockedLayerNote(int locked)
{
    return std::to_wstring(locked) + (locked == 1 ? L" was" : L" were") + L" on a locked layer.";
}
