// The module's registration and properties called as the host's palette calls them: the
// registration made once and taken back whole when the host refuses a property, and the
// answers every property shares.
#include "PaletteSessionTest.h"

#include "FormworkPMModule.h"
#include "PropertyClasses.h"
#include "PropertyMap.h"

#include "FailingAllocations.h"
#include "ModuleService.h"
#include "QZTRHkote.h"

#include "com/OPMPropertyExtension.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "rx/AcRxClass.h"

#include <new>
#include <set>
#include <string>

namespace {

// Fixture for tests that run the module's code without a palette. Each test calls
// startModuleCode() itself, and TearDown clears up even after a test that stopped at a failed
// ASSERT, so no registration reaches the next test.
class PropertyRegistrationTest : public PaletteSessionTest {
protected:
    void startModuleCode()
    {
        startWithoutPalette();
        CKOBAR_FormworkPMModule::service().lookUp();
    }
    void TearDown() override
    {
        // The properties go first, while the service and the session are still there. A test may
        // have unregistered already, so this call must also work with nothing registered.
        unregisterDynamicProperties();
        CKOBAR_FormworkPMModule::service().forget();
        PaletteSessionTest::TearDown();
    }
};

// Asked of the class AcDbDatabase at each call, so it returns whichever factory addX put there
// last. The refusal test therefore fetches the host's own factory before it swaps in another.
OPMPropertyExtensionFactory* hostFactory()
{
    return OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
}

// How many properties the host holds for the class.
LONG propertiesOf(AcRxClass* classObj)
{
    // Only looks the extension up and creates none, so a class that never received a property
    // counts as 0.
    OPMPropertyExtension* extension = hostFactory()->findOPMObjectProtocol(classObj);
    if (extension == nullptr)
        return 0;
    // The manager comes with a reference for the caller, given back by Release() once the count is
    // read.
    IPropertyManager* manager = extension->GetPropertyManager();
    LONG count = 0;
    manager->GetDynamicPropertyCountEx(&count);
    manager->Release();
    return count;
}

// The sum over the four classes the module extends: 18 + 3 + 13 + 2 = 36 after a full
// registration, 0 after it is taken back.
LONG hostProperties()
{
    return propertiesOf(QZTRHkote::desc()) + propertiesOf(AcDbText::desc()) + propertiesOf(AcDbDimension::desc()) +
           propertiesOf(AcDbBlockReference::desc());
}

// The host's factory, but whose managers refuse the property added as the twentieth.
class RefusingFactory final : public OPMPropertyExtensionFactory {
    // Passes calls on to the host's manager and interferes only in AddProperty. It takes over the
    // caller's reference to that manager and releases it in the destructor.
    class Manager final : public IPropertyManager {
    public:
        Manager(IPropertyManager* host, int& added) : host_(host), added_(added) {}
        ~Manager() { host_->Release(); }
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return ++references_; }
        ULONG Release() override
        {
            // The count is copied first because the member no longer exists after delete.
            const ULONG left = --references_;
            if (left == 0)
                delete this;
            return left;
        }
        HRESULT AddProperty(IUnknown* property) override
        {
            // Counts before it compares: calls 1 to 19 reach the host, the 20th fails without
            // reaching it, and later ones would pass again. The counter belongs to the factory,
            // because no single class has 20 properties and the count must run on from class to
            // class.
            return ++added_ == 20 ? E_FAIL : host_->AddProperty(property);
        }
        HRESULT RemoveProperty(IUnknown* property) override { return host_->RemoveProperty(property); }
        HRESULT GetDynamicPropertyCountEx(LONG* count) override { return host_->GetDynamicPropertyCountEx(count); }
        HRESULT GetDynamicPropertyByIndexEx(LONG index, IDynamicProperty** property) override
        {
            return host_->GetDynamicPropertyByIndexEx(index, property);
        }

    private:
        IPropertyManager* host_;
        int& added_;
        // Starts at 1 for the caller that GetPropertyManager() hands the new object to.
        ULONG references_ = 1;
    };
    class Extension final : public OPMPropertyExtension {
    public:
        Extension(OPMPropertyExtension* host, int& added) : host_(host), added_(added) {}
        // Makes a new Manager at each call. The reference got from the host passes to it, so
        // nothing is released here.
        IPropertyManager* GetPropertyManager() override { return new Manager(host_->GetPropertyManager(), added_); }

