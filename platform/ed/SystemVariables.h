#pragma once
#include "ge/AcGePoint3d.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct resbuf;

// A system variable's value: integers (16-bit ones included), reals, texts and points.
using SysVarValue = std::variant<int, double, std::wstring, AcGePoint3d>;

enum class SysVarType { kShort, kLong, kReal, kString, kPoint2d, kPoint3d };

// The host's system variables, one table: each with its type, its default and whether modules may
// set it. Some live elsewhere (CLAYER is the working database's current layer): those are bound
// to a getter and a setter, and the table only keeps their type and flags.
class SystemVariables {
public:
    struct Definition {
        const wchar_t* name;
        SysVarType type;
        SysVarValue defaultValue;
        bool readOnly;
    };
    // Nothing from either function means the owner is not there (no drawing is open): the
    // table's own value holds then.
    struct Binding {
        std::function<std::optional<SysVarValue>()> get;
        // False for a value the owner refuses (a layer that does not exist).
        std::function<std::optional<bool>(const SysVarValue&)> set;
    };

    static SystemVariables& instance();

    const Definition* find(const std::wstring& name) const;
    void bind(const std::wstring& name, Binding binding);

    // The function interface: RTNORM, or RTERROR for an unknown name, a value of the wrong
    // type, a read-only variable or a refused value. A text result is a new string in rstring
    // that the caller frees with acutDelString.
    int getVar(const std::wstring& name, resbuf* result) const;
    int setVar(const std::wstring& name, const resbuf* value);

    // The host's own access: reads and sets read-only variables too; an unknown name throws.
    SysVarValue value(const std::wstring& name) const;
    bool setValue(const std::wstring& name, const SysVarValue& value);
    int intValue(const std::wstring& name) const;
    double realValue(const std::wstring& name) const;
    std::wstring stringValue(const std::wstring& name) const;
    AcGePoint3d pointValue(const std::wstring& name) const;

    // Every stored variable back to its default (a new host session); bindings stay.
    void reset();

private:
    SystemVariables();
    const Definition& definition(const std::wstring& name) const;

    std::map<std::wstring, SysVarValue> values_;
    std::map<std::wstring, Binding> bindings_;
};
