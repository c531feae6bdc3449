/*
 * Stores commands in groups and finds them by global or local name. The stack owns its groups and
 * each group owns its commands, so a pointer handed out by addCommand() or a lookup lasts only
 * until that command or its group is removed. New groups go to the front and lookups scan from the
 * front, which gives them precedence. addCommand() creates a group on first use and removeCmd()
 * drops it with its last command, so no empty group stays behind.
 */
#include "ed/AcEdCommandStack.h"

#include "ed/AcEdCommandIterator.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"
#include "win/TextCase.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject, nullptr, nullptr)

namespace {
bool sameName(const std::wstring& a, const std::wstring& b) { return compareNoCase(a, b) == 0; }
} // namespace

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* groupName, const ACHAR* globalName,
                                               const ACHAR* localName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr function, AcEdUIContext* uiContext, int functionCode,
                                               HINSTANCE resourceHandle, AcEdCommand** command)
{
    const std::wstring global = globalName ? globalName : L"";
    const std::wstring local = localName && *localName ? localName : global;
    const std::wstring group = groupName ? groupName : L"";
    auto invalid = [](const std::wstring& name) { return name.empty() || name.find_first_of(L" \t") != std::wstring::npos; };
    // Everything is checked before a group is created, so a refused call leaves no empty group.
    // Blanks are refused in command names only; a group name may hold them.
    if (invalid(global) || invalid(local) || group.empty() || function == nullptr)
        return Acad::eInvalidInput;
    Group* target = groupNamed(group);
    if (target == nullptr) {
        // Inserting at the front shifts the pointers in the vector, not the Group objects, so
        // Group addresses stay valid.
        groups_.insert(groups_.begin(), std::make_unique<Group>(Group{group, {}}));
        target = groups_.front().get();
    }
    // Only the global name must be unique, and only within its group; local names may repeat.
    for (const auto& existing : target->commands)
        if (sameName(existing->globalName(), global))
            return Acad::eDuplicateKey;
    target->commands.push_back(std::make_unique<AcEdCommand>(group, global, local, commandFlags, function, uiContext,
                                                             functionCode, resourceHandle));
    if (command != nullptr)
        *command = target->commands.back().get();
    return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* name, bool global) const
{
    if (name == nullptr)
        return nullptr;
    // Within one group the earliest registered command wins, which matters for local names, as
    // they can repeat there.
    for (const auto& group : groups_)
        for (const auto& command : group->commands)
            if (sameName(global ? command->globalName() : command->localName(), name))
                return command.get();
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* globalName) const { return lookupCmd(globalName, true); }

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* localName) const { return lookupCmd(localName, false); }

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* groupName, const ACHAR* globalName)
{
    Group* group = groupNamed(groupName ? groupName : L"");
    if (group == nullptr || globalName == nullptr)
        return Acad::eKeyNotFound;
    auto found = std::find_if(group->commands.begin(), group->commands.end(),
                              [&](const auto& command) { return sameName(command->globalName(), globalName); });
    if (found == group->commands.end())
        return Acad::eKeyNotFound;
    group->commands.erase(found);
    // A group that is emptied here and registered again later counts as new and moves to the front
    // of the lookup order.
    if (group->commands.empty())
        return removeGroup(groupName);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName)
{
    // A null group name matches nothing and so ends in eKeyNotFound.
    auto found = std::find_if(groups_.begin(), groups_.end(),
                              [&](const auto& group) { return groupName && sameName(group->name, groupName); });
    if (found == groups_.end())
        return Acad::eKeyNotFound;
    groups_.erase(found);
    return Acad::eOk;
}

AcEdCommandIterator* AcEdCommandStack::iterator() const { return new AcEdCommandIterator(*this); }

AcEdCommandStack::Group* AcEdCommandStack::groupNamed(const std::wstring& name) const
{
    for (const auto& group : groups_)
        if (sameName(group->name, name))
            return group.get();
    return nullptr;
}

AcEdCommandStack* acedRegCmdsPtr()
{
    // The static initializer runs once, so the registry entry and every caller share one stack.
    static AcEdCommandStack* stack = [] {
        auto* created = new AcEdCommandStack();
        acrxSysRegistry()->atPut(L"ACAD_REGISTERED_COMMANDS", created);
        return created;
    }();
    return stack;
}
