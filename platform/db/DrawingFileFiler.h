#pragma once
#include "db/BinaryFiler.h"

// The filer of the drawing file: an id is written as its handle (0 for the null id) and read
// back as the id of that handle in the database being read, made on first sight.
class DrawingFileFiler : public BinaryFiler {
public:
    explicit DrawingFileFiler(AcDbDatabase* database) : BinaryFiler(AcDb::kFileFiler, database) {}

protected:
    void writeId(const AcDbObjectId& id, ReferenceKind kind) override;
    AcDbObjectId readId(ReferenceKind kind) override;
};
