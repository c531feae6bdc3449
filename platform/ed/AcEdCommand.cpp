/*
 * Defines the runtime class of a registered command and the constructor that fills it; the class
 * offers getters only, so a command's names, flags and function stay as they were registered.
 */
#include "ed/AcEdCommand.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcEdCommand, AcRxObject, nullptr, nullptr)

AcEdCommand::AcEdCommand(std::wstring groupName, std::wstring globalName, std::wstring localName, Adesk::Int32 flags,
                         AcRxFunctionPtr function, AcEdUIContext* uiContext, int functionCode,
                         HINSTANCE resourceHandle)
    : groupName_(std::move(groupName)), globalName_(std::move(globalName)), localName_(std::move(localName)),
      flags_(flags), function_(function), uiContext_(uiContext), functionCode_(functionCode),
      resourceHandle_(resourceHandle)
{
}
