/*
 * Describes classes at run time, so that code can look one up by name, test its ancestry, create
 * an object of it and find the protocol objects attached to it. Descriptors are shared through the
 * class dictionary, and the macros below keep a pointer to a class's own one in its gpDesc. For a
 * module's class desc() answers null until rxInit() has run; a parent that was registered after
 * its child is linked by acrxBuildClassHierarchy(). Descriptors are told apart by address, which
 * is why a name must lead to a single one.
 */
#pragma once
#include "rx/AcRxObject.h"

#include <map>
#include <string>

using AcRxPseudoConstructor = AcRxObject* (*)();

// One class's descriptor: its registration data, its link to the parent class and its protocol
// extensions. Constructing one neither enters it in the dictionary nor links it; newAcRxClass()
// does both.
class AcRxClass : public AcRxObject {
public:
    AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
              int proxyFlags, AcRxPseudoConstructor constructor, const ACHAR* dxfName, const ACHAR* appName,
              AppNameChangeFuncPtr appNameChange, int customFlags);
    ~AcRxClass() override;

    static AcRxClass* desc();
    AcRxClass* isA() const override { return desc(); }

    const ACHAR* name() const { return name_.c_str(); }
    // This and the other text getters point into the descriptor's own strings: they end with the
    // descriptor, and appName()'s also with the next setAppName().
    const ACHAR* dxfName() const { return dxfName_.c_str(); }
    const ACHAR* appName() const { return appName_.c_str(); }
    const ACHAR* parentName() const { return parentName_.c_str(); }
    int proxyFlags() const { return proxyFlags_; }
    int customFlags() const { return customFlags_; }
    void getClassVersion(int& dwgVersion, int& maintenanceVersion) const;
    // Null for the root, but also for a class whose parent is not linked yet; parentName() tells
    // the two apart, being empty only where no parent was named.
    AcRxClass* myParent() const { return parent_; }
    bool isDerivedFrom(const AcRxClass* other) const;
    AcRxPseudoConstructor constructor() const { return constructor_; }
    // Null for a class registered without a constructor, so callers have to check. The
    // constructors made by the macros below return a fresh object from new.
    AcRxObject* create() const { return constructor_ ? constructor_() : nullptr; }

    // Extensions are keyed by the protocol class's address. addX(), getX() and delX() deal with
    // this class alone; queryX() goes on to its ancestors.
    AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* implementation);
    AcRxObject* getX(const AcRxClass* protocolClass) const;
    AcRxObject* delX(AcRxClass* protocolClass);
    AcRxObject* queryX(const AcRxClass* protocolClass) const;

    // Same registration data: registering such a class twice is harmless.
    bool sameRegistration(const AcRxClass& other) const;
    // Changes the link only, not the parent name, so a link set to null can be found again by
    // name. The links must not form a ring: isDerivedFrom() and queryX() walk them until they meet
    // null.
    void setParent(AcRxClass* parent) { parent_ = parent; }
    // Can be changed after registration without making a later registration a mismatch, as
    // sameRegistration() does not look at it.
    void setAppName(const ACHAR* appName) { appName_ = appName ? appName : L""; }

private:
    // The texts are copies, so a caller's strings need not outlive the registration.
    std::wstring name_;
    std::wstring parentName_;
    std::wstring dxfName_;
    std::wstring appName_;
    int dwgVersion_;
    int maintenanceVersion_;
    int proxyFlags_;
    int customFlags_;
    // For a module's class this points into the module's code, so it can be called only while the
    // module is loaded.
    AcRxPseudoConstructor constructor_;
    AppNameChangeFuncPtr appNameChange_;
    // Not owned. deleteAcRxClass() clears it in the children of a class before that class goes, as
    // it would dangle otherwise.
    AcRxClass* parent_ = nullptr;
    // Neither the keys nor the implementations are owned: the destructor deletes none of them.
    std::map<const AcRxClass*, AcRxObject*> extensions_;
};

