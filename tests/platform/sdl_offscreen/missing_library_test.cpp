// The library named when SDL's video cannot start for want of one: the first
// of a list that the system's loader cannot open, with the loader's reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/SdlWindow.h"

namespace mishen {
namespace {

TEST(MissingLibrary, NamesTheFirstTheLoaderCannotOpen) {
    // Every one there: nothing to name.
    EXPECT_EQ(missingLibrary({"libc.so.6", "libm.so.6"}), "");
    EXPECT_EQ(missingLibrary({}), "");

    // One missing after one that is there, and before another missing one.
    const std::string message = missingLibrary({"libc.so.6", "libmishen-absent.so.6", "libmishen-gone.so.1"});
    EXPECT_EQ(message.rfind("libmishen-absent.so.6 not found (", 0), 0u) << message;
    EXPECT_EQ(message.find("libmishen-gone"), std::string::npos) << message;
    // The loader's own reason in brackets at the end.
    EXPECT_NE(message.find("cannot open shared object file"), std::string::npos) << message;
    EXPECT_EQ(message.back(), ')') << message;
}

}  // namespace
}  // namespace mishen
