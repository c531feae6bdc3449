#include "db/HeaderVariables.h"

#include "db/AcDbDwgFiler.h"
#include "db/BinaryFiler.h"
#include "db/DumpFiler.h"
#include "db/FiledFields.h"
#include "db/FiledValues.h"
#include "rx/AcArray.h"
#include "win/Utf8.h"

#include <cwctype>

namespace {
using Type = HeaderVariables::Type;
using Value = HeaderVariables::Value;

struct Definition {
    const ACHAR* name;
    Type type;
    double defaultValue;
    double min;
    double max;
};

constexpr double kUnbounded = 1e300;
constexpr double kPositive = 1e-300;

// In Variable order. Defaults are those of a metric drawing template.
const Definition kDefinitions[HeaderVariables::kVariableCount] = {
    {L"CLAYER", Type::kId, 0, 0, 0},
    {L"CELTYPE", Type::kId, 0, 0, 0},
    {L"TEXTSTYLE", Type::kId, 0, 0, 0},
    {L"DIMSTYLE", Type::kId, 0, 0, 0},
    {L"CECOLOR", Type::kColor, 0, 0, 0},
    {L"CELWEIGHT", Type::kInt16, -1, -3, 211},
    {L"CELTSCALE", Type::kReal, 1.0, kPositive, kUnbounded},
    {L"LTSCALE", Type::kReal, 1.0, kPositive, kUnbounded},
    {L"DIMSCALE", Type::kReal, 1.0, 0.0, kUnbounded},
    {L"TEXTSIZE", Type::kReal, 2.5, kPositive, kUnbounded},
    {L"INSUNITS", Type::kInt16, 4, 0, 20},
    {L"LUNITS", Type::kInt16, 2, 1, 5},
    {L"LUPREC", Type::kInt16, 4, 0, 8},
    {L"AUNITS", Type::kInt16, 0, 0, 4},
    {L"AUPREC", Type::kInt16, 0, 0, 8},
    {L"TILEMODE", Type::kInt16, 1, 0, 1},
    {L"SORTENTS", Type::kInt16, 127, 0, 127},
    {L"INSBASE", Type::kPoint, 0, 0, 0},
    {L"MEASUREMENT", Type::kInt16, 1, 0, 1},
    {L"ORTHOMODE", Type::kInt16, 0, 0, 1},
    {L"DIMLFAC", Type::kReal, 1.0, -kUnbounded, kUnbounded},
    {L"DIMTOL", Type::kInt16, 0, 0, 1},
    {L"DIMLUNIT", Type::kInt16, 2, 1, 6},
};

// Bytes of a value in the drawing file (ids as 8-byte handles, colours as method, index, RGB).
Adesk::UInt32 fileSize(Type type)
{
    switch (type) {
    case Type::kInt16:
        return 2;
    case Type::kReal:
    case Type::kId:
        return 8;
    case Type::kPoint:
        return 24;
    case Type::kColor:
        return 6;
    }
    return 0;
}

bool isKnownType(Adesk::UInt8 type) { return type >= 1 && type <= 5; }

bool sameNameNoCase(const ACHAR* a, const std::wstring& b)
{
    size_t i = 0;
    for (; a[i] != L'\0' && i < b.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i]))
            return false;
    return a[i] == L'\0' && i == b.size();
}

} // namespace

HeaderVariables::HeaderVariables() : values_(kVariableCount)
{
    for (int i = 0; i < kVariableCount; ++i) {
        const Definition& definition = kDefinitions[i];
        Value& value = values_[static_cast<size_t>(i)];
        if (definition.type == Type::kInt16)
            value.int16 = static_cast<Adesk::Int16>(definition.defaultValue);
        else if (definition.type == Type::kReal)
            value.real = definition.defaultValue;
    }
}

const ACHAR* HeaderVariables::name(Variable variable) { return kDefinitions[variable].name; }

HeaderVariables::Type HeaderVariables::type(Variable variable) { return kDefinitions[variable].type; }

HeaderVariables::Variable HeaderVariables::find(const ACHAR* name)
{
    if (name == nullptr)
        return kVariableCount;
    std::wstring wanted(name);
    for (int i = 0; i < kVariableCount; ++i)
        if (sameNameNoCase(kDefinitions[i].name, wanted))
            return static_cast<Variable>(i);
    return kVariableCount;
}

