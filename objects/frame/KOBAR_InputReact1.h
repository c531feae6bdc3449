#pragma once
// The object module's input-context reactor of one drawing's document, given to each drawing when
// it is loaded. It follows no input of its own.
#include "ed/AcEdInputContextReactor.h"

class AcApDocument;
class AcDbDatabase;

class KOBAR_InputReact1 : public AcEdInputContextReactor {
public:
    // Attached to the document's input when one is given.
    explicit KOBAR_InputReact1(AcApDocument* document = nullptr);
    ~KOBAR_InputReact1() override;

    void attach(AcApDocument* document);
    void detach();
    // The document while it is open, else null.
    AcApDocument* subject() const;
    bool isAttached() const { return subject() != nullptr; }

private:
    AcApDocument* document_ = nullptr;
    // Known by its address only: it may be gone with its document.
    const AcDbDatabase* database_ = nullptr;
};
