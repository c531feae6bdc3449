#include "ed/acutPrint.h"

#include "db/resbuf.h"
#include "ed/Transcript.h"

int acutPrintText(const std::wstring& text)
{
    Transcript::instance().print(text);
    return static_cast<int>(text.size());
}

int acedPrompt(const ACHAR* text)
{
    Transcript::instance().prompt(text ? text : L"");
    return RTNORM;
}

int acedAlert(const ACHAR* text)
{
    Transcript::instance().line(std::wstring(L"[alert] ") + (text ? text : L""));
    return RTNORM;
}
