// The host's palette over properties that a module added to a class and to its parent class.
#include "com/OPMPropertyExtension.h"
#include "com/PropertyPalette.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One value of one kind, kept in the property itself.
class TestProperty final : public IDynamicProperty, public IDynamicEnumProperty {
public:
    enum Kind { kReal, kList, kColor, kText };
    // The stored type follows the kind: lists and colours keep an integer. VariantInit has zeroed
    // the value, so a real starts at 0 and a text as a null string.
    TestProperty(const wchar_t* name, Kind kind, bool enabled = true) : name_(name), kind_(kind), enabled_(enabled)
    {
        VariantInit(&value_);
        value_.vt = kind == kReal ? VT_R8 : kind == kText ? VT_BSTR : VT_I4;
    }
    ~TestProperty() { VariantClear(&value_); }

    // The list interface is offered for kList alone, so the same class can stand for properties
    // with and without named values. IUnknown is answered through IDynamicProperty, which gives
    // the object one identity whichever interface was asked.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        *object = nullptr;
        if (riid == IID_IUnknown || riid == IID_IDynamicProperty)
            *object = static_cast<IDynamicProperty*>(this);
        else if (riid == IID_IDynamicEnumProperty && kind_ == kList)
            *object = static_cast<IDynamicEnumProperty*>(this);
        if (*object == nullptr)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    // Release counts down without deleting, because the properties are members of the fixture and
    // are destroyed with it.
    ULONG Release() override { return --references; }

    HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
    HRESULT GetDisplayName(BSTR* name) override
    {
        *name = SysAllocString(name_);
        return S_OK;
    }
    HRESULT IsPropertyEnabled(LONG_PTR, BOOL* enabled) override
    {
        *enabled = enabled_;
        // A disabled property reports it twice, by the flag and by a failing result.
        return enabled_ ? S_OK : E_NOTIMPL;
    }
    HRESULT IsPropertyReadOnly(BOOL* readOnly) override
    {
        *readOnly = FALSE;
        return S_OK;
    }
    HRESULT GetDescription(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetCurrentValueName(BSTR* name) override
    {
        // A colour and a list both give VT_USERDEFINED as their type; this name is what tells the
        // colour apart.
        if (kind_ != kColor)
            return E_NOTIMPL;
        *name = SysAllocString(L"ACAD_COLOR");
        return S_OK;
    }
    HRESULT GetCurrentValueType(VARTYPE* type) override
    {
        *type = kind_ == kReal ? VT_R8 : kind_ == kText ? VT_BSTR : VT_USERDEFINED;
        return S_OK;
    }
    // The caller receives its own copy and must clear it. VariantCopy clears the target first, so
    // the variant passed in has to be initialised.
    HRESULT GetCurrentValueData(LONG_PTR, VARIANT* value) override { return VariantCopy(value, &value_); }
    HRESULT SetCurrentValueData(LONG_PTR, const VARIANT value) override
    {
        // Refusing comes before the copy, so the old value survives and a test can check that it
        // is still shown.
        if (refuse)
            return E_FAIL;
        return VariantCopy(&value_, &value);
    }
    HRESULT Connect(IDynamicPropertyNotify*) override { return E_NOTIMPL; }
    HRESULT Disconnect() override { return E_NOTIMPL; }

    HRESULT GetNumPropertyValues(LONG* count) override
    {
        *count = 2;
        return S_OK;
    }
    HRESULT GetPropValueName(LONG index, BSTR* name) override
    {
        *name = SysAllocString(index == 0 ? L"klein" : L"groß");
        return S_OK;
    }
    HRESULT GetPropValueData(LONG index, VARIANT* value) override
    {
        value->vt = VT_I4;
        // The data differ from the indexes 0 and 1, so confusing a value's index with its data
        // would show up in the tests.
        value->lVal = index == 0 ? 10 : 20;
        return S_OK;
    }

    // Starts at zero instead of one, so the count is exactly the references that others hold.
    ULONG references = 0;
    bool refuse = false;

private:
    const wchar_t* name_;
    Kind kind_;
    bool enabled_;
    VARIANT value_;
};

class PropertyPaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The extensions come first, because add() reaches the managers through the factory they
        // install.
        installPropertyExtensions();
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        AcDbObjectPointer<AcDbBlockTable> table(drawing_->blockTableId(), AcDb::kForRead);
        AcDbObjectId modelId;
        table->getAt(ACDB_MODEL_SPACE, modelId);
        AcDbObjectPointer<AcDbBlockTableRecord> model(modelId, AcDb::kForWrite);
        model->appendAcDbEntity(line_, line);
        // The line is still open after being appended and has to be closed before the palette can
        // open it by its id.
        line->close();
        // Two properties go to the line's class and three to its parent class. The order of these
        // calls is the order of the rows the tests expect, with the hidden property left out.
        add(AcDbLine::desc(), size_);
        add(AcDbLine::desc(), hidden_);
        add(AcDbEntity::desc(), kind_);
        add(AcDbEntity::desc(), color_);
        add(AcDbEntity::desc(), note_);
    }
    void TearDown() override
    {
        // Each property leaves the manager it was added to while the factory is still installed,
        // and before the fixture's members are destroyed, since the managers hold pointers to
        // them.
        for (auto& [classObj, property] : added_)
            manager(classObj)->RemoveProperty(property);
        removePropertyExtensions();
    }

    static IPropertyManager* manager(AcRxClass* classObj)
    {
        auto* factory = OPMPropertyExtensionFactory::cast(AcDbDatabase::desc()->queryX(OPMPropertyExtensionFactory::desc()));
        IPropertyManager* found = factory->CreateOPMObjectProtocol(classObj)->GetPropertyManager();
        // The reference is given back at once, so callers get a borrowed pointer that they must
        // not release.
        found->Release();
        return found;
    }
    void add(AcRxClass* classObj, TestProperty& property)
    {
        ASSERT_EQ(manager(classObj)->AddProperty(static_cast<IDynamicProperty*>(&property)), S_OK);
        // Recorded after the assertion, so TearDown removes just the properties that a manager
        // accepted.
        added_.push_back({classObj, static_cast<IDynamicProperty*>(&property)});
    }

    std::unique_ptr<AcDbDatabase> drawing_ = std::make_unique<AcDbDatabase>();
    AcDbObjectId line_;
    TestProperty size_{L"Größe", TestProperty::kReal};
    TestProperty hidden_{L"Verborgen", TestProperty::kReal, false};
    TestProperty kind_{L"Art", TestProperty::kList};
    TestProperty color_{L"Farbe", TestProperty::kColor};
    TestProperty note_{L"Notiz", TestProperty::kText};
    std::vector<std::pair<AcRxClass*, IUnknown*>> added_;
};

