#include "KOBAR_InputReact1.h"

#include "ap/AcApDocManager.h"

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
    // A closed document took its input, and this reactor's place in it, with it. Asked by the
    // document's database, which takes no memory: the module unloads however short of it the host is.
    if (document_ == nullptr || acDocManager->document(database_) != document_)
        return nullptr;
    return document_;
}

void KOBAR_InputReact1::attach(AcApDocument* document)
{
    detach();
    if (document == nullptr)
        return;
    document_ = document;
    database_ = document->database();
    document_->inputPointManager()->addInputContextReactor(this);
}

void KOBAR_InputReact1::detach()
{
    if (AcApDocument* document = subject())
        document->inputPointManager()->removeInputContextReactor(this);
    document_ = nullptr;
}
