/*
 * Loads a shared library at run time and binds its functions to pointers, with the C maths library
 * as the subject. A SharedLibrary gets the names to open and a callback that does the binding.
 * Neither is used until Load, which settles the outcome once and gives later calls the same
 * answer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SharedLibrary.h"

using namespace Engine;

namespace {

struct MathTable {
    double (*cos)(double) = nullptr;
    double (*sqrt)(double) = nullptr;
};

}  // namespace

TEST(SharedLibrary, BindsOnceForEveryThreadThatAsks) {
    MathTable table;
    std::atomic<int> binds{0};
    // The callback holds table and binds by reference, so both are declared before lib and outlive
    // it.
    SharedLibrary lib({"libm.so.6"}, [&](SharedLibrary::Binder& bind) {
        ++binds;
// X is applied to each listed name, so the fields of MathTable bear the names of the library's
// functions.
#define MATH_FUNCTIONS(X) X(cos) X(sqrt)
        ENGINE_BIND_ALL(bind, table, MATH_FUNCTIONS);
    });
    EXPECT_EQ(table.cos, nullptr);  // nothing opens before the first use

    std::atomic<int> loaded{0};
    std::vector<std::thread> threads;
    // Eight threads compete for the first Load. All must see success although one alone runs the
    // callback, and the joins make the bound pointers visible to this thread.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { loaded += lib.Load() ? 1 : 0; });
    for (auto& t : threads) t.join();

    EXPECT_EQ(loaded, 8);
    EXPECT_EQ(binds, 1);
    EXPECT_TRUE(lib.error().empty());
    ASSERT_NE(table.cos, nullptr);
    EXPECT_DOUBLE_EQ(table.cos(0.0), 1.0);
    EXPECT_DOUBLE_EQ(table.sqrt(81.0), 9.0);
}

TEST(SharedLibrary, MissingLibraryOrFunctionFailsCleanlyAndStaysFailed) {
    struct Case {
        std::vector<std::string> names;
        const char* function;
        const char* named;  // what the error must mention
        int binds;
    };
    // Every name must open before the callback runs: in the second case libm.so.6 is present, yet
    // binds stays 0. In the third the library opens, so the callback runs once and the function
    // lookup fails.
    const Case cases[] = {
        {{"libtavix-absent.so.1"}, "cos", "libtavix-absent.so.1", 0},
        {{"libm.so.6", "libtavix-absent.so.1"}, "cos", "libtavix-absent.so.1", 0},
        {{"libm.so.6"}, "tavix_absent_function", "tavix_absent_function", 1},
    };
    for (const auto& c : cases) {
        double (*fn)(double) = nullptr;
        int binds = 0;
        SharedLibrary lib(c.names, [&](SharedLibrary::Binder& bind) {
            ++binds;
            bind(fn, c.function);
        });
        EXPECT_FALSE(lib.Load()) << c.named;
        EXPECT_NE(lib.error().find(c.named), std::string::npos) << lib.error();
        EXPECT_FALSE(lib.Load()) << c.named;  // settled: not tried again
        EXPECT_EQ(binds, c.binds) << c.named;
    }
}
