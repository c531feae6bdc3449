#include "ed/builtin/CommandSupport.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/DrawingFileName.h"
#include "db/acdbRToS.h"
#include "ed/CommandRunner.h"
#include "ed/Prompter.h"
#include "ed/TextInput.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "win/TypedFileName.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <filesystem>

namespace {

AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

CommandAnswer withKeyword(int status, CommandAnswer answer)
{
    answer.status = status;
    if (status == RTKWORD) {
        ACHAR keyword[256];
        acedGetInput(keyword, 256);
        answer.text = keyword;
    }
    return answer;
}

} // namespace

CommandAnswer askPoint(const std::wstring& prompt, const AcGePoint3d* base, const std::wstring& keywords, int flags)
{
    acedInitGet(flags, keywords.c_str());
    ads_point basePoint = {0.0, 0.0, 0.0};
    if (base != nullptr) {
        basePoint[0] = base->x;
        basePoint[1] = base->y;
        basePoint[2] = base->z;
    }
    ads_point result = {0.0, 0.0, 0.0};
    const int status = acedGetPoint(base ? basePoint : nullptr, prompt.c_str(), result);
    return withKeyword(status, CommandAnswer{status, pointOf(result)});
}

CommandAnswer askDistance(const std::wstring& prompt, const AcGePoint3d* base, const std::wstring& keywords, int flags)
{
    acedInitGet(flags, keywords.c_str());
    ads_point basePoint = {0.0, 0.0, 0.0};
    if (base != nullptr) {
        basePoint[0] = base->x;
        basePoint[1] = base->y;
        basePoint[2] = base->z;
    }
    double value = 0.0;
    const int status = acedGetDist(base ? basePoint : nullptr, prompt.c_str(), &value);
    CommandAnswer answer{status, AcGePoint3d::kOrigin};
    answer.value = value;
    return withKeyword(status, answer);
}

CommandAnswer askAngle(const std::wstring& prompt, const AcGePoint3d* base, int flags)
{
    acedInitGet(flags, nullptr);
    ads_point basePoint = {0.0, 0.0, 0.0};
    if (base != nullptr) {
        basePoint[0] = base->x;
        basePoint[1] = base->y;
        basePoint[2] = base->z;
    }
    double value = 0.0;
    const int status = acedGetAngle(base ? basePoint : nullptr, prompt.c_str(), &value);
    CommandAnswer answer{status, AcGePoint3d::kOrigin};
    answer.value = value;
    return answer;
}

CommandAnswer askKeyword(const std::wstring& prompt, const std::wstring& keywords, int flags)
{
    acedInitGet(flags, keywords.c_str());
    ACHAR keyword[256];
    const int status = acedGetKword(prompt.c_str(), keyword, 256);
    CommandAnswer answer{status == RTNORM ? RTKWORD : status, AcGePoint3d::kOrigin};
    if (status == RTNORM)
        answer.text = keyword;
    return answer;
}

CommandAnswer askText(const std::wstring& prompt, bool blanksAllowed)
{
    CommandAnswer answer{RTNORM, AcGePoint3d::kOrigin};
    answer.status = askTextAnswer(blanksAllowed, prompt, std::wstring::npos, answer.text);
    return answer;
}

std::optional<std::wstring> typedAnswerFileName(const std::wstring& typed)
{
    std::optional<std::wstring> name = typedFileName(typed);
    if (!name)
        Prompter::instance().refuseAnswer(unclosedQuoteProblem(typed));
    return name;
}

CommandAnswer askFileName(const std::wstring& prompt)
{
    CommandAnswer answer = askText(prompt, true);
    if (answer.status != RTNORM)
        return answer;
    std::optional<std::wstring> name = typedAnswerFileName(answer.text);
    answer.status = name ? RTNORM : RTCAN;
    answer.text = std::move(name).value_or(std::wstring());
    return answer;
}

bool askYes(const std::wstring& question)
{
    const CommandAnswer answer = askKeyword(question + L" [Yes/No] <No>: ", L"Yes No");
    if (answer.status == RTCAN)
        CommandRunner::instance().noteCancelled();
    const bool yes = answer.status == RTKWORD && answer.text == L"Yes";
    if (!yes)
        noteUserDeclined();
    return yes;
}

bool mayWriteOverFile(const std::wstring& path)
{
    // What is no file (a folder, say) the save itself refuses.
    std::error_code error;
    return !std::filesystem::is_regular_file(pathFromText(path), error) ||
           askYes(L"\nA drawing named \"" + path + L"\" already exists. Replace it?");
}

AcDbObjectId appendToCurrentSpace(AcDbEntity* entity)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id;
    if (database != nullptr) {
        entity->setDatabaseDefaults(database);
        AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
        if (space.openStatus() == Acad::eOk && space->appendAcDbEntity(id, entity) == Acad::eOk) {
            entity->close();
            return id;
        }
    }
    delete entity;
    return AcDbObjectId::kNull;
}

void eraseEntity(const AcDbObjectId& id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk)
        entity->erase();
}

std::optional<std::wstring> writableDrawingFileName(const std::wstring& name)
{
    std::wstring fileName = drawingFileName(name);
    if (!isForeignDrawingFileName(fileName))
        return fileName;
    const std::wstring refusal = fileName + L" was not written: it names a DWG or DXF file, and drawings are kept as " +
                                 kDrawingFileExtension + L" files.";
    Transcript::instance().line(refusal);
    noteUnwrittenFile(refusal);
    CommandRunner::instance().noteFailed();
    return std::nullopt;
}

std::wstring formatNumber(double value, int decimals)
{
    ACHAR text[64];
    acdbRToS(value, 2, decimals, text);
    return text;
}
