#pragma once
#include "ap/AcApDocManager.h"
#include "db/AcDbObjectId.h"

// Locks the document of a database for write while it lives. lockStatus() says whether the lock
// was taken: eNoDatabase when no open document holds the database.
class AcAxDocLock {
public:
    enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };

    explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType lockType = kNormal);
    explicit AcAxDocLock(AcDbDatabase* database, DocLockType lockType = kNormal);
    AcAxDocLock();
    ~AcAxDocLock();
    AcAxDocLock(const AcAxDocLock&) = delete;
    AcAxDocLock& operator=(const AcAxDocLock&) = delete;

    Acad::ErrorStatus lockStatus() const { return status_; }
    AcApDocument* document() const { return document_; }

private:
    void lock(AcDbDatabase* database, DocLockType lockType);

    AcApDocument* document_ = nullptr;
    AcApDocument* restore_ = nullptr;
    Acad::ErrorStatus status_ = Acad::eNoDatabase;
};
