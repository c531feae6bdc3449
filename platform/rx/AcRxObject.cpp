/*
 * Kind tests, protocol lookup and cloning all go through the descriptor that the virtual isA()
 * returns; where that is null they answer false or null.
 */
#include "rx/AcRxObject.h"

#include "rx/AcRxClass.h"

AcRxClass* AcRxObject::desc()
{
    static AcRxClass* root = newAcRxClass(L"AcRxObject", L"", 0, 0, 0, nullptr, nullptr, L"ObjectDBX Classes");
    return root;
}

AcRxClass* AcRxObject::isA() const { return desc(); }

bool AcRxObject::isKindOf(const AcRxClass* aClass) const
{
    const AcRxClass* mine = isA();
    return mine != nullptr && mine->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const
{
    const AcRxClass* mine = isA();
    return mine ? mine->queryX(protocolClass) : nullptr;
}

AcRxObject* AcRxObject::clone() const
{
    const AcRxClass* mine = isA();
    AcRxObject* copy = mine ? mine->create() : nullptr;
    // The root's own copyFrom answers eNotApplicable, so clone gives null, with the fresh copy
    // deleted, unless the class overrides copyFrom.
    if (copy != nullptr && copy->copyFrom(this) != Acad::eOk) {
        delete copy;
        return nullptr;
    }
    return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }
