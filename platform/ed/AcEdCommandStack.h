#pragma once
#include "ed/AcEdCommand.h"
#include "rx/Acad.h"

#include <memory>
#include <string>
#include <vector>

class AcEdCommandIterator;

// The registered commands, by group, in the system registry under "ACAD_REGISTERED_COMMANDS".
// Names compare without case. A name is looked up in the group registered last first, so that a
// later group's command hides an earlier one of the same name.
class AcEdCommandStack : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEdCommandStack);

    AcEdCommandStack();
    ~AcEdCommandStack() override;

    // eDuplicateKey when the group already has the global name; eInvalidInput for a name that is
    // empty or holds a blank. A missing local name is the global one.
    Acad::ErrorStatus addCommand(const ACHAR* groupName, const ACHAR* globalName, const ACHAR* localName,
                                 Adesk::Int32 commandFlags, AcRxFunctionPtr function,
                                 AcEdUIContext* uiContext = nullptr, int functionCode = -1,
                                 HINSTANCE resourceHandle = nullptr, AcEdCommand** command = nullptr);
    AcEdCommand* lookupGlobalCmd(const ACHAR* globalName) const;
    AcEdCommand* lookupLocalCmd(const ACHAR* localName) const;
    AcEdCommand* lookupCmd(const ACHAR* name, bool global) const;
    Acad::ErrorStatus removeCmd(const ACHAR* groupName, const ACHAR* globalName);
    Acad::ErrorStatus removeGroup(const ACHAR* groupName);
    // A new iterator over every command, group by group; the caller deletes it.
    AcEdCommandIterator* iterator() const;

private:
    friend class AcEdCommandIterator;
    struct Group {
        std::wstring name;
        std::vector<std::unique_ptr<AcEdCommand>> commands;
    };
    Group* groupNamed(const std::wstring& name) const;

    // Most recently registered group first.
    std::vector<std::unique_ptr<Group>> groups_;
};

AcEdCommandStack* acedRegCmdsPtr();
#define acedRegCmds acedRegCmdsPtr()
