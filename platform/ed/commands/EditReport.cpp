#include "ed/commands/EditReport.h"

#include "ed/Transcript.h"

void reportNotEdited(int count, const std::wstring& pastParticiple)
{
    if (count <= 0)
        return;
    Transcript::instance().line(std::to_wstring(count) + (count == 1 ? L" was" : L" were") + L" not able to be " +
                                pastParticiple + L".");
}
