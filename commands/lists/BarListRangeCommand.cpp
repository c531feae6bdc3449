// STEELBARRANGE: the first and last position number of a bar list.
#include "ListCommands.h"
#include "ListPick.h"
#include "ListTexts.h"

#include "QZTRStabListe.h"

#include "NumberText.h"
#include "PickfirstSelection.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/acedInput.h"

#include <optional>

namespace {

// Position numbers stay below this.
constexpr int kNumberLimit = 1000;
// Enter is an answer; zero and negative numbers are not.
constexpr int kPositiveOrEnter = 6;

// What the user answers at a number prompt.
struct NumberAnswer {
    enum class Kind { Number, Keyword, Ended };
    Kind kind = Kind::Ended;
    int number = 0;
};

// The prompt (7, number) with "§1" the default; Enter gives the default. A typed number of the
// limit or above prints the note tooHigh, one (typed or the default) not above the floor prints
// the note that the end must lie above the start; both ask again.
NumberAnswer askNumber(KOBAR_ArxService& service, int promptNumber, const wchar_t* keyword, int defaultNumber,
                       int tooHighNote, std::optional<int> floor = std::nullopt)
{
    CommandPrompt prompt = listPrompt(service, promptNumber, {keyword});
    prompt.text.Replace(L"§1", intToString(defaultNumber));
    for (;;) {
        acedInitGet(kPositiveOrEnter, prompt.keywordList);
        int value = 0;
        const int answer = acedGetInt(prompt.text, &value);
        if (answer == RTKWORD)
            return {NumberAnswer::Kind::Keyword, 0};
        if (answer == RTNONE)
            value = defaultNumber;
        else if (answer != RTNORM)
            return {};
        if (answer == RTNORM && value >= kNumberLimit)
            printListText(service, tooHighNote);
        else if (floor && value <= *floor)
            printListText(service, kEndNotAboveStartNote);
        else
            return {NumberAnswer::Kind::Number, value};
    }
}

void setRange(AcDbObjectId listId, int start, int end)
{
    AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForWrite);
    if (list.openStatus() != Acad::eOk)
        return;
    list->setStartNumber(static_cast<Adesk::UInt16>(start));
    list->setEndNumber(static_cast<Adesk::UInt16>(end));
}

// Asks for the list's range: any keyword at the first prompt makes it list every position.
void editBarListRange(KOBAR_ArxService& service, AcDbObjectId listId)
{
    int startDefault = 0;
    int endDefault = 0;
    {
        AcDbObjectPointer<QZTRStabListe> list(listId, AcDb::kForRead);
        if (list.openStatus() != Acad::eOk)
            return;
        startDefault = list->startNumber() != 0 ? list->startNumber() : 1;
        endDefault = list->endNumber() != 0 ? list->endNumber() : kNumberLimit;
    }
    const NumberAnswer start = askNumber(service, kStartNumberPrompt, L"All", startDefault, kStartTooHighNote);
    if (start.kind == NumberAnswer::Kind::Keyword)
        setRange(listId, 0, 0);
    if (start.kind != NumberAnswer::Kind::Number)
        return;
    const NumberAnswer end =
        askNumber(service, kEndNumberPrompt, L"Cancel", endDefault, kEndTooHighNote, start.number);
    if (end.kind == NumberAnswer::Kind::Number)
        setRange(listId, start.number, end.number);
}

} // namespace

void steelBarRangeCommand(KOBAR_ArxService& service)
{
    AcDbObjectId selected;
    CString className;
    if (getPickfirstEntity(selected, className)) {
        if (className == L"QZTRStabListe")
            editBarListRange(service, selected);
        return;
    }
    const AcDbObjectId listId = pickBarList(service);
    if (!listId.isNull())
        editBarListRange(service, listId);
}