TEST_F(PropertyPaletteTest, ShowsTheClassesPropertiesThenTheParentsAsThePaletteNamesValues)
{
    ASSERT_EQ(setPaletteValue(line_, L"Größe", L"2.25"), L"");
    // The name is the second in the list, so 20 is stored, and the row must turn 20 back into the
    // name.
    ASSERT_EQ(setPaletteValue(line_, L"Art", L"groß"), L"");
    ASSERT_EQ(setPaletteValue(line_, L"Farbe", L"ByLayer"), L"");
    ASSERT_EQ(setPaletteValue(line_, L"Notiz", L"Wand 1"), L"");
    const std::vector<PaletteRow> rows = paletteRows(line_);
    ASSERT_EQ(rows.size(), 4u) << "a property that is not enabled is not shown";
    EXPECT_EQ(rows[0].name + L"=" + rows[0].value, L"Größe=2.25");
    EXPECT_EQ(rows[1].name + L"=" + rows[1].value, L"Art=groß");
    EXPECT_EQ(rows[2].name + L"=" + rows[2].value, L"Farbe=ByLayer");
    EXPECT_EQ(rows[3].name + L"=" + rows[3].value, L"Notiz=Wand 1");
    // The test property answers no interface that could give a category, so this is the palette's
    // fallback.
    EXPECT_EQ(rows[0].category, L"General");
    // A colour typed as a number is shown by its name when it is a standard one: 3 comes back as
    // Green.
    ASSERT_EQ(setPaletteValue(line_, L"Farbe", L"3"), L"");
    EXPECT_EQ(paletteRows(line_)[2].value, L"Green");
}

TEST_F(PropertyPaletteTest, RefusesValuesThatAreNoneOfTheProperty)
{
    // Each value fails for its own reason: a name not in the list, a text that is no number, a
    // colour number past ByLayer at 256.
    EXPECT_NE(setPaletteValue(line_, L"Art", L"mittel"), L"");
    EXPECT_NE(setPaletteValue(line_, L"Größe", L"groß"), L"");
    EXPECT_NE(setPaletteValue(line_, L"Farbe", L"257"), L"");
    EXPECT_NE(setPaletteValue(line_, L"Verborgen", L"1"), L"") << "a property that is not shown is not set";
    EXPECT_NE(setPaletteValue(line_, L"Unbekannt", L"1"), L"");
    size_.refuse = true;
    // Here the value itself is valid and the property turns it down, so the exact message is
    // checked, and then that the real still has its initial 0.
    EXPECT_EQ(setPaletteValue(line_, L"Größe", L"3"), L"Größe did not take the value \"3\"");
    EXPECT_EQ(paletteRows(line_)[0].value, L"0");
}

// The cases cover rounding at the ninth decimal, a tiny negative that must not show as "-0", and
// large values without an exponent. 1e54 has no exact double, so the zeros expected show that the
// shortest digits are padded, not the binary value written out.
TEST_F(PropertyPaletteTest, ShowsARealOfAnySizeWholeWithUpToEightDecimals)
{
    const struct {
        const wchar_t* typed;
        std::wstring shown;
    } cases[] = {
        {L"2.25", L"2.25"},
        {L"0.123456785", L"0.12345679"},
        {L"-0.000000001", L"0"},
        {L"1e15", L"1000000000000000"},
        {L"1e54", L"1" + std::wstring(54, L'0')},
        {L"-1.5e300", L"-15" + std::wstring(299, L'0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(setPaletteValue(line_, L"Größe", c.typed), L"");
        EXPECT_EQ(paletteRows(line_)[0].value, c.shown);
    }
}

TEST_F(PropertyPaletteTest, TheManagerHoldsOneReferencePerProperty)
{
    EXPECT_EQ(size_.references, 1u);
    // Adding the same property again is refused and must not take a second reference.
    EXPECT_EQ(manager(AcDbLine::desc())->AddProperty(static_cast<IDynamicProperty*>(&size_)), E_INVALIDARG);
    EXPECT_EQ(size_.references, 1u);
    paletteRows(line_);
    EXPECT_EQ(size_.references, 1u) << "the palette gives back what it takes";
}

} // namespace
