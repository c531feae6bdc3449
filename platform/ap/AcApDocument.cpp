/*
 * Ties a drawing's database to its name, locks and views, and leaves change tracking to
 * DrawingChanges.
 */
#include "ap/AcApDocument.h"

#include "ap/AcApDocManager.h"
#include "ap/DrawingChanges.h"
#include "db/AcDbDatabase.h"
#include "ed/CommandRunner.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcApDocument, AcRxObject, nullptr, nullptr)

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName)
    : database_(std::move(database)), changes_(std::make_unique<DrawingChanges>(database_.get()))
{
    setFileName(std::move(fileName));
}

// Defaulted here, where DrawingChanges is complete: the header only declares it, and unique_ptr
// must delete it.
AcApDocument::~AcApDocument() = default;

bool AcApDocument::isModified() const { return changes_->changed(); }

AcApDocument::View AcApDocument::view(const std::wstring& layout) const
{
    const auto found = views_.find(layout);
    return found != views_.end() ? found->second : View();
}

void AcApDocument::setFileName(std::wstring fileName)
{
    fileName_ = std::move(fileName);
    const size_t slash = fileName_.find_last_of(L"/\\");
    // For /work/Plan.kdw the last slash is at 5, so the title is taken from 6.
    title_ = slash == std::wstring::npos ? fileName_ : fileName_.substr(slash + 1);
}

AcAp::DocLockMode AcApDocument::lockMode(bool) const { return locks_.empty() ? AcAp::kNotLocked : locks_.back(); }

bool AcApDocument::isQuiescent() const
{
    // A document that is not current counts as quiescent, even while a command runs.
    return acDocManager->curDocument() != this || !CommandRunner::instance().isActive();
}
