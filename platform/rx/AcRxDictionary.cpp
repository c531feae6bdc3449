/*
 * Keeps raw object pointers in a sorted map under string keys, and builds the process-wide class,
 * service and registry dictionaries on first use. Asking for the registry also creates the other
 * two, which it holds as entries; either of those can be had without it.
 */
#include "rx/AcRxDictionary.h"

#include "rx/AcRxClass.h"

AcRxDictionary::AcRxDictionary(bool deleteEntriesOnDestruction) : deleteEntries_(deleteEntriesOnDestruction) {}

AcRxDictionary::~AcRxDictionary()
{
    // With deletion on, an object may sit under one key only, since the pointer of every entry is
    // deleted.
    if (deleteEntries_)
        for (auto& entry : entries_)
            delete entry.second;
}

AcRxClass* AcRxDictionary::desc()
{
    static AcRxClass* self = [] {
        // The parent is passed by name below, so its own descriptor is asked for first.
        AcRxObject::desc();
        return newAcRxClass(L"AcRxDictionary", L"AcRxObject", 0, 0, 0, nullptr, nullptr, L"ObjectDBX Classes");
    }();
    return self;
}

AcRxDictionary* AcRxDictionary::cast(const AcRxObject* p)
{
    return dynamic_cast<AcRxDictionary*>(const_cast<AcRxObject*>(p));
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const
{
    if (key == nullptr)
        return nullptr;
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object)
{
    // A new key gets a null slot here, so null comes back for it; a replaced object is not
    // deleted, even with deletion on.
    AcRxObject*& slot = entries_[key];
    AcRxObject* previous = slot;
    slot = object;
    return previous;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key)
{
    auto it = entries_.find(key);
    if (it == entries_.end())
        return nullptr;
    AcRxObject* removed = it->second;
    entries_.erase(it);
    return removed;
}

std::vector<std::wstring> AcRxDictionary::keys() const
{
    std::vector<std::wstring> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_)
        result.push_back(entry.first);
    return result;
}

// The registry and its two dictionaries live for the whole process. The class dictionary is
// created before any class (it cannot be an entry of itself while classes bootstrap).
AcRxDictionary* acrxClassDictionaryPtr()
{
    static auto* classes = new AcRxDictionary(false);
    return classes;
}

AcRxDictionary* acrxServiceDictionaryPtr()
{
    static auto* services = new AcRxDictionary(false);
    return services;
}

AcRxDictionary* acrxSysRegistry()
{
    static AcRxDictionary* registry = [] {
        auto* r = new AcRxDictionary(false);
        r->atPut(ACRX_CLASS_DICTIONARY, acrxClassDictionaryPtr());
        r->atPut(ACRX_SERVICE_DICTIONARY, acrxServiceDictionaryPtr());
        return r;
    }();
    return registry;
}
