/*
 * Keeps the dynamic properties that modules register per runtime class. The one static factory
 * maps a class to its extension, and each extension contains the property manager that holds the
 * properties in the order they were added. installPropertyExtensions hangs the factory on the
 * database class, where modules and the palette find it; removePropertyExtensions unhooks it and
 * drops the map. Pointers to extensions and managers are good only until then.
 */
#include "com/OPMPropertyExtension.h"

#include "db/AcDbDatabase.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(OPMPropertyExtension, AcRxObject, nullptr, nullptr);
ACRX_BUILTIN_DEFINE_MEMBERS(OPMPropertyExtensionFactory, AcRxObject, nullptr, nullptr);

namespace {

// The host owns its managers: their reference count only guards against a module that releases
// more than it was given. A property still held when the host ends belongs to a module that is
// gone, whose code must not be called to release it.
class PropertyManager final : public IPropertyManager {
public:

    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = riid == IID_IUnknown ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references_; }
    // The count does not fall below the host's own 1: GetPropertyManager raises it to 2, one
    // Release brings it to 1, and a further Release leaves it there.
    ULONG Release() override { return references_ > 1 ? --references_ : 1; }

    HRESULT AddProperty(IUnknown* property) override
    {
        if (property == nullptr)
            return E_POINTER;
        IDynamicProperty* dynamic = nullptr;
        // Asking for the interface both proves that the object is a dynamic property and gives one
        // pointer to compare by, whichever interface the caller passed in.
        if (FAILED(property->QueryInterface(IID_IDynamicProperty, reinterpret_cast<void**>(&dynamic))))
            return E_INVALIDARG;
        if (std::find(properties_.begin(), properties_.end(), dynamic) != properties_.end()) {
            // A duplicate gives back the reference that QueryInterface just took, since the list
            // already holds one.
            dynamic->Release();
            return E_INVALIDARG;
        }
        // The reference from QueryInterface is not released here: it becomes the one the list
        // holds until RemoveProperty.
        properties_.push_back(dynamic);
        return S_OK;
    }

    HRESULT RemoveProperty(IUnknown* property) override
    {
        if (property == nullptr)
            return E_POINTER;
        IDynamicProperty* dynamic = nullptr;
        if (FAILED(property->QueryInterface(IID_IDynamicProperty, reinterpret_cast<void**>(&dynamic))))
            return E_INVALIDARG;
        // Gives back the reference of the query just made. The pointer is then only compared, and
        // if it is found, the list's own reference still keeps the property alive.
        dynamic->Release();
        const auto found = std::find(properties_.begin(), properties_.end(), dynamic);
        if (found == properties_.end())
            return E_INVALIDARG;
        properties_.erase(found);
        // This is the list's reference from AddProperty. With one reference each for caller and
        // list, the count goes 2, 3 by the query, 2, and here 1.
        dynamic->Release();
        return S_OK;
    }

    HRESULT GetDynamicPropertyCountEx(LONG* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = static_cast<LONG>(properties_.size());
        return S_OK;
    }

    // Valid indexes run from 0 to count - 1. Removing a property moves the later ones down by one,
    // so an index should not be kept across RemoveProperty.
    HRESULT GetDynamicPropertyByIndexEx(LONG index, IDynamicProperty** property) override
    {
        if (property == nullptr)
            return E_POINTER;
        *property = nullptr;
        if (index < 0 || index >= static_cast<LONG>(properties_.size()))
            return E_INVALIDARG;
        *property = properties_[static_cast<size_t>(index)];
        (*property)->AddRef();
        return S_OK;
    }

private:
    std::vector<IDynamicProperty*> properties_;
    ULONG references_ = 1;
};

class PropertyExtension final : public OPMPropertyExtension {
public:
    IPropertyManager* GetPropertyManager() override
    {
        // The reference for the caller; the manager itself is a member and lives as long as its
        // extension.
        manager_.AddRef();
        return &manager_;
    }

private:
    PropertyManager manager_;
};

class PropertyExtensionFactory final : public OPMPropertyExtensionFactory {
public:
    OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* classObj, LONG) override
    {
        if (classObj == nullptr)
            return nullptr;
        // The subscript inserts an empty entry for a new class, which is filled at once below.
        // Later requests for the class get the same extension.
        std::unique_ptr<PropertyExtension>& extension = extensions_[classObj];
        if (!extension)
            extension = std::make_unique<PropertyExtension>();
        return extension.get();
    }

    OPMPropertyExtension* findOPMObjectProtocol(const AcRxClass* classObj) const override
    {
        // Uses find, not the subscript, so that looking up a class adds no entry to the map.
        const auto found = extensions_.find(classObj);
        return found != extensions_.end() ? found->second.get() : nullptr;
    }

    // A class that a module unregisters takes its properties along.
    void clear() { extensions_.clear(); }

private:
    std::map<const AcRxClass*, std::unique_ptr<PropertyExtension>> extensions_;
};

PropertyExtensionFactory& theFactory()
{
    static PropertyExtensionFactory factory;
    return factory;
}

} // namespace

void installPropertyExtensions()
{
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), &theFactory());
}

void removePropertyExtensions()
{
    // Unhooked first, so that the database class no longer leads to the factory when its
    // extensions are destroyed.
    AcDbDatabase::desc()->delX(OPMPropertyExtensionFactory::desc());
    theFactory().clear();
}
