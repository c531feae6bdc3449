#include "KOBAR_InputReact1.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocumentIterator.h"

#include <memory>

KOBAR_InputReact1::KOBAR_InputReact1(AcApDocument* document)
{
    attach(document);
}

KOBAR_InputReact1::~KOBAR_InputReact1()
{
    detach();
}

AcApDocument* KOBAR_InputReact1::subject() const
{
    // A closed document took its input, and this reactor's place in it, with it.
    if (document_ == nullptr)
        return nullptr;
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (documents->document() == document_)
            return document_;
    return nullptr;
}

void KOBAR_InputReact1::attach(AcApDocument* document)
{
    detach();
    if (document == nullptr)
        return;
    document_ = document;
    document_->inputPointManager()->addInputContextReactor(this);
}

void KOBAR_InputReact1::detach()
{
    if (AcApDocument* document = subject())
        document->inputPointManager()->removeInputContextReactor(this);
    document_ = nullptr;
}
