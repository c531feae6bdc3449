// SETVAR and CUILOAD: system variables and menus of the host.
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/InputParsing.h"
#include "ed/MenuFile.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedApplication.h"
#include "ed/builtin/CommandSupport.h"
#include "ed/builtin/HostCommands.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <variant>

namespace {

// Each get_if gives null unless the variant holds that type, so the first match decides the form.
// The last line takes what remains to be a string, and std::get would throw for any other type; a
// type added to SysVarValue needs its own case before it.
std::wstring valueText(const SysVarValue& value)
{
    if (const int* i = std::get_if<int>(&value))
        return std::to_wstring(*i);
    if (const double* r = std::get_if<double>(&value))
        return formatNumber(*r);
    if (const AcGePoint3d* p = std::get_if<AcGePoint3d>(&value))
        return formatNumber(p->x) + L"," + formatNumber(p->y) + L"," + formatNumber(p->z);
    return L"\"" + std::get<std::wstring>(value) + L"\"";
}

} // namespace

void setvarCommand()
{
    CommandAnswer name = askText(L"\nEnter variable name: ", false);
    if (name.status != RTNORM || name.text.empty())
        return;
    SystemVariables& variables = SystemVariables::instance();
    // From here on the name in the definition is used, not the typed one, for messages as well as
    // for reading and setting.
    const SystemVariables::Definition* definition = variables.find(name.text);
    if (definition == nullptr) {
        Transcript::instance().line(L"Unknown variable name.");
        return;
    }
    const SysVarValue current = variables.value(definition->name);
    // A read-only variable is shown with its value and the command ends without asking for a new
    // one.
    if (definition->readOnly) {
        Transcript::instance().line(std::wstring(definition->name) + L" = " + valueText(current) + L" (read only)");
        return;
    }
    CommandAnswer answer = askText(L"\nEnter new value for " + std::wstring(definition->name) + L" <" +
                                       valueText(current) + L">: ",
                                   definition->type == SysVarType::kString);
    // Enter keeps the present value, which the prompt shows in angle brackets.
    if (answer.status != RTNORM || answer.text.empty())
        return;
    // Stays empty when the text does not parse for the variable's type; the check after the switch
    // turns that into the message.
    std::optional<SysVarValue> value;
    switch (definition->type) {
    case SysVarType::kShort:
    case SysVarType::kLong:
        if (std::optional<int> i = parseInteger(answer.text))
            value = *i;
        break;
    case SysVarType::kReal:
        if (std::optional<double> r = parseReal(answer.text))
            value = *r;
        break;
    case SysVarType::kString:
        // Text needs no parsing, so for a string only setValue can still refuse it.
        value = answer.text;
        break;
    case SysVarType::kPoint2d:
    case SysVarType::kPoint3d:
        if (std::optional<AcGePoint3d> p = parsePoint(answer.text, AcGePoint3d::kOrigin))
            value = *p;
        break;
    }
    // The tests run in this order so that setValue is called only with a parsed value. Text that
    // does not parse and a value that setValue rejects give the same message.
    if (!value || !variables.setValue(definition->name, *value))
        Transcript::instance().line(L"Invalid value for " + std::wstring(definition->name) + L".");
}

void cuiloadCommand()
{
    CommandAnswer file = askFileName(L"\nEnter name of customization file to load: ");
    if (file.status != RTNORM || file.text.empty())
        return;
    std::wstring problem;
    // The group name is read from the file itself, since that name, not the file's, decides below
    // whether the menu is already loaded. The path is converted for reading only; messages show
    // the name as typed.
    const std::optional<std::wstring> group = readMenuGroupName(toLinuxPath(file.text), problem);
    if (!group) {
        const std::wstring refusal = L"Unable to load customization file " + file.text + L": " + problem;
        Transcript::instance().line(refusal);
        // A script stops here: what follows may use the menu.
        noteUnreadFile(refusal);
        CommandRunner::instance().noteFailed();
        return;
    }
    // A group that is already there is reported but not noted as a failure, unlike a file that
    // could not be read, and it is not loaded a second time.
    if (acedIsMenuGroupLoaded(group->c_str())) {
        Transcript::instance().line(L"Customization group " + *group + L" is already loaded.");
        return;
    }
    loadMenuGroup(*group);
    Transcript::instance().line(L"Customization file loaded successfully. Customization Group: " + *group);
}
