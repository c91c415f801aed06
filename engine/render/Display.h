#pragma once
// The game's window and renderer. The frame is drawn in screen pixels (540 x 960 unless told
// otherwise) into an offscreen texture, then scaled into the window with bars. When the window is
// resized the frame takes the largest size of the same shape that fits it (FitFrameToWindow), so
// the layout stays portrait and every coordinate stays in screen pixels of the current frame.
//
// Headless, the display runs on SDL's offscreen video driver with the software renderer: the same
// frames are drawn, nothing is shown, and the frame can be read back or saved as a PNG.
//
// One display is open at a time. While it is open its frame is drawn in the world's Render phase.
#include "engine/core/Math.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct DisplayOptions {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    bool Headless = false;
    bool VSync = true;
    std::string Title = "Quillo";
};

enum class ScreenshotFormat { Png, Jpeg };

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Display {
public:
    // nullptr when SDL cannot make the window or renderer (a window also needs a display server:
    // SDL's invisible fallback drivers are not taken for one), or when a display is open already.
    // The reason goes into problem when given, else to the log.
    static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string* problem = nullptr);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();
    // The screen in pixels: the open display's frame, else the default portrait size.
    static int ScreenWidth();
    static int ScreenHeight();
    // Changes whenever a display opens or closes; textures made for an older one are stale.
    static uint64_t Generation();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Headless() const { return _headless; }
    bool HasVSync() const { return _vsync; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

    // A point in window coordinates (SDL's, y down) to screen pixels (y up, from the bottom-left
    // corner of the frame); points on the bars land outside 0..Width, 0..Height.
    Vector2 WindowToScreen(Vector2 windowPoint) const;
    // SDL's touch coordinates (0..1 over the window) to screen pixels.
    Vector2 NormalizedWindowToScreen(Vector2 normalized) const;
    // Where the frame sits in the window, in window coordinates.
    SDL_FRect FrameRectInWindow() const;

    // Makes the frame the largest one of the opening size's shape that fits the window now, so a
    // resized window keeps the portrait layout (the rest is bars) and is drawn at its own
    // sharpness: the cameras and canvases read the new size from the next frame on. False when
    // the frame stays as it was (same size, or no frame of the new size could be made).
    bool FitFrameToWindow();

    // Draws one frame: clears it and runs the render passes.
    void RenderFrame();
    // Shows the last frame in the window; does nothing headless.
    void Present();
    int FramesDrawn() const { return _framesDrawn; }

    // The last frame as a new ARGB8888 surface; nullptr on failure.
    SurfacePtr ReadFrame() const;
    // One pixel of the last frame at screen coordinates (y up); nullopt outside the frame.
    std::optional<SDL_Color> PixelAt(int x, int y) const;
    // Writes the last frame in the format its name asks for (ScreenshotFormatOf), making the
    // folder; false (logged) on failure or for a name of another format.
    bool SaveScreenshot(const std::filesystem::path& path) const;
    // The picture format a file name asks for by its extension, whatever its case (.png; .jpg or
    // .jpeg); nullopt for any other.
    static std::optional<ScreenshotFormat> ScreenshotFormatOf(const std::filesystem::path& path);

private:
    Display() = default;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _frame = nullptr;
    int _width = 0, _height = 0;
    // The opening size, whose shape every later frame keeps.
    int _shapeWidth = 0, _shapeHeight = 0;
    bool _headless = false;
    bool _vsync = false;
    bool _driverHinted = false;
    int _renderSystem = 0;
    int _framesDrawn = 0;
};

} // namespace Engine
