/*
 * Holds the table that pairs property classes with host classes, and walks it to put the
 * properties into the palette and take them out again. Registration makes one property object per
 * row through the row's creator and adds it to the property manager of the row's host class. The
 * row's instance pointer keeps the module's own reference until unregistration releases it. A row
 * without a creator ends both walks, and one flag tells whether the table is in use.
 */
#include "PropertyMap.h"

#include "DimensionProperties.h"
#include "HkoteProperties.h"
#include "PropertyClasses.h"
#include "ScaleProperties.h"

#include "QZTRHkote.h"

#include "com/OPMPropertyExtension.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDimension.h"
#include "db/AcDbText.h"
#include "rx/AcRxClass.h"

#include <new>

namespace {

bool registered = false;

// Binds an info object and a create function at compile time, so that the result is a plain
// function with the signature the map stores. Info is passed by reference all the way, which
// matters because property classes tell themselves apart by its address.
template <const PropertyClassInfo& Info, HRESULT (*Create)(const PropertyClassInfo&, IUnknown*, REFIID, void**)>
HRESULT creator(IUnknown* outer, REFIID riid, void** object)
{
    return Create(Info, outer, riid, object);
}

// Short names for the rows below: scale<Cdrawingscale> is a function that calls
// createScaleProperty with Cdrawingscale.
template <const PropertyClassInfo& Info> constexpr ComCreator hkote = creator<Info, createHkoteProperty>;
template <const PropertyClassInfo& Info> constexpr ComCreator scale = creator<Info, createScaleProperty>;
template <const PropertyClassInfo& Info> constexpr ComCreator dimension = creator<Info, createDimensionProperty>;

// Functions and not stored pointers: the descriptor is asked for when a row is used, not when the
// static table is set up.
AcRxClass* hkoteClass() { return QZTRHkote::desc(); }
AcRxClass* textClass() { return AcDbText::desc(); }
AcRxClass* dimensionClass() { return AcDbDimension::desc(); }
AcRxClass* blockReferenceClass() { return AcDbBlockReference::desc(); }

// The property manager of the entry's class, with a reference for the caller; null without one.
IPropertyManager* managerOf(const PropertyMapEntry& entry)
{
    auto* factory = OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
    if (factory == nullptr)
        return nullptr;
    // A row's descriptor function wins; the name is looked up only when there is none.
    AcRxClass* classObj = entry.classDescriptor != nullptr ? entry.classDescriptor() : acrxFindClass(entry.name);
    OPMPropertyExtension* extension = factory->CreateOPMObjectProtocol(classObj);
    return extension != nullptr ? extension->GetPropertyManager() : nullptr;
}

// False when the host has no palette for the entry's class or refuses the property; a property
// that memory was too short to make is a shortage, which the module's start meets.
bool registerEntry(PropertyMapEntry& entry)
{
    IPropertyManager* manager = managerOf(entry);
    if (manager == nullptr)
        return false;
    // The creator's reference stays in entry.instance even when the manager then refuses the
    // property, so the rollback finds the object and releases it.
    const HRESULT created = entry.creator(nullptr, IID_IDynamicProperty, reinterpret_cast<void**>(&entry.instance));
    const bool added = SUCCEEDED(created) && SUCCEEDED(manager->AddProperty(entry.instance));
    // Released before the throw below, which would otherwise lose the manager's reference.
    manager->Release();
    if (created == E_OUTOFMEMORY)
        throw std::bad_alloc();
    return added;
}

} // namespace

// Each row owns its own property object, so Cdrawingscale, listed for four host classes, is made
// four times. New rows go before the empty last one, where the walks stop.
PropertyMapEntry formworkPropertyMap[] = {
    {scale<Cdrawingscale>, nullptr, hkoteClass, nullptr},
    {scale<Cdrawingunit>, nullptr, hkoteClass, nullptr},
    {hkote<Chkotecolor>, nullptr, hkoteClass, nullptr},
    {hkote<Chkoteheight>, nullptr, hkoteClass, nullptr},
    {hkote<Chkotetype>, nullptr, hkoteClass, nullptr},
    {hkote<Chkotealign>, nullptr, hkoteClass, nullptr},
    {hkote<Chkotefill>, nullptr, hkoteClass, nullptr},
    {hkote<Chtextcolor>, nullptr, hkoteClass, nullptr},
    {hkote<Chtextstyle>, nullptr, hkoteClass, nullptr},
    {hkote<Chtextheight>, nullptr, hkoteClass, nullptr},
    {hkote<Chtextover>, nullptr, hkoteClass, nullptr},
    {hkote<Chtextunit>, nullptr, hkoteClass, nullptr},
    {hkote<Chshowunit>, nullptr, hkoteClass, nullptr},
    {hkote<Chdimdec>, nullptr, hkoteClass, nullptr},
    {hkote<Chdimzin>, nullptr, hkoteClass, nullptr},
    {hkote<Chsignzero>, nullptr, hkoteClass, nullptr},
    {hkote<Chsignpositiv>, nullptr, hkoteClass, nullptr},
    {hkote<Chbaseheight>, nullptr, hkoteClass, nullptr},
    {scale<Cdrawingscale>, nullptr, textClass, nullptr},
    {scale<Cdrawingunit>, nullptr, textClass, nullptr},
    {scale<Citextheight>, nullptr, textClass, nullptr},
    {scale<Cdrawingscale>, nullptr, dimensionClass, nullptr},
    {scale<Cdrawingunit>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimleex>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimhmod>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimclra>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimatype>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimasz>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimcunit>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimumod>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimdec>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimzbm>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimsup>, nullptr, dimensionClass, nullptr},
    {dimension<Cdimrnd>, nullptr, dimensionClass, nullptr},
    {scale<Cdrawingscale>, nullptr, blockReferenceClass, nullptr},
    {scale<Cdrawingunit>, nullptr, blockReferenceClass, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

bool registerDynamicProperties()
{
    if (registered)
        return true;
    // Set before the first row is tried, because unregisterDynamicProperties returns at once while
    // the flag is false and a rollback would then do nothing. The rollback clears it again, so a
    // later call can retry.
    registered = true;
    // All of them or none: no property of the module's may outlive its code in the host's palette.
    try {
        for (PropertyMapEntry* entry = formworkPropertyMap; entry->creator != nullptr; ++entry) {
            if (!registerEntry(*entry)) {
                unregisterDynamicProperties();
                return false;
            }
        }
    } catch (...) {
        unregisterDynamicProperties();
        throw;
    }
    return true;
}

void unregisterDynamicProperties()
{
    if (!registered)
        return;
    registered = false;
    for (PropertyMapEntry* entry = formworkPropertyMap; entry->creator != nullptr; ++entry) {
        // After a failure part-way, the rows behind the failing one have no object yet and are
        // passed over.
        if (entry->instance == nullptr)
            continue;
        // The manager is looked up again, as registration does not keep it. If there is none any
        // more, the module's reference is still released below.
        IPropertyManager* manager = managerOf(*entry);
        if (manager != nullptr) {
            manager->RemoveProperty(entry->instance);
            manager->Release();
        }
        // The module's reference goes last, so the object is still alive while RemoveProperty uses
        // it. Clearing the pointer keeps a later walk from releasing it twice.
        entry->instance->Release();
        entry->instance = nullptr;
    }
}
