#pragma once
#include "rx/AcRxObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// A string-keyed dictionary of runtime objects, as the host's system registry uses. The
// dictionary owns nothing unless told to delete its entries.
class AcRxDictionary : public AcRxObject {
public:
    explicit AcRxDictionary(bool deleteEntriesOnDestruction = false);
    ~AcRxDictionary() override;

    static AcRxClass* desc();
    AcRxClass* isA() const override { return desc(); }
    static AcRxDictionary* cast(const AcRxObject* p);

    AcRxObject* at(const ACHAR* key) const;
    // Stores the object; answers the one it replaced, if any.
    AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
    // Removes the entry; answers the removed object.
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return entries_.count(key) != 0; }
    int numEntries() const { return static_cast<int>(entries_.size()); }
    std::vector<std::wstring> keys() const;
    // Calls visit(object) for each entry in key order, taking no memory; visit leaves the
    // dictionary as it is.
    template <class Visit> void forEachEntry(const Visit& visit) const
    {
        for (const auto& entry : entries_)
            visit(entry.second);
    }

private:
    bool deleteEntries_;
    // Found by the key as given, so that looking up or removing an entry takes no memory.
    std::map<std::wstring, AcRxObject*, std::less<>> entries_;
};

AcRxDictionary* acrxSysRegistry();
AcRxDictionary* acrxClassDictionaryPtr();
AcRxDictionary* acrxServiceDictionaryPtr();

#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"
#define acrxClassDictionary acrxClassDictionaryPtr()
#define acrxServiceDictionary acrxServiceDictionaryPtr()
