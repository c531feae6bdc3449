#pragma once
#include "db/AcDbDwgFiler.h"

#include <string>

// Writes what an object files as text, one typed value a line ("Int16 3", "Point3d 1 2 0",
// "HardPointerId 1F"), for the dump of a drawing. It answers to filerType() as the file filer
// does, so that an object dumps exactly what it saves. It cannot be read from.
class DumpFiler : public AcDbDwgFiler {
public:
    explicit DumpFiler(AcDbDatabase* database, std::string indent = "  ");

    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    const std::string& text() const { return text_; }
    void line(const std::string& text);
    // Names the next value: "  NAME Type value".
    void setLabel(std::string label) { label_ = std::move(label); }

    Acad::ErrorStatus readBool(Adesk::Boolean* value) override;
    Acad::ErrorStatus writeBool(Adesk::Boolean value) override;
    Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
    Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
    Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
    Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
    Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
    Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
    Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
    Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
    Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
    Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
    Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
    Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
    Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
    Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
    Acad::ErrorStatus readDouble(double* value) override;
    Acad::ErrorStatus writeDouble(double value) override;
    Acad::ErrorStatus readString(ACHAR** value) override;
    Acad::ErrorStatus writeString(const ACHAR* value) override;
    using AcDbDwgFiler::readString;
    using AcDbDwgFiler::writeString;
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
    Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
    Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
    Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
    Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
    Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
    Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
    Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
    Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
    Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
    Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
    Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* value) override;
    Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& value) override;
    Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* value) override;
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& value) override;
    Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* value) override;
    Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& value) override;
    Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* value) override;
    Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& value) override;

    // Shortest text that reads back as the same double.
    static std::string number(double value);
    // The handle in this database, "null" for the null id, "foreign" for an id of another.
    std::string idText(const AcDbObjectId& id) const;

private:
    Acad::ErrorStatus cannotRead();
    void typed(const char* type, const std::string& value);

    std::string indent_;
    std::string label_;
    std::string text_;
};
