#include "ap/AcAxDocLock.h"

#include "db/AcDbHostApplicationServices.h"
#include "rx/SwallowedShortage.h"

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType lockType) { lock(objectId.database(), lockType); }

AcAxDocLock::AcAxDocLock(AcDbDatabase* database, DocLockType lockType) { lock(database, lockType); }

AcAxDocLock::AcAxDocLock() { lock(acdbHostApplicationServices()->workingDatabase(), kNormal); }

void AcAxDocLock::lock(AcDbDatabase* database, DocLockType lockType)
{
    AcApDocument* document = acDocManager->document(database);
    if (document == nullptr)
        return;
    if (lockType == kCurDocSwitch && document != acDocManager->curDocument()) {
        restore_ = acDocManager->curDocument();
        acDocManager->setCurDocument(document);
    }
    status_ = acDocManager->lockDocument(document, AcAp::kWrite);
    if (status_ == Acad::eOk)
        document_ = document;
}

// Unlocking and switching back notify the modules, which may run short of memory: the lock goes
// all the same, and the command that held it ends as one that ran short.
AcAxDocLock::~AcAxDocLock()
{
    if (document_ != nullptr)
        noteShortageOf([this] { acDocManager->unlockDocument(document_); });
    if (restore_ != nullptr && acDocManager->document(restore_->database()) == restore_)
        noteShortageOf([this] { acDocManager->setCurDocument(restore_); });
}
