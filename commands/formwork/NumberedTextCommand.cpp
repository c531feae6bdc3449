// NUMTEXT: copies of a picked text with a running number between a prefix and a suffix, each
// dragged into place, until the user ends a drag; the next number is kept for the next run.
#include "FormworkCommands.h"
#include "FormworkTexts.h"
#include "KOBAR_NumtextJig.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "DrawSpaceRecords.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"
#include "ed/acedInput.h"
#include "rx/AcRxClass.h"

#include <memory>
#include <optional>

namespace {

constexpr int kPickTextPrompt = 26;
constexpr int kNotATextNote = 27;
constexpr int kBasePointPrompt = 28;
constexpr int kNumberPrompt = 30;
constexpr int kPrefixPrompt = 31;
constexpr int kSuffixPrompt = 32;
constexpr const wchar_t* kNextNumber = L"textNumNext";
constexpr const wchar_t* kPrefix = L"textNumPräfix";
constexpr const wchar_t* kSuffix = L"textNumSuffix";

// A text of the host's own class, not one derived from it; null when the user ends.
AcDbObjectId pickHostText(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = commandPrompt(service, kFormworkTextGroup, kPickTextPrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt, kNothingSelectedNote);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return AcDbObjectId::kNull;
        if (entity->isA() == AcDbText::desc())
            return pick.id;
        printFormworkText(service, kNotATextNote);
    }
}

std::optional<AcGePoint3d> askBasePoint(KOBAR_ArxService& service)
{
    acedInitGet(RSG_NONULL, nullptr);
    ads_point point;
    if (acedGetPoint(nullptr, service.getCommandText(kFormworkTextGroup, kBasePointPrompt), point) != RTNORM)
        return std::nullopt;
    return ucsToWcs(AcGePoint3d(point[0], point[1], point[2]));
}

// The number to start with; Enter keeps the stored one.
std::optional<int> askNumber(KOBAR_ArxService& service, int number)
{
    const CString prompt = withArgument(service.getCommandText(kFormworkTextGroup, kNumberPrompt), intToString(number));
    int typed = number;
    const int status = acedGetInt(prompt, &typed);
    if (status == RTNONE)
        return number;
    if (status != RTNORM)
        return std::nullopt;
    return typed;
}

// The prefix or suffix the user answers, stored at once; the host's null input keeps the stored
// one. False when the user ends.
bool askAffix(KOBAR_ArxService& service, int promptNumber, const wchar_t* key)
{
    CString shown = service.getCommandText(kFormworkTextGroup, promptNumber);
    shown.Replace(L"§", service.getStrData(key));
    ACHAR answer[256] = L"";
    const int status = acedGetString(0, shown, answer, 256);
    if (status == RTNORM)
        service.setData(key, CString(answer));
    return status == RTNORM || status == RTNONE;
}

CString numberedText(const CString& prefix, int number, const CString& suffix)
{
    CString text = prefix.IsEmpty() ? CString() : prefix + L" ";
    text += intToString(number);
    if (!suffix.IsEmpty())
        text += L" " + suffix;
    return text;
}

// The source text's "QZTR_Itext" record on the target; false when the source has none.
bool copyItextXData(AcDbEntity* target, const AcDbEntity* source)
{
    resbuf* record = source->xData(kTextXDataApp);
    if (record == nullptr)
        return false;
    target->setXData(record);
    acutRelRb(record);
    return true;
}

// A copy of the source text reading the string, with its "QZTR_Itext" record.
std::unique_ptr<AcDbText> copyOf(const AcDbText& source, const CString& text)
{
    auto copy = std::make_unique<AcDbText>();
    copy->setTextPropertiesFrom(source);
    copy->setPropertiesFrom(&source);
    copy->setTextString(text);
    copyItextXData(copy.get(), &source);
    copy->adjustAlignment();
    return copy;
}

} // namespace

void numberedTextCommand(KOBAR_ArxService& service)
{
    const AcDbObjectId sourceId = pickHostText(service);
    if (sourceId.isNull())
        return;
    const std::optional<AcGePoint3d> base = askBasePoint(service);
    if (!base)
        return;
    std::optional<int> number = askNumber(service, service.getIntData(kNextNumber));
    if (!number || !askAffix(service, kPrefixPrompt, kPrefix) || !askAffix(service, kSuffixPrompt, kSuffix))
        return;
    AcDbObjectPointer<AcDbText> source(sourceId, AcDb::kForRead);
    if (source.openStatus() != Acad::eOk)
        return;
    const AcGeVector3d offset =
        (source->isDefaultAlignment() ? source->position() : source->alignmentPoint()) - *base;
    const CString prefix = service.getStrData(kPrefix);
    const CString suffix = service.getStrData(kSuffix);
    for (;;) {
        std::unique_ptr<AcDbText> text = copyOf(*source, numberedText(prefix, *number, suffix));
        AcDbObjectId id;
        if (!appendToModelSpace(id, text.get(), false))
            break;
        AcDbText* placed = text.release();
        const bool accepted = KOBAR_NumtextJig(service, placed, offset).run();
        if (!accepted)
            placed->erase();
        placed->close();
        if (!accepted)
            break;
        ++*number;
    }
    source.close();
    service.setData(kNextNumber, *number);
    service.saveDwgData();
}
