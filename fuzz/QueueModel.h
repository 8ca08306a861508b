// For the key translation targets: the key queue beside a model of what it
// must hold (keys in the order typed, the newest dropped when it is full),
// compared whenever a key is taken out.
#pragma once

#include <deque>
#include <string>

#include "FuzzSupport.h"
#include "system/KeyQueue.h"

namespace mishen::fuzz {

class QueueModel {
public:
    explicit QueueModel(const char* target) : target_(target) {}

    void push(const std::string& key) {
        queue_.push(key);
        if (model_.size() < KeyQueue::capacity) model_.push_back(key);
        if (queue_.size() != model_.size()) failure(target_, "key queue", "holds a different number of keys");
    }

    // Takes out one key, or all of them.
    void take(bool all) {
        do {
            const std::string key = queue_.pop();
            const std::string expected = model_.empty() ? std::string() : model_.front();
            if (!model_.empty()) model_.pop_front();
            if (key != expected) failure(target_, "key queue", "a key out of order");
        } while (all && !model_.empty());
        if (queue_.size() != model_.size()) failure(target_, "key queue", "holds a different number of keys");
    }

private:
    const char* target_;
    KeyQueue queue_;
    std::deque<std::string> model_;
};

}  // namespace mishen::fuzz
