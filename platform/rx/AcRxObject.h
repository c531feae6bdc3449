#pragma once
#include "rx/Acad.h"
#include "rx/Adesk.h"

class AcRxClass;

using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);

// Root of every runtime class: the host's class system answers isA/isKindOf/cast by class
// descriptor, and protocol extensions are found through the descriptor's parent chain.
class AcRxObject {
public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
    virtual AcRxClass* isA() const;

    bool isKindOf(const AcRxClass* aClass) const;
    AcRxObject* queryX(const AcRxClass* protocolClass) const;
    AcRxObject* x(const AcRxClass* protocolClass) const { return queryX(protocolClass); }

    virtual AcRxObject* clone() const;
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
    virtual bool isEqualTo(const AcRxObject* other) const { return other == this; }
};

// Runtime class members of a derived class. The descriptor exists once rxInit() ran (module
// classes) or on first use (the platform's own classes).
#define ACRX_DECLARE_MEMBERS(CLASS)                                                                      \
    AcRxClass* isA() const override;                                                                     \
    static AcRxClass* gpDesc;                                                                            \
    static AcRxClass* desc();                                                                            \
    static CLASS* cast(const AcRxObject* inPtr)                                                          \
    {                                                                                                    \
        return (inPtr == nullptr || !inPtr->isKindOf(CLASS::desc())) ? nullptr                           \
                                                                     : const_cast<CLASS*>(               \
                                                                           static_cast<const CLASS*>(inPtr)); \
    }                                                                                                    \
    static void rxInit();                                                                                \
    static void rxInit(AppNameChangeFuncPtr appNameChange)