    private:
        OPMPropertyExtension* host_;
        int& added_;
    };

public:
    explicit RefusingFactory(OPMPropertyExtensionFactory* host) : host_(host) {}
    OPMPropertyExtension* CreateOPMObjectProtocol(AcRxClass* classObj, LONG magic) override
    {
        OPMPropertyExtension* host = host_->CreateOPMObjectProtocol(classObj, magic);
        if (host == nullptr)
            return nullptr;
        // The caller gets a bare pointer, so the factory keeps the extension alive. Holding it by
        // unique_ptr keeps its address the same when the vector grows.
        extensions_.push_back(std::make_unique<Extension>(host, added_));
        return extensions_.back().get();
    }
    OPMPropertyExtension* findOPMObjectProtocol(const AcRxClass* classObj) const override
    {
        // Hands out the host's own extension, whose managers neither count nor refuse.
        return host_->findOPMObjectProtocol(classObj);
    }

private:
    OPMPropertyExtensionFactory* host_;
    // Shared by reference with every Extension and Manager, which must not be used after the
    // factory is gone.
    int added_ = 0;
    std::vector<std::unique_ptr<Extension>> extensions_;
};

// A property of the map, made as the registration makes it.
IDynamicProperty* make(ComCreator creator)
{
    IDynamicProperty* property = nullptr;
    EXPECT_EQ(creator(nullptr, IID_IDynamicProperty, reinterpret_cast<void**>(&property)), S_OK);
    return property;
}

TEST_F(PropertyRegistrationTest, RegistersEveryEntryOnceAndTakesThemBack)
{
    startModuleCode();
    ASSERT_TRUE(registerDynamicProperties());
    EXPECT_EQ(propertiesOf(QZTRHkote::desc()), 18);
    EXPECT_EQ(propertiesOf(AcDbText::desc()), 3);
    EXPECT_EQ(propertiesOf(AcDbDimension::desc()), 13);
    EXPECT_EQ(propertiesOf(AcDbBlockReference::desc()), 2);
    // The module's lock count rises by one for each property object alive, so it equals the 36
    // registered properties.
    const LONG objects = CKOBAR_FormworkPMModule::com().lockCount();
    EXPECT_EQ(objects, 36);
    EXPECT_TRUE(registerDynamicProperties());
    EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), objects) << "a second registration makes no object";
    unregisterDynamicProperties();
    EXPECT_EQ(hostProperties(), 0);
    EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), 0);
}

TEST_F(PropertyRegistrationTest, ARefusedEntryTakesTheWholeRegistrationBack)
{
    startModuleCode();
    OPMPropertyExtensionFactory* host = hostFactory();
    RefusingFactory refusing(host);
    // The refusing factory is a local object, so the host's is put back straight after the call
    // and before any check could leave the test.
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), &refusing);
    const bool registered = registerDynamicProperties();
    AcDbDatabase::desc()->addX(OPMPropertyExtensionFactory::desc(), host);
    EXPECT_FALSE(registered);
    // Nineteen properties had been accepted before the refusal, so 0 shows that they were removed
    // again and not merely that the registration stopped.
    EXPECT_EQ(hostProperties(), 0);
    EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), 0);
    ASSERT_TRUE(registerDynamicProperties()) << "a failed registration may be tried again";
    EXPECT_EQ(hostProperties(), 36);
}

TEST_F(PropertyRegistrationTest, EveryPropertyHasItsOwnIdentifiers)
{
    startModuleCode();
    std::set<std::wstring> classIds;
    std::set<std::wstring> propertyIds;
    // Turns an identifier into text so that a std::set can order it. The dots keep neighbouring
    // numbers apart: 1 and 23 give "1.23.", 12 and 3 give "12.3.".
    auto text = [](const GUID& id) {
        std::wstring out;
        for (int i = 0; i < 8; ++i)
            out += std::to_wstring(id.Data4[i]) + L".";
        return out + std::to_wstring(id.Data1) + L"." + std::to_wstring(id.Data2) + L"." + std::to_wstring(id.Data3);
    };
    // The map has no stored length; an entry without a creator ends it.
    for (PropertyMapEntry* entry = formworkPropertyMap; entry->creator != nullptr; ++entry) {
        IDynamicProperty* property = make(entry->creator);
        GUID id{};
        EXPECT_EQ(property->GetGUID(&id), S_OK);
        propertyIds.insert(text(id));
        property->Release();
    }
    for (const PropertyClassInfo* info : {&Cdrawingscale, &Cdrawingunit, &Citextheight, &Chkotecolor, &Chtextunit, &Chshowunit})
        classIds.insert(text(info->classId));
    // A set keeps equal identifiers once, so one that is shared would lower the count.
    EXPECT_EQ(propertyIds.size(), 30u);
    EXPECT_EQ(classIds.size(), 6u);
    EXPECT_NE(text(Chshowunit.propertyId), text(Chtextunit.propertyId));
}

