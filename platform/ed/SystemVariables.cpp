#include "ed/SystemVariables.h"

#include "db/resbuf.h"
#include "ed/DrawingVariables.h"
#include "ed/InputParsing.h"
#include "win/TextCase.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace {

using T = SysVarType;

// Defaults of a metric drawing; the ones that live in the drawing are bound to it by the host.
const SystemVariables::Definition kDefinitions[] = {
    {L"ANGBASE", T::kReal, 0.0, false},
    {L"ANGDIR", T::kShort, 0, false},
    {L"AUNITS", T::kShort, 0, false},
    {L"AUPREC", T::kShort, 0, false},
    {L"CECOLOR", T::kString, std::wstring(L"BYLAYER"), false},
    {L"CELTSCALE", T::kReal, 1.0, false},
    {L"CELTYPE", T::kString, std::wstring(L"ByLayer"), false},
    {L"CELWEIGHT", T::kShort, -1, false},
    {L"CLAYER", T::kString, std::wstring(L"0"), false},
    {L"CMDACTIVE", T::kShort, 0, true},
    {L"CMDECHO", T::kShort, 1, false},
    {L"CMDNAMES", T::kString, std::wstring(), true},
    {L"CTAB", T::kString, std::wstring(L"Model"), false},
    {L"CVPORT", T::kShort, 2, false},
    {L"DIMASZ", T::kReal, 2.5, false},
    {L"DIMBLK", T::kString, std::wstring(), false},
    {L"DIMLFAC", T::kReal, 1.0, false},
    {L"DIMLUNIT", T::kShort, 2, false},
    {L"DIMSCALE", T::kReal, 1.0, false},
    {L"DIMSTYLE", T::kString, std::wstring(L"ISO-25"), true},
    {L"DIMTOL", T::kShort, 0, false},
    {L"DWGTITLED", T::kShort, 0, true},
    {L"ERRNO", T::kShort, 0, false},
    {L"INSBASE", T::kPoint3d, AcGePoint3d::kOrigin, false},
    {L"INSUNITS", T::kShort, 4, false},
    {L"LASTPOINT", T::kPoint3d, AcGePoint3d::kOrigin, false},
    {L"LTSCALE", T::kReal, 1.0, false},
    {L"LUNITS", T::kShort, 2, false},
    {L"LUPREC", T::kShort, 4, false},
    {L"MEASUREMENT", T::kShort, 1, false},
    {L"ORTHOMODE", T::kShort, 0, false},
    {L"PICKBOX", T::kShort, 3, false},
    {L"PICKFIRST", T::kShort, 1, false},
    {L"SCREENSIZE", T::kPoint2d, AcGePoint3d(1280.0, 800.0, 0.0), true},
    {L"SNAPANG", T::kReal, 0.0, false},
    {L"SORTENTS", T::kShort, 127, false},
    {L"TEXTSIZE", T::kReal, 2.5, false},
    {L"TEXTSTYLE", T::kString, std::wstring(L"Standard"), false},
    {L"TILEMODE", T::kShort, 1, false},
    {L"UCSFOLLOW", T::kShort, 0, false},
    {L"UCSORG", T::kPoint3d, AcGePoint3d::kOrigin, true},
    {L"UCSXDIR", T::kPoint3d, AcGePoint3d(1.0, 0.0, 0.0), true},
    {L"VIEWCTR", T::kPoint3d, AcGePoint3d::kOrigin, true},
    {L"VIEWSIZE", T::kReal, 10.0, true},
};


// The value a result buffer carries, converted to the variable's type; nothing when it does not fit.
std::optional<SysVarValue> fromResbuf(SysVarType type, const resbuf& rb)
{
    const bool isInteger = rb.restype == RTSHORT || rb.restype == RTLONG;
    const long integer = rb.restype == RTSHORT ? rb.resval.rint : rb.resval.rlong;
    switch (type) {
    case T::kShort:
        if (rb.restype == RTSHORT || (rb.restype == RTLONG && integer >= -32768 && integer <= 32767))
            return SysVarValue(static_cast<int>(integer));
        return std::nullopt;
    case T::kLong:
        if (isInteger)
            return SysVarValue(static_cast<int>(integer));
        return std::nullopt;
    case T::kReal:
        if (rb.restype == RTREAL || rb.restype == RTANG || rb.restype == RTORINT)
            return SysVarValue(rb.resval.rreal);
        if (isInteger)
            return SysVarValue(static_cast<double>(integer));
        return std::nullopt;
    case T::kString:
        if (rb.restype == RTSTR)
            return SysVarValue(std::wstring(rb.resval.rstring ? rb.resval.rstring : L""));
        return std::nullopt;
    case T::kPoint2d:
    case T::kPoint3d:
        if (rb.restype == RTPOINT || rb.restype == RT3DPOINT)
            return SysVarValue(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1],
                                           rb.restype == RT3DPOINT && type == T::kPoint3d ? rb.resval.rpoint[2] : 0.0));
        return std::nullopt;
    }
    return std::nullopt;
}

