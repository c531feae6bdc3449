/*
 * Turns the values an object files into lines of text, each with a type word and the value. The
 * write methods format their value and hand it to typed(), which puts the indent and a pending
 * label in front and passes the result to line(), the one place where text_ grows. A label serves
 * a single value, so setLabel() has to be called just before the write it names. The read methods
 * all fail through cannotRead() and leave their argument untouched.
 */
#include "db/DumpFiler.h"

#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeScale3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"
#include "win/Utf8.h"

#include <charconv>

DumpFiler::DumpFiler(AcDbDatabase* database, std::string indent) : AcDbDwgFiler(database), indent_(std::move(indent)) {}

void DumpFiler::line(const std::string& text)
{
    text_ += text;
    text_ += '\n';
}

void DumpFiler::typed(const char* type, const std::string& value)
{
    // With the default indent and the label FLAGS, writeInt16(3) gives "  FLAGS Int16 3"; without
    // a label the name and its space drop out and "  Int16 3" remains.
    line(indent_ + (label_.empty() ? "" : label_ + " ") + type + " " + value);
    // The label is used up here; otherwise it would stand before every later value as well.
    label_.clear();
}

// The failure is stored as the filer's status as well as returned. The write methods return that
// status but do not test it, so they add their text whatever it says.
Acad::ErrorStatus DumpFiler::cannotRead()
{
    setFilerStatus(Acad::eNotApplicable);
    return filerStatus();
}

std::string DumpFiler::number(double value)
{
    // Negative zero compares equal to 0.0 and ends here too; to_chars would write it as "-0", and
    // two equal values would dump differently.
    if (value == 0.0)
        return "0";
    char buffer[64];
    // Without a format or precision to_chars picks the shortest text that round-trips, whatever
    // the locale: 0.1 gives "0.1" and 1.0 gives "1". That needs far fewer than 64 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string DumpFiler::idText(const AcDbObjectId& id) const
{
    if (id.isNull())
        return "null";
    // A handle is unique only within its own database, so a foreign id's handle could be mistaken
    // for that of an object here.
    if (id.database() != database())
        return "foreign";
    return toUtf8(id.handle().text());
}

namespace {
// Puts the text in quotes and escapes what would blur its end or break the line: a"b becomes
// "a\"b". A null pointer dumps as "", the same as an empty string.
std::string quoted(const ACHAR* value)
{
    std::string utf8 = toUtf8(value ? value : L"");
    std::string text = "\"";
    // Going byte by byte is sound in UTF-8, since the bytes of a multi-byte character never equal
    // an ASCII quote, backslash or newline.
    for (char c : utf8) {
        if (c == '"' || c == '\\')
            text += '\\';
        // A raw newline would split the value over two lines of the dump, so it becomes a
        // backslash and an n.
        if (c == '\n') {
            text += "\\n";
            continue;
        }
        text += c;
    }
    return text + "\"";
}
} // namespace

Acad::ErrorStatus DumpFiler::writeBool(Adesk::Boolean value)
{
    typed("Bool", value ? "true" : "false");
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeInt8(Adesk::Int8 value)
{
    // to_string takes the value as an integer, so 65 dumps as "65" and not as the letter A.
    typed("Int8", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeUInt8(Adesk::UInt8 value)
{
    typed("UInt8", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeInt16(Adesk::Int16 value)
{
    typed("Int16", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeUInt16(Adesk::UInt16 value)
{
    typed("UInt16", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeInt32(Adesk::Int32 value)
{
    typed("Int32", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeUInt32(Adesk::UInt32 value)
{
    typed("UInt32", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeInt64(Adesk::Int64 value)
{
    typed("Int64", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeUInt64(Adesk::UInt64 value)
{
    typed("UInt64", std::to_string(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeDouble(double value)
{
    typed("Double", number(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeString(const ACHAR* value)
{
    typed("String", quoted(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeBytes(const void* buffer, Adesk::UIntPtr length)
{
    static const char kDigits[] = "0123456789abcdef";
    // The byte count leads: the two bytes 0A FF give "2:0aff". A length of zero gives "0:" and
    // never touches the buffer.
    std::string hex = std::to_string(length) + ":";
    // Unsigned bytes keep the shift below within 0 to 15; a negative signed byte would index
    // outside the digits.
    const auto* bytes = static_cast<const Adesk::UInt8*>(buffer);
    for (Adesk::UIntPtr i = 0; i < length; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0xF];
    }
    typed("Bytes", hex);
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeAcDbHandle(const AcDbHandle& value)
{
    typed("Handle", toUtf8(value.text()));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writePoint2d(const AcGePoint2d& value)
{
    typed("Point2d", number(value.x) + " " + number(value.y));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writePoint3d(const AcGePoint3d& value)
{
    typed("Point3d", number(value.x) + " " + number(value.y) + " " + number(value.z));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeVector2d(const AcGeVector2d& value)
{
    typed("Vector2d", number(value.x) + " " + number(value.y));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeVector3d(const AcGeVector3d& value)
{
    typed("Vector3d", number(value.x) + " " + number(value.y) + " " + number(value.z));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeScale3d(const AcGeScale3d& value)
{
    typed("Scale3d", number(value.sx) + " " + number(value.sy) + " " + number(value.sz));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeHardOwnershipId(const AcDbHardOwnershipId& value)
{
    // The four id writers share idText() and differ in the type word alone, so the dump shows the
    // kind of reference as well as its target.
    typed("HardOwnershipId", idText(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& value)
{
    typed("SoftOwnershipId", idText(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeHardPointerId(const AcDbHardPointerId& value)
{
    typed("HardPointerId", idText(value));
    return filerStatus();
}
Acad::ErrorStatus DumpFiler::writeSoftPointerId(const AcDbSoftPointerId& value)
{
    typed("SoftPointerId", idText(value));
    return filerStatus();
}

Acad::ErrorStatus DumpFiler::readBool(Adesk::Boolean*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readInt8(Adesk::Int8*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readUInt8(Adesk::UInt8*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readInt16(Adesk::Int16*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readUInt16(Adesk::UInt16*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readInt32(Adesk::Int32*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readUInt32(Adesk::UInt32*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readInt64(Adesk::Int64*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readUInt64(Adesk::UInt64*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readDouble(double*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readString(ACHAR**) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readBytes(void*, Adesk::UIntPtr) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readAcDbHandle(AcDbHandle*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readPoint2d(AcGePoint2d*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readPoint3d(AcGePoint3d*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readVector2d(AcGeVector2d*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readVector3d(AcGeVector3d*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readScale3d(AcGeScale3d*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readHardOwnershipId(AcDbHardOwnershipId*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readSoftOwnershipId(AcDbSoftOwnershipId*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readHardPointerId(AcDbHardPointerId*) { return cannotRead(); }
Acad::ErrorStatus DumpFiler::readSoftPointerId(AcDbSoftPointerId*) { return cannotRead(); }