bool HeaderVariables::isValid(Variable variable, const Value& value)
{
    const Definition& definition = kDefinitions[variable];
    if (variable == kCelweight)
        return isLineWeight(value.int16);
    switch (definition.type) {
    case Type::kInt16:
        return value.int16 >= definition.min && value.int16 <= definition.max;
    case Type::kReal:
        return value.real >= definition.min && value.real <= definition.max;
    case Type::kPoint:
        return value.point.x == value.point.x && value.point.y == value.point.y && value.point.z == value.point.z;
    case Type::kId:
    case Type::kColor:
        return true;
    }
    return false;
}

void HeaderVariables::writeValue(AcDbDwgFiler* filer, Type type, const Value& value)
{
    switch (type) {
    case Type::kInt16:
        filer->writeInt16(value.int16);
        break;
    case Type::kReal:
        filer->writeDouble(value.real);
        break;
    case Type::kPoint:
        filer->writePoint3d(value.point);
        break;
    case Type::kId:
        filer->writeHardPointerId(value.id);
        break;
    case Type::kColor:
        value.color.dwgOutFields(filer);
        break;
    }
}

void HeaderVariables::readValue(AcDbDwgFiler* filer, Type type, Value& value)
{
    switch (type) {
    case Type::kInt16:
        filer->readInt16(&value.int16);
        break;
    case Type::kReal:
        filer->readDouble(&value.real);
        break;
    case Type::kPoint:
        filer->readPoint3d(&value.point);
        break;
    case Type::kId: {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        value.id = id;
        break;
    }
    case Type::kColor:
        value.color.dwgInFields(filer);
        break;
    }
}

void HeaderVariables::writeTo(AcDbDwgFiler* filer) const
{
    filer->writeUInt32(static_cast<Adesk::UInt32>(kVariableCount + unknown_.size()));
    for (int i = 0; i < kVariableCount; ++i) {
        Type t = kDefinitions[i].type;
        filer->writeString(kDefinitions[i].name);
        filer->writeUInt8(static_cast<Adesk::UInt8>(t));
        filer->writeUInt32(fileSize(t));
        writeValue(filer, t, values_[static_cast<size_t>(i)]);
    }
    for (const Unknown& unknown : unknown_) {
        filer->writeString(unknown.name.c_str());
        filer->writeUInt8(unknown.type);
        filer->writeUInt32(static_cast<Adesk::UInt32>(unknown.bytes.size()));
        filer->writeBytes(unknown.bytes.data(), unknown.bytes.size());
    }
}

bool HeaderVariables::readFrom(BinaryFiler* filer, std::wstring& problem)
{
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    unknown_.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        std::wstring name;
        readFiledText(filer, name);
        Adesk::UInt8 typeTag = 0;
        Adesk::UInt32 length = 0;
        filer->readUInt8(&typeTag);
        filer->readUInt32(&length);
        if (filer->filerStatus() != Acad::eOk)
            break;
        if (name.empty()) {
            problem = L"a header variable has no name";
            return false;
        }
        Variable variable = find(name.c_str());
        if (variable != kVariableCount && isKnownType(typeTag) && static_cast<Type>(typeTag) == type(variable)) {
            if (length != fileSize(type(variable))) {
                problem = L"header variable " + name + L" has length " + std::to_wstring(length) + L", expected " +
                          std::to_wstring(fileSize(type(variable)));
                return false;
            }
            Value value;
            readValue(filer, type(variable), value);
            if (filer->filerStatus() == Acad::eOk && !isValid(variable, value)) {
                problem = L"header variable " + name + L" has a value out of its range";
                return false;
            }
            values_[variable] = value;
            continue;
        }
        if (!filer->holds(length)) {
            problem = L"header variable " + name + L" claims " + std::to_wstring(length) + L" bytes, more than the file holds";
            return false;
        }
        Unknown unknown{name, typeTag, std::vector<Adesk::UInt8>(length)};
        filer->readBytes(unknown.bytes.data(), length);
        unknown_.push_back(std::move(unknown));
    }
    if (filer->filerStatus() != Acad::eOk) {
        problem = L"the header section is truncated";
        return false;
    }
    return true;
}

void HeaderVariables::dumpTo(DumpFiler* filer) const
{
    for (int i = 0; i < kVariableCount; ++i) {
        filer->setLabel(toUtf8(kDefinitions[i].name));
        writeValue(filer, kDefinitions[i].type, values_[static_cast<size_t>(i)]);
    }
    for (const Unknown& unknown : unknown_) {
        filer->setLabel(toUtf8(unknown.name));
        filer->writeBytes(unknown.bytes.data(), unknown.bytes.size());
    }
}
