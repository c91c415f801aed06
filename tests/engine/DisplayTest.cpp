/*
 * Covers the display's mapping from window points to frame points, its resizing, drawing and
 * reading of frames, and its opening and closing. Window points count y down from the top, while
 * screen points count it up from the bottom. Most tests use the display that the fixture holds
 * open; the DisplayClosed tests need none to be open, since only one can exist at a time.
 */
#include "engine/render/Display.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class DisplayTest : public Testing::HeadlessFixture {};

struct LetterboxCase {
    const char* name;
    int windowWidth, windowHeight;
    Vector2 window;
    Vector2 screen;
};

class Letterbox : public DisplayTest, public ::testing::WithParamInterface<LetterboxCase> {};

// The 540 x 960 frame keeps its shape in any window: bars fill the rest.
TEST_P(Letterbox, WindowPointsMapIntoTheFrame) {
    const LetterboxCase& c = GetParam();
    // Only the window changes here; FitFrameToWindow is not called, so the frame keeps its 540 x
    // 960 pixels and is scaled and centred.
    SDL_SetWindowSize(GetDisplay().Window(), c.windowWidth, c.windowHeight);
    Vector2 screen = GetDisplay().WindowToScreen(c.window);
    EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
    EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
}

// A 1080 x 960 window leaves (1080 - 540) / 2 = 270 pixels of bar on each side, so window x 100
// becomes -170: points on a bar are not clamped. At double size the scale is 2, and (540, 960)
// becomes (270, 480).
INSTANTIATE_TEST_SUITE_P(
    Display, Letterbox,
    ::testing::Values(LetterboxCase{"SameSize", 540, 960, {0, 0}, {0, 960}},
                      LetterboxCase{"SameSizeBottomRight", 540, 960, {540, 960}, {540, 0}},
                      LetterboxCase{"WideWindowHasBarsLeftAndRight", 1080, 960, {270, 480}, {0, 480}},
                      LetterboxCase{"WideWindowOnTheBarIsOutside", 1080, 960, {100, 480}, {-170, 480}},
                      LetterboxCase{"TallWindowHasBarsAboveAndBelow", 540, 1200, {270, 120}, {270, 960}},
                      LetterboxCase{"DoubleSizeHalvesPoints", 1080, 1920, {540, 960}, {270, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame follows the window in its opening shape; the bars take the rest, and points keep
// mapping into the frame at its new size.
TEST_F(DisplayTest, TheFrameFollowsTheWindowInItsOpeningShape) {
    // The tighter side decides the size: 800 x 800 is limited by its height, giving 800 * 540 /
    // 960 = 450 wide, and 1280 x 720 gives 405.
    struct Case {
        int WindowWidth, WindowHeight, Width, Height;
    } cases[] = {{800, 800, 450, 800}, {1080, 1920, 1080, 1920}, {1280, 720, 405, 720}, {540, 960, 540, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.WindowWidth) + "x" + std::to_string(c.WindowHeight));
        SDL_SetWindowSize(GetDisplay().Window(), c.WindowWidth, c.WindowHeight);
        GetDisplay().FitFrameToWindow();
        EXPECT_EQ(GetDisplay().Width(), c.Width);
        EXPECT_EQ(GetDisplay().Height(), c.Height);
        EXPECT_EQ(Display::ScreenHeight(), c.Height);
        EXPECT_FALSE(GetDisplay().FitFrameToWindow()) << "the same size again changes nothing";
        // The centre may be off by half a pixel, which leaves room for rounding of the bars.
        Vector2 centre = GetDisplay().WindowToScreen({c.WindowWidth * 0.5f, c.WindowHeight * 0.5f});
        EXPECT_NEAR(centre.x, c.Width * 0.5f, 0.5f);
        EXPECT_NEAR(centre.y, c.Height * 0.5f, 0.5f);
        // A frame must be drawn at the new size before it is read back.
        RunFrames(1);
        auto frame = GetDisplay().ReadFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->w, c.Width);
    }
}

TEST_F(DisplayTest, TouchCoordinatesGoThroughTheSameBars) {
    SDL_SetWindowSize(GetDisplay().Window(), 1080, 960);
    // The fractions are of the whole window, bars included: x is 0.5 * 1080 - 270 = 270, and y is
    // 960 - 0.25 * 960 = 720.
    Vector2 screen = GetDisplay().NormalizedWindowToScreen({0.5f, 0.25f});
    EXPECT_NEAR(screen.x, 270, 0.01f);
    EXPECT_NEAR(screen.y, 720, 0.01f);
}

TEST_F(DisplayTest, OnlyOneDisplayOpensAtATime) {
    Testing::LogCapture log;
    DisplayOptions options;
    options.Headless = true;
    EXPECT_EQ(Display::Open(options), nullptr);
    EXPECT_TRUE(log.Contains("A display is open already."));
    // The refused opening must leave the first display current.
    EXPECT_EQ(Display::Current(), &GetDisplay());
}

TEST_F(DisplayTest, FrameIsDrawnInTheRenderPhaseOfEveryFrame) {
    int before = GetDisplay().FramesDrawn();
    RunFrames(3);
    EXPECT_EQ(GetDisplay().FramesDrawn(), before + 3);
}

TEST_F(DisplayTest, PixelsOutsideTheFrameAreNone) {
    RunFrames(1);
    EXPECT_FALSE(GetDisplay().PixelAt(-1, 0));
    // Valid rows run from 0 to 959, so 960 is the first one outside.
    EXPECT_FALSE(GetDisplay().PixelAt(0, 960));
    EXPECT_TRUE(GetDisplay().PixelAt(539, 959));
}

TEST_F(DisplayTest, ScreenshotIntoAFolderThatCannotBeMadeFails) {
    RunFrames(1);
    Testing::LogCapture log;
    // The /proc file system does not let folders be created, so this path fails even for a
    // privileged user.
    EXPECT_FALSE(GetDisplay().SaveScreenshot("/proc/quillo/shot.png"));
    EXPECT_FALSE(log.Lines(LogLevel::Error).empty());
}

TEST(DisplayClosed, ScreenFallsBackToThePortraitDefault) {
    // An earlier test that left a display open would make the default sizes below meaningless, so
    // the test stops here.
    ASSERT_EQ(Display::Current(), nullptr);
    EXPECT_EQ(Display::ScreenWidth(), DisplayOptions::DefaultWidth);
    EXPECT_EQ(Display::ScreenHeight(), DisplayOptions::DefaultHeight);
}

TEST(DisplayClosed, OpeningAndClosingChangesTheGeneration) {
    uint64_t before = Display::Generation();
    DisplayOptions options;
    options.Headless = true;
    options.Width = 200;
    options.Height = 300;
    {
        // The display closes when this handle leaves the block, which the checks after it depend
        // on.
        auto display = Display::Open(options);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(Display::ScreenWidth(), 200);
        EXPECT_NE(Display::Generation(), before);
    }
    EXPECT_EQ(Display::Current(), nullptr);
    // Opening and closing each advance the number, so from 4 it must reach at least 6. Anything
    // that remembers a generation can thus tell that its display is gone.
    EXPECT_GT(Display::Generation(), before + 1);
}

} // namespace