void toResbuf(SysVarType type, const SysVarValue& value, resbuf& rb)
{
    switch (type) {
    case T::kShort:
        rb.restype = RTSHORT;
        rb.resval.rint = static_cast<short>(std::get<int>(value));
        break;
    case T::kLong:
        rb.restype = RTLONG;
        rb.resval.rlong = std::get<int>(value);
        break;
    case T::kReal:
        rb.restype = RTREAL;
        rb.resval.rreal = std::get<double>(value);
        break;
    case T::kString:
        rb.restype = RTSTR;
        acutNewString(std::get<std::wstring>(value).c_str(), rb.resval.rstring);
        break;
    case T::kPoint2d:
    case T::kPoint3d: {
        const AcGePoint3d& p = std::get<AcGePoint3d>(value);
        rb.restype = type == T::kPoint2d ? RTPOINT : RT3DPOINT;
        rb.resval.rpoint[0] = p.x;
        rb.resval.rpoint[1] = p.y;
        rb.resval.rpoint[2] = type == T::kPoint2d ? 0.0 : p.z;
        break;
    }
    }
}

} // namespace

SystemVariables& SystemVariables::instance()
{
    static SystemVariables variables;
    return variables;
}

SystemVariables::SystemVariables()
{
    reset();
    bindDrawingVariables(*this);
}

void SystemVariables::reset()
{
    values_.clear();
    for (const Definition& d : kDefinitions)
        values_[d.name] = d.defaultValue;
}

const SystemVariables::Definition* SystemVariables::find(const std::wstring& name) const
{
    const std::wstring key = upperCase(name);
    for (const Definition& d : kDefinitions)
        if (key == d.name)
            return &d;
    return nullptr;
}

const SystemVariables::Definition& SystemVariables::definition(const std::wstring& name) const
{
    const Definition* d = find(name);
    if (d == nullptr)
        throw std::invalid_argument("unknown system variable");
    return *d;
}

void SystemVariables::bind(const std::wstring& name, Binding binding) { bindings_[definition(name).name] = std::move(binding); }

int SystemVariables::getVar(const std::wstring& name, resbuf* result) const
{
    const Definition* d = find(name);
    if (d == nullptr || result == nullptr)
        return RTERROR;
    toResbuf(d->type, value(d->name), *result);
    return RTNORM;
}

int SystemVariables::setVar(const std::wstring& name, const resbuf* value)
{
    const Definition* d = find(name);
    if (d == nullptr || value == nullptr || d->readOnly)
        return RTERROR;
    std::optional<SysVarValue> converted = fromResbuf(d->type, *value);
    if (!converted)
        return RTERROR;
    return setValue(d->name, *converted) ? RTNORM : RTERROR;
}

SysVarValue SystemVariables::value(const std::wstring& name) const
{
    const Definition& d = definition(name);
    auto bound = bindings_.find(d.name);
    if (bound != bindings_.end() && bound->second.get)
        if (std::optional<SysVarValue> owned = bound->second.get())
            return std::move(*owned);
    // Copied as its alternative, then moved in: the standard library's copy of a variant leaves
    // it broken when the copy of a text runs out of memory.
    return std::visit([](const auto& stored) { return SysVarValue(stored); }, values_.at(d.name));
}

bool SystemVariables::setValue(const std::wstring& name, const SysVarValue& value)
{
    const Definition& d = definition(name);
    if (value.index() != d.defaultValue.index())
        return false;
    auto bound = bindings_.find(d.name);
    if (bound != bindings_.end() && bound->second.set)
        if (std::optional<bool> taken = bound->second.set(value))
            return *taken;
    values_[d.name] = value;
    return true;
}

int SystemVariables::intValue(const std::wstring& name) const { return std::get<int>(value(name)); }

double SystemVariables::realValue(const std::wstring& name) const { return std::get<double>(value(name)); }

std::wstring SystemVariables::stringValue(const std::wstring& name) const { return std::get<std::wstring>(value(name)); }

AcGePoint3d SystemVariables::pointValue(const std::wstring& name) const { return std::get<AcGePoint3d>(value(name)); }