// Registers a class in the class dictionary, or answers the one registered under that name.
// A different class under a registered name is a fatal programming error ("Class mismatch").
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor constructor,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                        AppNameChangeFuncPtr appNameChange = nullptr, int customFlags = 0);
// The short form, with versions and flags 0 and no DXF or application name. Registering the same
// name once by each form passes only if the long one gave these same versions, proxy flags and DXF
// name.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName,
                        AcRxPseudoConstructor constructor = nullptr);
// To be called after registering classes whose parents may have come later: with B registered
// under A before A exists, B gets its link here.
void acrxBuildClassHierarchy();
// Deletes the descriptor, so pointers to it are invalid afterwards; null is ignored. Children stay
// registered without a parent link, and acrxBuildClassHierarchy() links them again once a class of
// the parent's name is registered.
void deleteAcRxClass(AcRxClass* classObj);
[[noreturn]] void acrx_abort(const char* message);
AcRxClass* acrxFindClass(const ACHAR* className);

// Definition of the runtime class members. A module class gets its descriptor in rxInit(); the
// platform's own classes (BUILTIN) register themselves on first use so that they always exist.
#define ACRX_DEFINE_MEMBERS_COMMON(CLASS)                                                                \
    AcRxClass* CLASS::gpDesc = nullptr;                                                                  \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }

// APP is the application text (a wide string expression); DXF_NAME is spelled as a bare token.
#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, DXF_NAME, APP)    \
    ACRX_DEFINE_MEMBERS_COMMON(CLASS)                                                                    \
    AcRxClass* CLASS::desc() { return gpDesc; }                                                          \
    static AcRxObject* make##CLASS() { return new CLASS(); }                                             \
    void CLASS::rxInit() { rxInit(nullptr); }                                                            \
    void CLASS::rxInit(AppNameChangeFuncPtr appNameChange)                                               \
    {                                                                                                    \
        gpDesc = newAcRxClass(L## #CLASS, L## #PARENT, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS,          \
                              &make##CLASS, L## #DXF_NAME, APP, appNameChange);                          \
    }

// For classes of which no object can be made by name: the constructor is null, so create() answers
// null, while isA() and isDerivedFrom() work as for the others. The # operator takes CLASS and
// PARENT as they are spelled, so PARENT has to be written just as the parent was registered.
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT)                                                       \
    ACRX_DEFINE_MEMBERS_COMMON(CLASS)                                                                    \
    AcRxClass* CLASS::desc() { return gpDesc; }                                                          \
    void CLASS::rxInit() { rxInit(nullptr); }                                                            \
    void CLASS::rxInit(AppNameChangeFuncPtr appNameChange)                                               \
    {                                                                                                    \
        gpDesc = newAcRxClass(L## #CLASS, L## #PARENT, 0, 0, 0, nullptr, nullptr, nullptr, appNameChange); \
    }

// For the platform's own classes: the descriptor exists from first use, parents first.
#define ACRX_BUILTIN_DEFINE_MEMBERS(CLASS, PARENT, CONSTRUCTOR, DXF_NAME)                                \
    ACRX_DEFINE_MEMBERS_COMMON(CLASS)                                                                    \
    AcRxClass* CLASS::desc()                                                                             \
    {                                                                                                    \
        if (gpDesc == nullptr)                                                                           \
            rxInit();                                                                                    \
        return gpDesc;                                                                                   \
    }                                                                                                    \
    void CLASS::rxInit() { rxInit(nullptr); }                                                            \
    void CLASS::rxInit(AppNameChangeFuncPtr)                                                             \
    {                                                                                                    \
        PARENT::desc();                                                                                  \
        gpDesc = newAcRxClass(L## #CLASS, L## #PARENT, 0, 0, 0, CONSTRUCTOR, DXF_NAME, L"ObjectDBX Classes"); \
        gpDesc->setParent(PARENT::desc());                                                               \
    }

// Constructor argument for ACRX_BUILTIN_DEFINE_MEMBERS.
#define ACRX_CONSTRUCTOR(CLASS) ([]() -> AcRxObject* { return new CLASS(); })
