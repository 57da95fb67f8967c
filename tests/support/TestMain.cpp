// Test programs adopt the locale of their environment, as the Qt program does, so that a run under a
// French locale shows any dependence on the process locale.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const char* adopted = std::setlocale(LC_ALL, "");
    if (adopted == nullptr && std::getenv("STRATOVA_REQUIRE_LOCALE") != nullptr)
    {
        std::fprintf(stderr, "The locale named by the environment is not installed on this machine.\n");
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
