// The key queue between a platform and the lesson: its order and its limit.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "system/KeyQueue.h"

namespace mishen {
namespace {

TEST(KeyQueue, FullQueueDropsTheNewestKeysAndKeepsTheOrder) {
    KeyQueue queue;
    for (int i = 0; i < 300; ++i) queue.push(std::to_string(i));
    ASSERT_EQ(queue.size(), KeyQueue::capacity);
    for (std::size_t i = 0; i < KeyQueue::capacity; ++i) ASSERT_EQ(queue.pop(), std::to_string(i));
    EXPECT_EQ(queue.pop(), "");
    // Once there is room again, keys are taken again.
    queue.push("a");
    EXPECT_EQ(queue.pop(), "a");
}

}  // namespace
}  // namespace mishen
