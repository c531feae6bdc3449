/*
 * Keeps the registry of run-time classes: newAcRxClass enters a descriptor in the class dictionary
 * under its name and links it to its parent, and deleteAcRxClass takes it out again. Questions of
 * ancestry and inherited protocol extensions are answered by walking the parent links, not the
 * parent names. A class registered before its parent therefore counts as a root until
 * acrxBuildClassHierarchy has linked it.
 */
#include "rx/AcRxClass.h"

#include "rx/AcRxDictionary.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {
// A std::wstring must not be built from a null pointer, and callers may pass null for the texts
// they do not have.
std::wstring orEmpty(const ACHAR* text) { return text ? text : L""; }
} // namespace

AcRxClass::AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, AcRxPseudoConstructor constructor, const ACHAR* dxfName,
                     const ACHAR* appName, AppNameChangeFuncPtr appNameChange, int customFlags)
    : name_(orEmpty(name)), parentName_(orEmpty(parentName)), dxfName_(orEmpty(dxfName)),
      appName_(orEmpty(appName)), dwgVersion_(dwgVersion), maintenanceVersion_(maintenanceVersion),
      proxyFlags_(proxyFlags), customFlags_(customFlags), constructor_(constructor), appNameChange_(appNameChange)
{
}

AcRxClass::~AcRxClass() = default;

AcRxClass* AcRxClass::desc()
{
    // The static's initialiser runs once, on the first call, and registers the root first so that
    // the parent lookup finds it.
    static AcRxClass* self = [] {
        AcRxObject::desc();
        AcRxClass* c = newAcRxClass(L"AcRxClass", L"AcRxObject", 0, 0, 0, nullptr, nullptr, L"ObjectDBX Classes");
        return c;
    }();
    return self;
}

void AcRxClass::getClassVersion(int& dwgVersion, int& maintenanceVersion) const
{
    dwgVersion = dwgVersion_;
    maintenanceVersion = maintenanceVersion_;
}

// A class counts as derived from itself. A null argument gives false, since the walk stops before
// comparing a null link.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const
{
    for (const AcRxClass* c = this; c != nullptr; c = c->parent_)
        if (c == other)
            return true;
    return false;
}

// Answers the implementation this one displaces, null if there was none. Nothing is deleted here,
// so the displaced object is the caller's to deal with.
AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* implementation)
{
    AcRxObject*& slot = extensions_[protocolClass];
    AcRxObject* previous = slot;
    slot = implementation;
    return previous;
}

AcRxObject* AcRxClass::getX(const AcRxClass* protocolClass) const
{
    auto it = extensions_.find(protocolClass);
    return it == extensions_.end() ? nullptr : it->second;
}

AcRxObject* AcRxClass::delX(AcRxClass* protocolClass)
{
    auto it = extensions_.find(protocolClass);
    if (it == extensions_.end())
        return nullptr;
    AcRxObject* removed = it->second;
    extensions_.erase(it);
    return removed;
}

// The nearest class wins: an implementation on the class itself hides its parent's, and an entry
// holding null lets the search go on upwards.
AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const
{
    for (const AcRxClass* c = this; c != nullptr; c = c->parent_)
        if (AcRxObject* found = c->getX(protocolClass))
            return found;
    return nullptr;
}

// Application name, constructor, name-change callback and custom flags are left out: a second
// registration that differs only in these is accepted, and the first one's values stay in force.
bool AcRxClass::sameRegistration(const AcRxClass& other) const
{
    return name_ == other.name_ && parentName_ == other.parentName_ && dxfName_ == other.dxfName_ &&
           dwgVersion_ == other.dwgVersion_ && maintenanceVersion_ == other.maintenanceVersion_ &&
           proxyFlags_ == other.proxyFlags_;
}

AcRxClass* acrxFindClass(const ACHAR* className)
{
    return static_cast<AcRxClass*>(acrxClassDictionaryPtr()->at(className));
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor constructor,
                        const ACHAR* dxfName, const ACHAR* appName, AppNameChangeFuncPtr appNameChange,
                        int customFlags)
{
    // Every hierarchy hangs below the root, which must exist before its first child.
    if (std::wcscmp(className, L"AcRxObject") != 0)
        AcRxObject::desc();
    // Built before the lookup so that both sides are compared as stored, with null texts already
    // turned into empty ones.
    auto* created = new AcRxClass(className, parentClassName, dwgVersion, maintenanceVersion, proxyFlags,
                                  constructor, dxfName, appName, appNameChange, customFlags);
    if (AcRxClass* existing = acrxFindClass(className)) {
        // Compared before the new descriptor is deleted; callers get the existing pointer, so
        // pointers to it held elsewhere stay valid.
        bool same = existing->sameRegistration(*created);
        delete created;
        if (!same)
            acrx_abort("Class mismatch");
        return existing;
    }
    // The lookup may find no parent yet; the link then stays null and the stored parent name lets
    // acrxBuildClassHierarchy set it later.
    if (parentClassName != nullptr && *parentClassName != 0)
        created->setParent(acrxFindClass(parentClassName));
    acrxClassDictionaryPtr()->atPut(className, created);
    return created;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, AcRxPseudoConstructor constructor)
{
    return newAcRxClass(className, parentClassName, 0, 0, 0, constructor);
}

void acrxBuildClassHierarchy()
{
    AcRxDictionary* classes = acrxClassDictionaryPtr();
    for (const std::wstring& key : classes->keys()) {
        auto* c = static_cast<AcRxClass*>(classes->at(key.c_str()));
        // Existing links are left alone, and a class with an empty parent name is a root, so
        // running this again is harmless.
        if (c->myParent() == nullptr && *c->parentName() != 0)
            c->setParent(acrxFindClass(c->parentName()));
    }
}

void deleteAcRxClass(AcRxClass* classObj)
{
    if (classObj == nullptr)
        return;
    AcRxDictionary* classes = acrxClassDictionaryPtr();
    // Another descriptor may hold this name; only the entry that is this very object is removed.
    if (classes->at(classObj->name()) == classObj)
        classes->remove(classObj->name());
    // Children keep their registration but lose the link to the removed parent. Letting go of a
    // class takes no memory, so that a module unloads however short of it the host is.
    classes->forEachEntry([&](AcRxObject* entry) {
        auto* c = static_cast<AcRxClass*>(entry);
        if (c->myParent() == classObj)
            c->setParent(nullptr);
    });
    delete classObj;
}

void acrx_abort(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    std::abort();
}