// A property whose making ran short of memory is not counted among the module's objects: its
// destructor, which counts it off, never runs.
TEST_F(PropertyRegistrationTest, APropertyShortOfMemoryIsNotCounted)
{
    startModuleCode();
    // Each round lets one more allocation succeed before the failures begin. The loop ends at the
    // first round in which the property is made, so every allocation of the creation has failed
    // once by then.
    for (long at = 1;; ++at) {
        // Built before the failures are switched on, as the text itself may allocate.
        SCOPED_TRACE("allocation " + std::to_string(at));
        IDynamicProperty* property = nullptr;
        FailingAllocations::failFrom(at);
        try {
            formworkPropertyMap[4].creator(nullptr, IID_IDynamicProperty, reinterpret_cast<void**>(&property));
        } catch (const std::bad_alloc&) {
        }
        // Switched off before the checks, since the test framework needs memory too.
        FailingAllocations::stop();
        if (property != nullptr) {
            property->Release();
            break;
        }
        EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), 0);
    }
    EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), 0);
}

TEST_F(PropertyRegistrationTest, CategoriesAndTexts)
{
    startModuleCode();
    IDynamicProperty* property = make(formworkPropertyMap[4].creator);
    ICategorizeProperties* categories = nullptr;
    ASSERT_EQ(property->QueryInterface(IID_ICategorizeProperties, reinterpret_cast<void**>(&categories)), S_OK);
    // Starts at a value that is not expected, so the check shows that the call wrote the 0.
    PROPCAT category = -1;
    EXPECT_EQ(categories->MapPropertyToCategory(7, &category), S_OK);
    EXPECT_EQ(category, 0);
    BSTR name = nullptr;
    // Category 0 is the only one asked for with success; number 1 is refused and the name stays
    // null, so there is nothing to free.
    EXPECT_EQ(categories->GetCategoryName(1, 0, &name), E_INVALIDARG);
    EXPECT_EQ(name, nullptr);
    ASSERT_EQ(categories->GetCategoryName(0, 0, &name), S_OK);
    EXPECT_EQ(std::wstring(name), L"Kobar Höhenkote");
    // The texts are handed over to the caller, who frees each before the variable is used again.
    SysFreeString(name);
    EXPECT_EQ(property->GetDisplayName(nullptr), E_POINTER);
    ASSERT_EQ(property->GetDisplayName(&name), S_OK);
    EXPECT_EQ(std::wstring(name), L"Typ Symbol");
    SysFreeString(name);
    EXPECT_EQ(property->Connect(nullptr), S_OK) << "height-mark properties keep the sink";
    categories->Release();
    property->Release();

    IDynamicProperty* fill = make(formworkPropertyMap[6].creator);
    void* errorInfo = nullptr;
    EXPECT_EQ(fill->QueryInterface(IID_ISupportErrorInfo, &errorInfo), E_NOINTERFACE);
    fill->Release();
    IDynamicProperty* scale = make(formworkPropertyMap[0].creator);
    EXPECT_EQ(scale->Connect(nullptr), E_NOTIMPL);
    void* aggregated = nullptr;
    // A non-null first argument asks for the object to be made as part of another one, which the
    // creator refuses.
    EXPECT_EQ(formworkPropertyMap[0].creator(reinterpret_cast<IUnknown*>(scale), IID_IDynamicProperty, &aggregated),
              CLASS_E_NOAGGREGATION);
    scale->Release();
    // Reached only if each object made above was released, the refused one included.
    EXPECT_EQ(CKOBAR_FormworkPMModule::com().lockCount(), 0);
}

