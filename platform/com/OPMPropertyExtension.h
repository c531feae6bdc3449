#pragma once
// The host's side of dynamic properties. The database class carries the protocol extension
// OPMPropertyExtensionFactory; it gives each runtime class a property extension, whose property
// manager holds the dynamic properties that the palette shows for objects of that class (and of
// the classes derived from it).
#include "com/DynamicProperty.h"
#include "rx/AcRxObject.h"

#include <map>
#include <memory>
#include <vector>

class AcRxClass;

// The dynamic properties of one runtime class, in the order they were added. The manager holds a
// reference to each.
class IPropertyManager : public IUnknown {
public:
    // E_INVALIDARG for a property that is added already, E_POINTER for none.
    virtual HRESULT AddProperty(IUnknown* property) = 0;
    // E_INVALIDARG for a property that was not added.
    virtual HRESULT RemoveProperty(IUnknown* property) = 0;
    virtual HRESULT GetDynamicPropertyCountEx(LONG* count) = 0;
    // The property at the index, with a reference for the caller.
    virtual HRESULT GetDynamicPropertyByIndexEx(LONG index, IDynamicProperty** property) = 0;

protected:
    ~IPropertyManager() = default;
};

class OPMPropertyExtension : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(OPMPropertyExtension);

    // With a reference for the caller, who releases it.
    virtual IPropertyManager* GetPropertyManager() = 0;
};

class OPMPropertyExtensionFactory : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(OPMPropertyExtensionFactory);

    // The property extension of the class, made on first request; null for no class.
    virtual OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* classObj, LONG magic = 0) = 0;
    // The class's extension when properties were ever asked for it, else null: the palette's look-up,
    // which makes none.
    virtual OPMPropertyExtension* findOPMObjectProtocol(const AcRxClass* classObj) const = 0;
};

// Puts the factory on the database class, as the host does at its start, and takes it away again
// with every property manager and the references they hold.
void installPropertyExtensions();
void removePropertyExtensions();
