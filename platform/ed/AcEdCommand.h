#pragma once
#include "rx/AcRxObject.h"
#include "win/WinTypes.h"

#include <string>

class AcEdUIContext;

using AcRxFunctionPtr = void (*)();

// Command flags. A command without ACRX_CMD_TRANSPARENT is modal: it cannot start while another
// command waits for input.
#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOPAPERSPACE 0x00000040

// One registered command: its names, its group, its flags and the function that runs it.
class AcEdCommand : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommand);

    AcEdCommand() = default;
    AcEdCommand(std::wstring groupName, std::wstring globalName, std::wstring localName, Adesk::Int32 flags,
                AcRxFunctionPtr function, AcEdUIContext* uiContext, int functionCode, HINSTANCE resourceHandle);

    const ACHAR* globalName() const { return globalName_.c_str(); }
    const ACHAR* localName() const { return localName_.c_str(); }
    const ACHAR* groupName() const { return groupName_.c_str(); }
    Adesk::Int32 commandFlags() const { return flags_; }
    AcRxFunctionPtr functionAddr() const { return function_; }
    AcEdUIContext* UIContext() const { return uiContext_; }
    int functionCode() const { return functionCode_; }
    HINSTANCE resourceHandle() const { return resourceHandle_; }

private:
    std::wstring groupName_;
    std::wstring globalName_;
    std::wstring localName_;
    Adesk::Int32 flags_ = ACRX_CMD_MODAL;
    AcRxFunctionPtr function_ = nullptr;
    AcEdUIContext* uiContext_ = nullptr;
    int functionCode_ = -1;
    HINSTANCE resourceHandle_ = nullptr;
};