// A value that could not be stored is a failure, and nothing changed.
TEST_F(PropertyRegistrationTest, SettingAnErasedMarkOrAnotherClassFails)
{
    startModuleCode();
    const AcDbObjectId mark = idOf(placeHeightMark());
    const AcDbObjectId text = addText(2.5, 0, 0);
    VARIANT value;
    value.vt = VT_I4;
    value.lVal = 3;
    const std::string before = dump();
    // These properties are given a text instead of a height mark; both writing and reading must
    // fail.
    for (int entry : {2, 4, 12}) {
        IDynamicProperty* property = make(formworkPropertyMap[entry].creator);
        EXPECT_EQ(property->SetCurrentValueData(text.asOldId(), value), E_FAIL) << entry;
        VARIANT read;
        VariantInit(&read);
        EXPECT_EQ(property->GetCurrentValueData(text.asOldId(), &read), E_FAIL) << entry;
        property->Release();
    }
    // Compared before the mark is erased, because the erasure itself changes the drawing.
    EXPECT_EQ(changedSince(before), "");
    {
        // The block closes the mark again, so the sets below fail because it is erased and not
        // because it is still open for writing.
        AcDbObjectPointer<QZTRHkote> erased(mark, AcDb::kForWrite);
        ASSERT_EQ(erased->erase(), Acad::eOk);
    }
    IDynamicProperty* type = make(formworkPropertyMap[4].creator);
    EXPECT_EQ(type->SetCurrentValueData(mark.asOldId(), value), E_FAIL);
    type->Release();
    IDynamicProperty* scale = make(formworkPropertyMap[0].creator);
    EXPECT_EQ(scale->SetCurrentValueData(mark.asOldId(), value), E_FAIL);
    // Starts as TRUE to show that the call writes FALSE even though it answers E_NOTIMPL.
    BOOL enabled = TRUE;
    EXPECT_EQ(scale->IsPropertyEnabled(mark.asOldId(), &enabled), E_NOTIMPL);
    EXPECT_FALSE(enabled);
    scale->Release();
}

// A value beyond what the property holds is refused as a wrong type is: the set fails and nothing
// changes (a 16-bit scale, a switch, a height on paper, a unit of the list).
TEST_F(PropertyRegistrationTest, AValueThePropertyCannotHoldFailsAndChangesNothing)
{
    startModuleCode();
    const AcDbObjectId mark = idOf(placeHeightMark());
    const AcDbObjectId text = addText(125.0, 50, 1);
    const auto whole = [](LONG number) {
        VARIANT value;
        value.vt = VT_I4;
        value.lVal = number;
        return value;
    };
    const auto real = [](double number) {
        VARIANT value;
        value.vt = VT_R8;
        value.dblVal = number;
        return value;
    };
    // Each case names the entry in the map, the object and the value. 70000 does not fit a 16-bit
    // scale, whose largest value is 32767, and 0 is no scale either; for the switch of entry 12,
    // -5 is refused while -1 is taken below.
    const struct {
        int entry;
        AcDbObjectId object;
        VARIANT value;
    } refused[] = {
        {0, mark, whole(70000)},  {0, mark, whole(0)},       {18, text, whole(70000)}, {1, mark, whole(5)},
        {19, text, whole(-10)},   {12, mark, whole(-5)},     {6, mark, whole(2)},      {9, mark, real(1e300)},
        {3, mark, real(-2.0)},    {20, text, real(1e300)},   {20, text, real(0.0)},
    };
    // Taken once for all cases, so a change left by any one of them shows in the comparison after
    // the loop.
    const std::string before = dump();
    for (const auto& c : refused) {
        IDynamicProperty* property = make(formworkPropertyMap[c.entry].creator);
        EXPECT_EQ(property->SetCurrentValueData(c.object.asOldId(), c.value), E_FAIL) << c.entry;
        property->Release();
    }
    EXPECT_EQ(changedSince(before), "");

    // The largest scale the objects hold, and a true switch as the palette sends it, are taken.
    const struct {
        int entry;
        AcDbObjectId object;
        VARIANT value;
    } taken[] = {{0, mark, whole(32767)}, {12, mark, whole(-1)}, {20, text, real(3.5)}};
    for (const auto& c : taken) {
        IDynamicProperty* property = make(formworkPropertyMap[c.entry].creator);
        EXPECT_EQ(property->SetCurrentValueData(c.object.asOldId(), c.value), S_OK) << c.entry;
        property->Release();
    }
    // Opened only after the sets are done, since an object open for reading cannot be opened for
    // writing.
    AcDbObjectPointer<QZTRHkote> opened(mark, AcDb::kForRead);
    EXPECT_EQ(opened->drawingScale(), 32767);
    // The palette's true is -1, and the mark stores it as 1.
    EXPECT_EQ(opened->showUnit(), 1);
}

} // namespace
