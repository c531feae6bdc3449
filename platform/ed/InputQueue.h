#pragma once
#include "mfc/DialogDriver.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One answer for the host: a line as typed (a command, an answer, a selection, a host line), or
// an answer for a dialog or message box (text then says what it is, for messages). origin names
// where it came from ("demo.scr:12"). A string sent for execution arrives as queued items, which
// may ask not to be echoed.
struct InputItem {
    std::wstring text;
    std::wstring origin;
    std::shared_ptr<const DriverAnswer> driverAnswer;
    bool queued = false;
    bool echo = true;
};

// The one source of everything a person would type or click. A script or a test fills it; the
// command runner and every input function take from it. Answers for dialogs and message boxes go
// to the dialog driver as soon as the item before them has been taken: the dialog they answer
// opens in response to that item. A command run with its own arguments
// (acedCommand) reads them from a frame pushed above the queue, and a frame that runs out answers
// nothing rather than reading on into the queue below.
class InputQueue {
public:
    static InputQueue& instance();

    void add(InputItem item);
    void add(std::wstring text, std::wstring origin = {});
    // Before everything else but the strings sent for execution that still wait: those run in
    // the order they were sent, before the rest of a script.
    void addFirst(std::vector<InputItem> items);
    std::optional<InputItem> take();
    // Back to the front of where it was taken from: the rest of an answer that a blank ended.
    void putBack(InputItem item);
    const InputItem* peek() const;
    bool empty() const;
    // The strings sent for execution that wait at the front, to run before the rest of a script.
    std::size_t queuedAtFront() const;

    void pushFrame(std::vector<InputItem> items);
    void popFrame();
    bool inFrame() const { return frames_.size() > 1; }

    // The line of input taken last from the queue itself (not from a frame, not a string sent for
    // execution), for messages that name a line.
    const InputItem& lastTaken() const { return lastTaken_; }
    void clear();

private:
    std::deque<InputItem>& top() { return frames_.back(); }
    const std::deque<InputItem>& top() const { return frames_.back(); }

    std::vector<std::deque<InputItem>> frames_{1};
    InputItem lastTaken_;
};
