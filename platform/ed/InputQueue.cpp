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
    std::deque<InputItem>& queue = top();
    if (queue.empty())
        return std::nullopt;
    // What takes memory is done while the item is still first, so that memory running short leaves
    // it there, for the message that names its line; each answer after it leaves the queue once the
    // driver holds it.
    const bool fromScript = !inFrame() && !queue.front().queued;
    InputItem taken = fromScript ? queue.front() : InputItem{};
    while (queue.size() > 1 && queue[1].driverAnswer) {
        DialogDriver::instance().queue(*queue[1].driverAnswer);
        queue.erase(queue.begin() + 1);
    }
    std::optional<InputItem> item(std::move(queue.front()));
    queue.pop_front();
    if (fromScript)
        lastTaken_ = std::move(taken);
    return item;
}

void InputQueue::putBack(InputItem item) { top().push_front(std::move(item)); }

const InputItem* InputQueue::peek() const { return top().empty() ? nullptr : &top().front(); }

bool InputQueue::empty() const { return top().empty(); }

std::size_t InputQueue::queuedAtFront() const
{
    const std::deque<InputItem>& queue = frames_.front();
    return static_cast<std::size_t>(
        std::find_if(queue.begin(), queue.end(), [](const InputItem& item) { return !item.queued; }) - queue.begin());
}

void InputQueue::pushFrame(std::vector<InputItem> items)
{
    frames_.emplace_back(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

void InputQueue::popFrame()
{
    if (inFrame())
        frames_.pop_back();
}

// Takes no memory: it runs when a script stops, memory running short among the reasons.
void InputQueue::clear()
{
    frames_.erase(frames_.begin() + 1, frames_.end());
    frames_.front().clear();
    lastTaken_ = {};
}
