#include "ap/AcAxDocLock.h"

#include "db/AcDbHostApplicationServices.h"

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

AcAxDocLock::~AcAxDocLock()
{
    if (document_ != nullptr)
        acDocManager->unlockDocument(document_);
    if (restore_ != nullptr && acDocManager->document(restore_->database()) == restore_)
        acDocManager->setCurDocument(restore_);
}
