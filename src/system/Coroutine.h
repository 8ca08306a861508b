// The language's coroutine support under one name: the standard header where
// the library has it, its experimental forerunner where the library is older
// (the page's toolchain), both the same machinery.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace mishen::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace mishen::co
#else
#include <experimental/coroutine>
namespace mishen::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace mishen::co
#endif
