#pragma once
// The pick loops of the module's commands: one entity at a time, the host's ERRNO telling a pick
// that hit nothing apart from Escape.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <initializer_list>
#include <optional>

class AcDbEntity;
class AcRxClass;
class KOBAR_ArxService;
struct CommandPrompt;

struct EntityPick {
    // Empty: the user pressed Enter without picking.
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
// The note of a text group that tells that a pick hit nothing, where the module has it.
inline constexpr int kMissedPickNote = 2;
// The same, asking again after the note (the prompt's group, missedNote) that the pick hit
// nothing; never Missed.
EntityPick pickEntityOrRetry(KOBAR_ArxService& service, const CommandPrompt& prompt, int missedNote = kMissedPickNote);
// Asks for one entity of the class until the user picks one, printing the note that nothing was
// hit and (the prompt's group, wrongClassNote) for an entity of another class; null when the user
// ends the pick or picks what cannot be opened.
AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, const CommandPrompt& prompt, AcRxClass* objectClass,
                               int missedNote, int wrongClassNote);
// The same with a note of the caller's own for an entity of another class, printed as it stands.
AcDbObjectId pickEntityOfClass(KOBAR_ArxService& service, const CommandPrompt& prompt, AcRxClass* objectClass,
                               int missedNote, const CString& wrongClassNote);

// Geometry the user drew and may hand to a command that takes geometry. What the drawing keeps
// hidden, such as a position's real outline, is not, even when it is named by its handle.
bool isDrawnGeometry(const AcDbEntity& entity);

// The ids of a selection set; the set is freed.
AcDbObjectIdArray takeSelection(Adesk::IntPtr (&set)[2]);
// The entities of one DXF name that the user selects to change, or the pick-first set when it
// holds any, those on locked layers left out (the user is told); nothing when the selection fails.
std::optional<AcDbObjectIdArray> selectOfType(const wchar_t* dxfName);
// The same for entities of any of the DXF names.
std::optional<AcDbObjectIdArray> selectOfTypes(std::initializer_list<const wchar_t*> dxfNames);
