/*
 * Defines the table entries and the macros that write them. BEGIN_MESSAGE_MAP opens a function
 * with a static array, each ON_ macro adds one entry with its own trailing comma, and
 * END_MESSAGE_MAP closes the array and returns the map. Each map leads to that of its base class
 * through a function pointer, so a search can start at the virtual GetMessageMap and climb from
 * there. DECLARE_MESSAGE_MAP in the class must be paired with one BEGIN and END block in a source
 * file.
 */
#pragma once
// The message map: a static table per window class that routes control notifications to member
// functions, searched from the most derived class to its bases as the toolkit does.
//
//   BEGIN_MESSAGE_MAP(KOBAR_SetDimDlg, CAcUiDialog)
//       ON_BN_CLICKED(IDC_APPLY, OnApply)
//       ON_EN_CHANGE(IDC_TEXT, OnChangeText)
//   END_MESSAGE_MAP()
#include "mfc/WinUser.h"

class CWnd;

using CommandHandler = void (CWnd::*)();
using RangeCommandHandler = void (CWnd::*)(UINT);
using NotifyHandler = void (CWnd::*)(NMHDR*, LRESULT*);

// The kind tells which handler pointer is set; the others stay null. The macros use designated
// initializers, which C++ requires in declaration order, so reordering these fields breaks them.
struct MessageMapEntry {
    enum class Kind { End, Command, CommandRange, Notify, ReflectCommand, ReflectNotify, WindowMessage };
    // End is the default, so a value-initialized entry serves as the terminator.
    Kind kind = Kind::End;
    // A notification code, or the message number for WindowMessage entries.
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    CommandHandler command = nullptr;
    RangeCommandHandler rangeCommand = nullptr;
    NotifyHandler notify = nullptr;
};

// Both pointers refer to things with static lifetime, so a map can be kept and followed at any
// time.
struct MessageMap {
    // A function rather than a map address: the base's table is built when first asked for, so the
    // order in which source files are initialized does not matter.
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

#define afx_msg

// The static function gives the table of exactly this class, for chaining; the virtual one gives
// that of the object's most derived class. The macro leaves the access at protected, so members
// declared after it need their own access specifier.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const MessageMap* GetThisMessageMap();                                                                      \
    const MessageMap* GetMessageMap() const override;

// The array stays open at the end of this macro, so only entry macros may follow until
// END_MESSAGE_MAP. The entries are written inside a member function, which lets them name private
// and protected handlers. ThisClass may go unused because a map can have no handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                  \
    const MessageMap* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const MessageMapEntry entries[] = {

// The empty entry marks the end of the table, as no count is stored. A BEGIN block without it does
// not compile.
#define END_MESSAGE_MAP()                                                                                              \
    MessageMapEntry{}};                                                                                                \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries};                                         \
    return &map;                                                                                                       \
    }

// The cast turns a pointer to a derived class's member into one to a CWnd member. That is valid
// only if the handler is later called on an object that really is of ThisClass. Both ids are the
// same, so one control is a range of one.
#define ON_CONTROL(notifyCode, id, memberFxn)                                                                          \
    MessageMapEntry{.kind = MessageMapEntry::Kind::Command,                                                            \
                    .code = (notifyCode),                                                                              \
                    .firstId = (id),                                                                                   \
                    .lastId = (id),                                                                                    \
                    .command = static_cast<CommandHandler>(&ThisClass::memberFxn)},
// One handler serves several controls and, as in MFC, learns the control's id from its UINT
// parameter.
#define ON_CONTROL_RANGE(notifyCode, firstIdValue, lastIdValue, memberFxn)                                             \
    MessageMapEntry{.kind = MessageMapEntry::Kind::CommandRange,                                                       \
                    .code = (notifyCode),                                                                              \
                    .firstId = (firstIdValue),                                                                         \
                    .lastId = (lastIdValue),                                                                           \
                    .rangeCommand = static_cast<RangeCommandHandler>(&ThisClass::memberFxn)},
// The handler returns nothing; its answer goes out through the LRESULT pointer.
#define ON_NOTIFY(notifyCode, id, memberFxn)                                                                           \
    MessageMapEntry{.kind = MessageMapEntry::Kind::Notify,                                                             \
                    .code = (notifyCode),                                                                              \
                    .firstId = (id),                                                                                   \
                    .lastId = (id),                                                                                    \
                    .notify = static_cast<NotifyHandler>(&ThisClass::memberFxn)},
// Takes no id: the map belongs to the control's own class, so the sender is the control itself.
// The id fields stay 0.
#define ON_CONTROL_REFLECT(notifyCode, memberFxn)                                                                      \
    MessageMapEntry{.kind = MessageMapEntry::Kind::ReflectCommand,                                                     \
                    .code = (notifyCode),                                                                              \
                    .command = static_cast<CommandHandler>(&ThisClass::memberFxn)},
#define ON_NOTIFY_REFLECT(notifyCode, memberFxn)                                                                       \
    MessageMapEntry{.kind = MessageMapEntry::Kind::ReflectNotify,                                                      \
                    .code = (notifyCode),                                                                              \
                    .notify = static_cast<NotifyHandler>(&ThisClass::memberFxn)},

// Menu and accelerator commands arrive as clicks.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) ON_CONTROL_RANGE(BN_CLICKED, firstId, lastId, memberFxn)
// Gives the same entry as ON_COMMAND; the macros below differ from it only in the notification
// code.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Window messages go to CWnd's virtual handlers (OnHScroll, OnVScroll, OnTimer); the entries only
// record that the class handles them.
#define ON_WM_HSCROLL() MessageMapEntry{.kind = MessageMapEntry::Kind::WindowMessage, .code = WM_HSCROLL},
// No handler pointer is stored, so the class must override the virtual function by its fixed name.
#define ON_WM_VSCROLL() MessageMapEntry{.kind = MessageMapEntry::Kind::WindowMessage, .code = WM_VSCROLL},
#define ON_WM_TIMER() MessageMapEntry{.kind = MessageMapEntry::Kind::WindowMessage, .code = WM_TIMER},
