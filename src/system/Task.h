// A step of the lesson that can wait: a coroutine that starts when awaited
// (or when the lesson's driver starts it) and hands back a value. Waiting for
// a key or a moment suspends the whole chain of tasks awaiting one another;
// the driver (Runner) resumes it when the wait is over. Control passes from a
// task to its parent and back through the driver's loop, never by nested
// calls, so a loop of tasks that finish at once never deepens the stack.
#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "system/Coroutine.h"

namespace mishen {

// Resumes the coroutines of one program in turn: the one whose turn it is
// now, else none until a wait is over.
class Runner {
public:
    // The coroutine to resume next.
    void schedule(co::coroutine_handle<> handle) { next_ = handle; }
    // Resumes scheduled coroutines until none is; true when one ran.
    bool runScheduled() {
        bool ran = false;
        while (next_) {
            co::coroutine_handle<> handle = std::exchange(next_, nullptr);
            handle.resume();
            ran = true;
        }
        return ran;
    }

private:
    co::coroutine_handle<> next_ = nullptr;
};

template <class T = void>
class Task;

namespace task {

// What every task's promise holds whatever its value: its parent, its runner
// and the exception it ended with.
struct PromiseBase {
    co::coroutine_handle<> parent = nullptr;
    Runner* runner = nullptr;
    std::exception_ptr error;

    co::suspend_always initial_suspend() noexcept { return {}; }
    // Done: the parent, if any, has its turn (through the runner's loop).
    struct Final {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(co::coroutine_handle<Promise> done) noexcept {
            PromiseBase& promise = done.promise();
            if (promise.parent && promise.runner) promise.runner->schedule(promise.parent);
        }
        void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() {
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace task

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = task::Promise<T>;
    using Handle = co::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { destroy(); }

    // --- awaited by another task: it runs from here, and the awaiting task
    // goes on with its value when it is done.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class Parent>
    void await_suspend(co::coroutine_handle<Parent> parent) noexcept {
        promise_type& promise = handle_.promise();
        promise.parent = parent;
        promise.runner = parent.promise().runner;
        promise.runner->schedule(handle_);
    }
    T await_resume() { return handle_.promise().take(); }

    // --- run by a driver as the root of its program.
    void start(Runner& runner) {
        handle_.promise().runner = &runner;
        runner.schedule(handle_);
    }
    bool valid() const { return bool(handle_); }
    bool done() const { return handle_ && handle_.done(); }
    // Once done: its value, or the exception it ended with rethrown.
    T result() { return handle_.promise().take(); }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }

    Handle handle_ = nullptr;
};

namespace task {

template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(co::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(co::coroutine_handle<Promise<void>>::from_promise(*this));
}

}  // namespace task

}  // namespace mishen
