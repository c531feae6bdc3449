#pragma once
// What the host's own commands share: asking in their own terms and putting entities into the
// drawing.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <optional>
#include <string>

class AcDbEntity;

// One answer: status as the input functions give it (RTNORM, RTKWORD, RTNONE, RTCAN), with the
// point (user coordinates), the number or the keyword.
struct CommandAnswer {
    int status;
    AcGePoint3d point{};
    double value = 0.0;
    std::wstring text{};
};

CommandAnswer askPoint(const std::wstring& prompt, const AcGePoint3d* base = nullptr,
                       const std::wstring& keywords = {}, int flags = 0);
CommandAnswer askDistance(const std::wstring& prompt, const AcGePoint3d* base, const std::wstring& keywords = {},
                          int flags = 0);
CommandAnswer askAngle(const std::wstring& prompt, const AcGePoint3d* base, int flags = 0);
CommandAnswer askKeyword(const std::wstring& prompt, const std::wstring& keywords, int flags = 0);
CommandAnswer askText(const std::wstring& prompt, bool blanksAllowed);
// A file name, blanks allowed, without the double quotes the user may put around it. One that opens
// a quote and never closes it is refused (Prompter::refuseAnswer) and answers RTCAN.
CommandAnswer askFileName(const std::wstring& prompt);
// The file name in an answer typed at a prompt, refused as askFileName refuses it.
std::optional<std::wstring> typedAnswerFileName(const std::wstring& typed);
// A question answered Yes or No, No on Enter; Escape answers No and cancels the command.
bool askYes(const std::wstring& question);
// Whether a command may write a drawing to the file (an absolute path): when there is no file
// of that name, or when the user says to replace it.
bool mayWriteOverFile(const std::wstring& path);

// Puts the new entity into the current space of the working database with the current layer,
// colour and linetype, and closes it. The id; null when it could not be added (it is deleted).
AcDbObjectId appendToCurrentSpace(AcDbEntity* entity);
// Erases an entity that the command added (its own undo, as LINE's "Undo" option).
void eraseEntity(const AcDbObjectId& id);

// The file name a command writes a drawing under, as drawingFileName (db/DrawingFileName.h) gives it
// for the typed name; none for a DWG or DXF name, under which another CAD program would take our
// drawing for its own: the user is told and the command has failed, its file unwritten
// (win/UnwrittenFiles.h).
std::optional<std::wstring> writableDrawingFileName(const std::wstring& name);

// A number for prompts and messages: four places, as LUPREC gives by default.
std::wstring formatNumber(double value, int decimals = 4);
