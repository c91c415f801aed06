#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/WorldRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Engine {

namespace {
Display* CurrentDisplay = nullptr;
// Fine enough that a screenshot shows what the frame showed, text edges included.
constexpr int JpegQuality = 92;
uint64_t CurrentGeneration = 1;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The drivers that can show a window here. Left to itself SDL falls back to its offscreen driver
// when no display server answers, and the game then runs on with a window nobody can see; asking
// only for drivers that show something makes a missing display fail the start instead. Wayland's
// client library complains on stderr when it has no runtime folder, so it is asked for only when
// a compositor may be there.
std::string VisibleDrivers() {
    std::string drivers;
    auto add = [&drivers](const char* name) { drivers += (drivers.empty() ? "" : ",") + std::string(name); };
    if (IsSet("DISPLAY")) add("x11");
    if (IsSet("WAYLAND_DISPLAY") || IsSet("XDG_RUNTIME_DIR")) add("wayland");
    add("KMSDRM");
    return drivers;
}

std::string NoDisplayReason() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return "no display was found (DISPLAY is not set)";
    std::string where = IsSet("DISPLAY") ? std::string("DISPLAY=") + std::getenv("DISPLAY")
                                         : std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
    return "no display server answers at " + where;
}
} // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string* problem) {
    // Reasons go to the caller when it asked for them (it words the one line the user sees),
    // else to the log.
    auto fail = [problem](const std::string& reason) {
        if (problem)
            *problem = reason;
        else
            Log::Error(reason);
    };
    if (CurrentDisplay) {
        fail("A display is open already.");
        return nullptr;
    }
    if (options.Width <= 0 || options.Height <= 0) {
        fail("A display needs a positive size.");
        return nullptr;
    }
    bool driverHinted = false;
    bool windowDriversHinted = false;
    if (options.Headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
        driverHinted = true;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL would pull in the GL stack to accelerate a window nobody sees.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else if (!options.Headless && !SDL_WasInit(SDL_INIT_VIDEO)) {
        // At normal priority: a driver the user names in SDL_VIDEODRIVER still wins.
        windowDriversHinted = true;
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str(), SDL_HINT_NORMAL);
    }
    auto resetHints = [&] {
        if (driverHinted) {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        }
        if (windowDriversHinted) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // SDL's own words only help when the user chose the driver; ours list what was tried.
        fail(options.Headless           ? std::string("The video system could not start: ") + SDL_GetError()
             : IsSet("SDL_VIDEODRIVER") ? std::string("the video driver could not start: ") + SDL_GetError()
                                        : NoDisplayReason());
        resetHints();
        return nullptr;
    }
    if (windowDriversHinted) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // From here on the destructor undoes whatever was made, failure or not.
    std::unique_ptr<Display> display(new Display());
    display->_width = options.Width;
    display->_height = options.Height;
    display->_shapeWidth = options.Width;
    display->_shapeHeight = options.Height;
    display->_headless = options.Headless;
    display->_driverHinted = driverHinted;
    Uint32 windowFlags =
        options.Headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    display->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Width, options.Height, windowFlags);
    if (!display->_window) {
        fail(std::string("The window could not be made: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.Headless) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.VSync) flags |= SDL_RENDERER_PRESENTVSYNC;
        display->_renderer = SDL_CreateRenderer(display->_window, -1, flags);
        if (!display->_renderer)
            Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    }
    if (!display->_renderer)
        display->_renderer =
            SDL_CreateRenderer(display->_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!display->_renderer) {
        fail(std::string("The renderer could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(display->_renderer, &info) == 0)
        display->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    display->_frame = SDL_CreateTexture(display->_renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, options.Width, options.Height);
    if (!display->_frame) {
        fail(std::string("The frame could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(display->_frame, SDL_ScaleModeLinear);

    ++CurrentGeneration;
    CurrentDisplay = display.get();
    Display* self = display.get();
    display->_renderSystem = World::AddSystem(FramePhase::Render, [self] { self->RenderFrame(); });
    return display;
}

Display::~Display() {
    World::RemoveSystem(_renderSystem);
    if (CurrentDisplay == this) CurrentDisplay = nullptr;
    // Textures made for this renderer go with it; the new generation tells their owners so.
    ++CurrentGeneration;
    FontLibrary::Shutdown();
    if (_frame) SDL_DestroyTexture(_frame);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (_driverHinted) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
}

Display* Display::Current() {
    return CurrentDisplay;
}
int Display::ScreenWidth() {
    return CurrentDisplay ? CurrentDisplay->_width : DisplayOptions::DefaultWidth;
}
int Display::ScreenHeight() {
    return CurrentDisplay ? CurrentDisplay->_height : DisplayOptions::DefaultHeight;
}
uint64_t Display::Generation() {
    return CurrentGeneration;
}

SDL_FRect Display::FrameRectInWindow() const {
    int w = _width, h = _height;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    float scale = std::min(static_cast<float>(w) / _width, static_cast<float>(h) / _height);
    float fw = _width * scale, fh = _height * scale;
    return {(w - fw) * 0.5f, (h - fh) * 0.5f, fw, fh};
}

Vector2 Display::WindowToScreen(Vector2 p) const {
    SDL_FRect frame = FrameRectInWindow();
    float x = (p.x - frame.x) * _width / frame.w;
    float y = (p.y - frame.y) * _height / frame.h;
    return {x, _height - y};
}

Vector2 Display::NormalizedWindowToScreen(Vector2 n) const {
    int w = _width, h = _height;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return WindowToScreen({n.x * w, n.y * h});
}

bool Display::FitFrameToWindow() {
    if (!_window || !_renderer) return false;
    int w = 0, h = 0;
    // In drawable pixels: a high density window gets a frame as sharp as its screen.
    if (_headless || SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) SDL_GetWindowSize(_window, &w, &h);
    if (w <= 0 || h <= 0) return false; // minimised
    const double scale =
        std::min(static_cast<double>(w) / _shapeWidth, static_cast<double>(h) / _shapeHeight);
    const int width = std::max(1, static_cast<int>(std::lround(_shapeWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(_shapeHeight * scale)));
    if (width == _width && height == _height) return false;
    SDL_Texture* frame =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame) {
        Log::Warning(std::string("The frame could not follow the window's size: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    SDL_DestroyTexture(_frame);
    _frame = frame;
    _width = width;
    _height = height;
    return true;
}

void Display::RenderFrame() {
    SDL_SetRenderTarget(_renderer, _frame);
    SDL_RenderSetViewport(_renderer, nullptr);
    RenderContext context{_renderer, _width, _height, _frame};
    // A frame that would come out the same as the one the texture holds is left as it is.
    if (!RenderPipeline::FrameUnchanged(context)) {
        // Once is enough: the world's first camera clears the whole frame when it clears.
        if (!WorldRenderer::ClearsFrame()) {
            SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
            SDL_RenderClear(_renderer);
        }
        RenderPipeline::Run(context);
    }
    // SDL queues draws until something needs the pixels. Headless nothing does until a
    // screenshot, so without this every frame's draws would pile up and run at once.
    SDL_RenderFlush(_renderer);
    ++_framesDrawn;
}

void Display::Present() {
    if (_headless) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // The window may have more pixels than points (high density screens): scale the frame rect.
    int outW = 0, outH = 0, winW = 1, winH = 1;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    SDL_GetWindowSize(_window, &winW, &winH);
    SDL_FRect frame = FrameRectInWindow();
    float sx = static_cast<float>(outW) / winW, sy = static_cast<float>(outH) / winH;
    SDL_FRect dst{frame.x * sx, frame.y * sy, frame.w * sx, frame.h * sy};
    SDL_RenderCopyF(_renderer, _frame, nullptr, &dst);
    SDL_RenderPresent(_renderer);
}

SurfacePtr Display::ReadFrame() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _frame);
    int result =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(_renderer, previous);
    if (result != 0) {
        Log::Error(std::string("The frame could not be read: ") + SDL_GetError());
        return nullptr;
    }
    return surface;
}

std::optional<SDL_Color> Display::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return std::nullopt;
    auto frame = ReadFrame();
    if (!frame) return std::nullopt;
    int row = _height - 1 - y;
    Uint32 pixel = static_cast<const Uint32*>(frame->pixels)[row * (frame->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(pixel, frame->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

std::optional<ScreenshotFormat> Display::ScreenshotFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png") return ScreenshotFormat::Png;
    if (extension == ".jpg" || extension == ".jpeg") return ScreenshotFormat::Jpeg;
    return std::nullopt;
}

bool Display::SaveScreenshot(const std::filesystem::path& path) const {
    std::optional<ScreenshotFormat> format = ScreenshotFormatOf(path);
    if (!format) {
        Log::Error("The screenshot " + path.string() + " needs a .png or .jpg name.");
        return false;
    }
    auto frame = ReadFrame();
    if (!frame) return false;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    int written = *format == ScreenshotFormat::Png ? IMG_SavePNG(frame.get(), path.c_str())
                                                   : IMG_SaveJPG(frame.get(), path.c_str(), JpegQuality);
    if (written != 0) {
        Log::Error("The screenshot could not be written to " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
