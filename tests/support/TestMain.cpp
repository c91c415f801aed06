#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // No test may ever touch the player's saved progress: every test process gets its own save
    // folder unless the environment already names one.
    if (!std::getenv("QUILLO_SAVE_DIR")) {
        auto dir = std::filesystem::temp_directory_path() / ("quillo-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        setenv("QUILLO_SAVE_DIR", dir.c_str(), 1);
    }
    // SDL's invisible video driver and silent audio, unless the environment names others. Set
    // here because CTest's ENVIRONMENT property passes only the first of several variables
    // through gtest_discover_tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    if (const char* dir = std::getenv("QUILLO_SAVE_DIR");
        dir && std::string(dir).find("quillo-test-") != std::string::npos) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    return result;
}
