// The key queue between a platform and the keyboard.
#include "system/KeyQueue.h"

namespace mishen {

void KeyQueue::push(const std::string& key) {
    // A full queue keeps what it has: the keys already typed stay in order.
    if (keys_.size() >= capacity) return;
    keys_.push_back(key);
}

std::string KeyQueue::pop() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace mishen
