#include "ed/InputQueue.h"

#include <algorithm>

InputQueue& InputQueue::instance()
{
    static InputQueue queue;
    return queue;
}

void InputQueue::add(InputItem item) { frames_.front().push_back(std::move(item)); }

void InputQueue::add(std::wstring text, std::wstring origin) { add(InputItem{std::move(text), std::move(origin), nullptr}); }

void InputQueue::addFirst(std::vector<InputItem> items)
{
    // An empty insert in the middle of a deque moves the items on one side onto themselves, and a
    // string moved onto itself comes out empty: the script lines after it would be lost.
    if (items.empty())
        return;
    std::deque<InputItem>& queue = frames_.front();
    auto after = std::find_if(queue.begin(), queue.end(), [](const InputItem& item) { return !item.queued; });
    queue.insert(after, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

std::optional<InputItem> InputQueue::take()
{
    if (top().empty())
        return std::nullopt;
    InputItem item = std::move(top().front());
    top().pop_front();
    while (!top().empty() && top().front().driverAnswer) {
        DialogDriver::instance().queue(*top().front().driverAnswer);
        top().pop_front();
    }
    if (!inFrame() && !item.queued)
        lastTaken_ = item;
    return item;
}

void InputQueue::putBack(InputItem item) { top().push_front(std::move(item)); }

const InputItem* InputQueue::peek() const { return top().empty() ? nullptr : &top().front(); }

bool InputQueue::empty() const { return top().empty(); }

void InputQueue::pushFrame(std::vector<InputItem> items)
{
    frames_.emplace_back(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void InputQueue::popFrame()
{
    if (inFrame())
        frames_.pop_back();
}

void InputQueue::clear()
{
    frames_.assign(1, {});
    lastTaken_ = {};
}
