// The key presses between a platform, which fills the queue through the
// classroom's rules, and the lesson's screens, which read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace mishen {

// The key queue the platform fills. Keys are kept in the order typed; a full
// queue drops the newest key.
class KeyQueue {
public:
    static constexpr std::size_t capacity = 256;

    // A key that gives characters: one for an ordinary key, two (0 and the
    // scan code) for an extended key.
    void push(const std::string& key);
    // Any key press at all, a shift key included; ends a timed wait.
    void notePress() { ++presses_; }

    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    std::string pop();
    void clear() { keys_.clear(); }
    std::uint64_t presses() const { return presses_; }

private:
    std::deque<std::string> keys_;
    std::uint64_t presses_ = 0;
};

}  // namespace mishen
