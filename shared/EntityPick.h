#pragma once
// The pick loops of the command modules: one entity at a time, the host's ERRNO telling a pick
// that hit nothing apart from Escape or input that ran out.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <optional>
#include <span>

// A prompt with its keywords. The keywords the user reads are the translated ones; the global
// ones (what menus and scripts send with a leading "_") are fixed by the command, so that a
// command sent by a menu works in every language.
struct CommandPrompt {
    CString text;
    // For acedInitGet: "Ohne Mit _Without With"; only the global ones when the translation does
    // not give as many keywords as the command has.
    CString keywordList;
    AcArray<CString> localKeywords;
};

// The prompt from a translated text and its keywords (blank-separated and one by one) with the
// command's global keywords; without global keywords the translated ones are taken as they are.
CommandPrompt composePrompt(const CString& text, const CString& localKeywordText, const AcArray<CString>& localKeywords,
                            std::span<const wchar_t* const> globalKeywords);

struct EntityPick {
    // Empty: the user answered with Enter; Ended: Escape, or input that ran out.
    enum class Result { Picked, Missed, Empty, Keyword, Ended };
    Result result = Result::Ended;
    AcDbObjectId id;
    // World coordinates.
    AcGePoint3d point;
    // The global keyword of a keyword answer.
    CString keyword;
};

// Asks for one entity with the prompt and its keywords.
EntityPick pickEntity(const CommandPrompt& prompt);
// The same, printing the note that the pick hit nothing and asking again; never Missed. Escape
// and input that runs out end it.
EntityPick pickEntityOrRetry(const CommandPrompt& prompt, const CString& missedNote);

// The ids of a selection set; the set is freed.
AcDbObjectIdArray takeSelection(Adesk::IntPtr (&set)[2]);
// The entities of one DXF name that the user selects, or the pick-first set when it holds any;
// nothing when the selection fails.
std::optional<AcDbObjectIdArray> selectOfType(const wchar_t* dxfName);
