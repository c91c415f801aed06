/*
 * Feeds argument lists to CommandLine::Parse and checks either the options that come out or the
 * exact error text. Two parameterised suites hold the cases as tables, one for lines that must be
 * accepted and one for lines that must be refused, so a new case is one more table entry. Parse
 * gets its arguments as a plain vector without the program name, and no case depends on another. A
 * last test holds the usage text to the list of options.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct GoodCase {
    const char* name;
    std::vector<std::string> args;
    // A plain function pointer, so the lambdas in the table can't capture anything; what they
    // check has to come from the options passed in.
    void (*check)(const AppOptions&);
};

class GoodCommandLine : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodCommandLine, IsUnderstood) {
    ParsedOptions parsed = CommandLine::Parse(GetParam().args);
    // This has to stop the test on failure: the checks dereference optional values that a refused
    // line may never have filled.
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    GetParam().check(parsed.Options);
}

// The last argument turns each case's name into part of the test's name. GoogleTest wants such
// names unique within the suite and made of letters and digits, so no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    AppOptions, GoodCommandLine,
    ::testing::Values(
        GoodCase{"NothingMeansAWindowAtTheDefaultSize",
                 {},
                 [](const AppOptions& o) {
                     EXPECT_FALSE(o.Headless());
                     EXPECT_EQ(o.WindowWidth, 540);
                     EXPECT_EQ(o.WindowHeight, 960);
                     // The optional settings count as true when they hold a value, so this one
                     // line proves that none of them was filled in by default.
                     EXPECT_FALSE(o.DataDir || o.SaveDir || o.ScreenshotPath || o.Help);
                 }},
        GoodCase{"Folders",
                 {"--data-dir", "/opt/quillo/data", "--save-dir=/tmp/profile 2"},
                 [](const AppOptions& o) {
                     // The two folders are given in the two accepted spellings, value as the next
                     // argument and value after an equals sign. The space in the second must
                     // survive, as each argument arrives whole.
                     EXPECT_EQ(*o.DataDir, "/opt/quillo/data");
                     EXPECT_EQ(*o.SaveDir, "/tmp/profile 2");
                 }},
        GoodCase{"WindowSize",
                 {"--window", "720x1280"},
                 [](const AppOptions& o) {
                     EXPECT_EQ(o.WindowWidth, 720);
                     EXPECT_EQ(o.WindowHeight, 1280);
                 }},
        GoodCase{"HeadlessWithScreenshot",
                 {"--headless-frames=120", "--screenshot", "out/boot.png"},
                 [](const AppOptions& o) {
                     EXPECT_TRUE(o.Headless());
                     EXPECT_EQ(o.HeadlessFrames, 120);
                     EXPECT_EQ(*o.ScreenshotPath, "out/boot.png");
                 }},
        GoodCase{"PointerScriptIsCarriedAsGiven",
                 {"--headless-frames", "300", "--pointer-script", "90:press:2,5;94:release:3,5"},
                 [](const AppOptions& o) { EXPECT_EQ(*o.PointerScript, "90:press:2,5;94:release:3,5"); }},
        GoodCase{"Help", {"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.Help); }},
        GoodCase{"ShortHelp", {"-h"}, [](const AppOptions& o) { EXPECT_TRUE(o.Help); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* error;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedWithAReason) {
    ParsedOptions parsed = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(parsed.Ok());
    // The whole sentence is compared, including the rejected value it quotes, so rewording a
    // message in the parser means changing the table below too.
    EXPECT_EQ(parsed.Error, GetParam().error);
}

// The window cases fail for different reasons, a missing height, sides of 10 below the minimum of
// 64, and trailing letters after a good size, yet share one message. The screenshot cases with a
// wrong file name also pass --headless-frames, since without it the error would be the one about
// that missing option.
INSTANTIATE_TEST_SUITE_P(
    AppOptions, BadCommandLine,
    ::testing::Values(
        BadCase{"UnknownOption", {"--fullscreen"}, "Unknown option --fullscreen."},
        BadCase{"StrayArgument", {"level5"}, "Unexpected argument level5."},
        BadCase{"MissingValue", {"--data-dir"}, "--data-dir needs a value."},
        BadCase{"EmptyValue", {"--save-dir="}, "--save-dir needs a value."},
        BadCase{
            "WindowWithoutX",
            {"--window", "540"},
            "--window wants WIDTHxHEIGHT in pixels, each from 64 to 16384 (for example 540x960), not 540."},
        BadCase{
            "WindowTooSmall",
            {"--window", "10x10"},
            "--window wants WIDTHxHEIGHT in pixels, each from 64 to 16384 (for example 540x960), not 10x10."},
        BadCase{"WindowWithJunk",
                {"--window", "540x960px"},
                "--window wants WIDTHxHEIGHT in pixels, each from 64 to 16384 (for example 540x960), not "
                "540x960px."},
        BadCase{"ZeroFrames",
                {"--headless-frames", "0"},
                "--headless-frames wants a whole number of frames from 1 to 10000000, not 0."},
        BadCase{"NegativeFrames",
                {"--headless-frames", "-5"},
                "--headless-frames wants a whole number of frames from 1 to 10000000, not -5."},
        BadCase{
            "ScreenshotWithoutHeadless", {"--screenshot", "a.png"}, "--screenshot needs --headless-frames."},
        BadCase{"ScreenshotOfAnotherFormat",
                {"--headless-frames", "1", "--screenshot", "shot.bmp"},
                "--screenshot writes .png or .jpg files, not shot.bmp."},
        BadCase{"ScreenshotWithoutExtension",
                {"--headless-frames", "1", "--screenshot", "shot"},
                "--screenshot writes .png or .jpg files, not shot."}),
    [](const auto& info) { return std::string(info.param.name); });

// An option added to the parser should be added to this list as well, as the test can only look
// for the names written here.
TEST(AppOptions, UsageNamesEveryOption) {
    std::string usage = CommandLine::Usage("quillo");
    for (const char* option : {"--data-dir", "--save-dir", "--window", "--headless-frames", "--screenshot",
                               "--pointer-script", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
