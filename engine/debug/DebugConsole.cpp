/*
 * Keeps a list of named options with callbacks and, while shown, draws them as widgets in an ImGui
 * window at the end of the game's frame. Everything lives in one ConsoleState reached through S():
 * registration fills its options, events update its mouse and button state, and Draw turns both
 * into an ImGui frame. Draw then stores what ImGui wants to capture, and event handling and the
 * pointer layer answer from those flags until the next draw. Start comes before Show, and the
 * ImGui context is only made on the first frame that needs it. A world reset drops the options and
 * the started state but keeps the context and the hooks into the loop.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/app/App.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderPipeline.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

constexpr const char* WindowTitle = "Debug options";
constexpr int PointerLayerOrder = -1000; // asked before every canvas
constexpr float FontPixels = 18;

// Only the callbacks that belong to Kind are filled in. The Add functions put a do-nothing
// callback where the caller passed an empty one, so drawing and pressing call them without a
// check.
struct Option {
    DebugOptionKind Kind = DebugOptionKind::Button;
    std::string Category;
    std::string Name;
    std::function<void()> Press;
    std::function<bool()> GetBool;
    std::function<void(bool)> SetBool;
    std::function<float()> GetFloat;
    std::function<void(float)> SetFloat;
    std::function<int()> GetInt;
    std::function<void(int)> SetInt;
    float Minimum = 0, Maximum = 1;
    int IntMinimum = 0, IntMaximum = 1;
    // Cleared whenever the window's contents are built again, so an option under a closed category
    // has no rectangle.
    std::optional<SDL_Rect> Rect;
};

// Three lifetimes meet here: options, Started and Shown end with a world reset, the ImGui fields
// end with Shutdown, and Attached and Hooked stay set for the whole process.
struct ConsoleState {
    std::vector<Option> Options;
    std::vector<std::string> Categories;
    bool Started = false;
    bool Shown = false;
    bool Attached = false;
    bool Hooked = false;

    ImGuiContext* Context = nullptr;
    // The renderer the ImGui backend was started with; null means the backend is not running and
    // must not be shut down.
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Font = nullptr;
    uint64_t FontGeneration = 0; // the display generation the font texture was made in
    // Performance counter value at the last draw, from which the next frame's elapsed time is
    // measured.
    uint64_t LastCounter = 0;

    // Mouse in target pixels; a press is held for at least one drawn frame so a click shorter
    // than a frame still registers.
    ImVec2 Mouse{-FLT_MAX, -FLT_MAX};
    bool Down[3] = {false, false, false};
    bool Pressed[3] = {false, false, false};
    // What the last drawn frame said it wants.
    bool WantMouse = false;
    bool WantKeyboard = false;
    bool WantText = false;
};

// Made on first use and never deleted, so it can be used while other static objects are being
// built or destroyed.
ConsoleState& S() {
    static ConsoleState* state = new ConsoleState;
    return *state;
}

// Makes the console's ImGui context current for the scope, so tool panels with their own context
// are left as they were.
class ContextScope {
public:
    ContextScope() : _previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(S().Context); }
    ~ContextScope() { ImGui::SetCurrentContext(_previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* _previous;
};

// The pointer goes into the options vector, so it holds only until an option is added or removed.
Option* Find(const std::string& category, const std::string& name) {
    for (auto& o : S().Options)
        if (o.Category == category && o.Name == name) return &o;
    return nullptr;
}

// An option with a known category and name is overwritten in its slot and so keeps its place in
// the window. A category is listed once, when its first option arrives.
void Put(Option option) {
    auto& s = S();
    if (std::find(s.Categories.begin(), s.Categories.end(), option.Category) == s.Categories.end())
        s.Categories.push_back(option.Category);
    if (Option* existing = Find(option.Category, option.Name))
        *existing = std::move(option);
    else
        s.Options.push_back(std::move(option));
}

// A throwing callback is logged under its option's name and the frame goes on, so ImGui's
// Begin/End and PushID/PopID pairs stay matched. Only exceptions derived from std::exception are
// caught.
template <class F> void Guarded(const Option& option, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(Format("Debug option {0}/{1} failed: {2}", option.Category, option.Name, e.what()));
    }
}

// SDL's window coordinates to the frame's pixels (the display letterboxes the frame in the window).
ImVec2 ToTarget(int x, int y) {
    if (Display* display = Display::Current()) {
        Vector2 screen = display->WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
        // Screen y counts up from the bottom while ImGui counts down from the top: with a height
        // of 720, a screen y of 700 becomes 20.
        return {screen.x, static_cast<float>(display->Height()) - screen.y};
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// ImGui numbers the buttons left, right, middle, which differs from SDL's order. Other buttons
// give -1, and the caller must not index with it.
int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// The console's context must be current here, as the font atlas is reached through ImGui::GetIO.
void ForgetFont(ConsoleState& s) {
    // A texture of a display that has closed went with its renderer; only a live one is freed.
    if (s.Font && s.FontGeneration == Display::Generation()) SDL_DestroyTexture(s.Font);
    s.Font = nullptr;
    if (s.Context) ImGui::GetIO().Fonts->SetTexID(nullptr);
}

bool MakeFont(ConsoleState& s, SDL_Renderer* renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The atlas owns these pixels, so they are not freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    s.Font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!s.Font) {
        Log::Warning(Format("Debug console: no font texture ({0}).", SDL_GetError()));
        return false;
    }
    // The pitch is in bytes, four per RGBA pixel: a 512 pixel wide atlas has rows of 2048 bytes.
    SDL_UpdateTexture(s.Font, nullptr, pixels, 4 * width);
    // Glyph shapes are in the alpha channel, so without blending each letter would be a filled
    // box.
    SDL_SetTextureBlendMode(s.Font, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(s.Font));
    s.FontGeneration = Display::Generation();
    return true;
}

// The renderer backend keeps the renderer it was started with; a new display brings a new one.
// The font texture is ours (the backend never makes one, as we never call its NewFrame), so a
// closed display's texture is never touched again.
bool BindRenderer(ConsoleState& s, SDL_Renderer* renderer) {
    // A new display's renderer can have the same address as the old one, so comparing pointers is
    // not enough; the generation tells them apart.
    const bool stale = s.Font && s.FontGeneration != Display::Generation();
    // A missing font fails this test too, so a texture that could not be made is tried again at
    // the next draw.
    if (renderer == s.Renderer && !stale && s.Font) return true;
    ForgetFont(s);
    if (s.Renderer) ImGui_ImplSDLRenderer_Shutdown();
    // Cleared before the new start, so that if Init fails nothing later shuts down a backend that
    // is not running.
    s.Renderer = nullptr;
    if (!ImGui_ImplSDLRenderer_Init(renderer)) return false;
    s.Renderer = renderer;
    return MakeFont(s, renderer);
}

// Values are not stored here: the getter is asked in each drawn frame and the setter runs only
// when the widget reports a change. If the getter throws, the widget shows false or zero for that
// frame.
void DrawOption(Option& option) {
    ImGui::PushID(option.Name.c_str());
    switch (option.Kind) {
    case DebugOptionKind::Button:
        if (ImGui::Button(option.Name.c_str())) Guarded(option, [&] { option.Press(); });
        break;
    case DebugOptionKind::Toggle: {
        bool value = false;
        Guarded(option, [&] { value = option.GetBool(); });
        if (ImGui::Checkbox(option.Name.c_str(), &value)) Guarded(option, [&] { option.SetBool(value); });
        break;
    }
    case DebugOptionKind::Number: {
        float value = 0;
        Guarded(option, [&] { value = option.GetFloat(); });
        if (ImGui::SliderFloat(option.Name.c_str(), &value, option.Minimum, option.Maximum))
            Guarded(option, [&] { option.SetFloat(value); });
        break;
    }
    case DebugOptionKind::Integer: {
        int value = 0;
        Guarded(option, [&] { value = option.GetInt(); });
        if (ImGui::SliderInt(option.Name.c_str(), &value, option.IntMinimum, option.IntMaximum))
            Guarded(option, [&] { option.SetInt(value); });
        break;
    }
    }
    // ImGui reports the rectangle of the last item submitted, so this must stay right after the
    // widget. Fractions are cut off: corners (20, 40) and (120, 60.5) give x 20, y 40, width 100,
    // height 20.
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    option.Rect = SDL_Rect{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                           static_cast<int>(max.y - min.y)};
    ImGui::PopID();
}

// Position and size apply only when the window first appears in this context, so later moves by
// the user stay. A 720 x 1280 target gives a 704 x 640 window, and neither side starts below 100.
void BuildWindow(int width, int height) {
    auto& s = S();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::max(width - 16, 100), std::max(height / 2, 100)),
                             ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin(WindowTitle, &open)) {
        for (auto& option : s.Options)
            option.Rect.reset();
        // Options may add or remove options when used; those changes show from the next frame.
        const std::vector<std::string> categories = s.Categories;
        for (const auto& category : categories) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            // The category becomes part of the widget ids, so options of the same name in two
            // categories do not react to each other.
            ImGui::PushID(category.c_str());
            for (size_t i = 0; i < s.Options.size(); ++i)
                if (s.Options[i].Category == category) DrawOption(s.Options[i]);
            ImGui::PopID();
        }
        if (s.Options.empty()) ImGui::TextUnformatted("No options registered.");
    }
    // ImGui needs End even when Begin returned false for a collapsed window.
    ImGui::End();
    if (!open) s.Shown = false;
}

// Attached and Hooked are left set, so a later Start does not add the handlers a second time. The
// options have to be registered again.
void ResetForWorld() {
    auto& s = S();
    // Options point into the objects the reset destroyed.
    s.Options.clear();
    s.Categories.clear();
    s.Started = false;
    s.Shown = false;
    s.Down[0] = s.Down[1] = s.Down[2] = false;
    s.Pressed[0] = s.Pressed[1] = s.Pressed[2] = false;
    s.WantMouse = s.WantKeyboard = s.WantText = false;
}

// Each way into the console that creates state calls this, and the flag keeps the reset hook from
// being added more than once.
void Hook() {
    auto& s = S();
    if (s.Hooked) return;
    s.Hooked = true;
    World::AddResetHook(ResetForWorld);
}

// Into the game's own loop: its events, its last render pass and its pointer.
void Attach() {
    auto& s = S();
    if (s.Attached) return;
    s.Attached = true;
    App::EventReceived().Add([](const SDL_Event& e) { DebugConsole::HandleEvent(e); });
    RenderPipeline::AddPass("DebugConsole", RenderPipeline::DebugOrder, [](const RenderContext& frame) {
        // The pass stays in the pipeline for good; while the console is hidden it costs only this
        // check.
        if (!S().Shown) return;
        // The context is made here rather than in Start because the frame supplies the renderer.
        // If that fails, the next shown frame tries again.
        if (!DebugConsole::IsInitialized()) {
            Display* display = Display::Current();
            if (!display || !DebugConsole::Initialize(display->Window(), frame.Renderer)) return;
        }
        DebugConsole::Draw(frame.Renderer, frame.Width, frame.Height);
    });
    PointerLayer layer;
    layer.Down = [](const PointerEventData&) { return S().Shown && S().WantMouse; };
    layer.Covers = [](Vector2) { return S().Shown && S().WantMouse; };
    Input::AddPointerLayer(std::move(layer), PointerLayerOrder);
}

} // namespace

void DebugConsole::AddButton(const std::string& category, const std::string& name,
                             std::function<void()> press) {
    Hook();
    Option o;
    o.Kind = DebugOptionKind::Button;
    o.Category = category;
    o.Name = name;
    o.Press = press ? std::move(press) : [] {};
    Put(std::move(o));
}

void DebugConsole::AddToggle(const std::string& category, const std::string& name, std::function<bool()> get,
                             std::function<void(bool)> set) {
    Hook();
    Option o;
    o.Kind = DebugOptionKind::Toggle;
    o.Category = category;
    o.Name = name;
    o.GetBool = get ? std::move(get) : [] { return false; };
    o.SetBool = set ? std::move(set) : [](bool) {};
    Put(std::move(o));
}

void DebugConsole::AddNumber(const std::string& category, const std::string& name, std::function<float()> get,
                             std::function<void(float)> set, float minimum, float maximum) {
    Hook();
    Option o;
    o.Kind = DebugOptionKind::Number;
    o.Category = category;
    o.Name = name;
    o.GetFloat = get ? std::move(get) : [] { return 0.f; };
    o.SetFloat = set ? std::move(set) : [](float) {};
    // Bounds given in reverse are put in order: 4 and 0 become a slider from 0 to 4.
    o.Minimum = std::min(minimum, maximum);
    o.Maximum = std::max(minimum, maximum);
    Put(std::move(o));
}

void DebugConsole::AddInteger(const std::string& category, const std::string& name, std::function<int()> get,
                              std::function<void(int)> set, int minimum, int maximum) {
    Hook();
    Option o;
    o.Kind = DebugOptionKind::Integer;
    o.Category = category;
    o.Name = name;
    o.GetInt = get ? std::move(get) : [] { return 0; };
    o.SetInt = set ? std::move(set) : [](int) {};
    o.IntMinimum = std::min(minimum, maximum);
    o.IntMaximum = std::max(minimum, maximum);
    Put(std::move(o));
}

bool DebugConsole::Remove(const std::string& category, const std::string& name) {
    auto& s = S();
    const auto before = s.Options.size();
    std::erase_if(s.Options, [&](const Option& o) { return o.Category == category && o.Name == name; });
    // The category goes with its last option; while one remains it keeps its place in the window.
    if (std::none_of(s.Options.begin(), s.Options.end(),
                     [&](const Option& o) { return o.Category == category; }))
        std::erase(s.Categories, category);
    return s.Options.size() != before;
}

void DebugConsole::RemoveCategory(const std::string& category) {
    auto& s = S();
    std::erase_if(s.Options, [&](const Option& o) { return o.Category == category; });
    std::erase(s.Categories, category);
}

// Grouped by category, not in plain order of adding: A/x, B/y, A/z come out as A/x, A/z, B/y.
std::vector<DebugOptionInfo> DebugConsole::Options() {
    auto& s = S();
    std::vector<DebugOptionInfo> out;
    for (const auto& category : s.Categories)
        for (const auto& o : s.Options)
            if (o.Category == category) out.push_back({o.Kind, o.Category, o.Name});
    return out;
}

// Works whether or not the console is started or shown. The result is true even when the callback
// threw, since that is only logged.
bool DebugConsole::Press(const std::string& category, const std::string& name) {
    Option* o = Find(category, name);
    if (!o || o->Kind != DebugOptionKind::Button) return false;
    const Option copy = *o; // the press may replace or remove the option
    Guarded(copy, [&] { copy.Press(); });
    return true;
}

// Makes showing possible but does not show the window.
void DebugConsole::Start() {
    Hook();
    Attach();
    S().Started = true;
}

bool DebugConsole::IsStarted() {
    return S().Started;
}

void DebugConsole::Show(bool shown) {
    auto& s = S();
    s.Shown = shown && s.Started;
    // A hidden console is not drawn, so nothing else would refresh these flags.
    if (!s.Shown) s.WantMouse = s.WantKeyboard = s.WantText = false;
}

bool DebugConsole::IsShown() {
    return S().Shown;
}
void DebugConsole::Toggle() {
    Show(!S().Shown);
}

// With a context already present the arguments are ignored; Draw moves the console to another
// renderer through BindRenderer.
bool DebugConsole::Initialize(SDL_Window* window, SDL_Renderer* renderer) {
    auto& s = S();
    Hook();
    if (s.Context) return true;
    if (!window || !renderer) return false;
    // The caller's context is put back whether binding succeeds or fails.
    ImGuiContext* previous = ImGui::GetCurrentContext();
    s.Context = ImGui::CreateContext();
    ImGui::SetCurrentContext(s.Context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no imgui.ini beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    // ImGui's own bitmap font is hard to read on a phone-sized window; the game's face is not.
    if (auto face = FontLibrary::Find(FontLibrary::DefaultFamily); face && face->Index == 0)
        io.Fonts->AddFontFromFileTTF(face->Path.c_str(), FontPixels);
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    const bool ok = BindRenderer(s, renderer);
    ImGui::SetCurrentContext(previous);
    if (!ok) {
        Shutdown();
        return false;
    }
    s.LastCounter = SDL_GetPerformanceCounter();
    return true;
}

// The texture and both backends go first, with the console's context current, because they find
// their data through it; the context goes last. Options and Started stay, so the console can be
// initialized again.
void DebugConsole::Shutdown() {
    auto& s = S();
    if (!s.Context) return;
    {
        ContextScope scope;
        ForgetFont(s);
        if (s.Renderer) ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    // If the console's context was current on entry, the scope has just restored it, and it must
    // not stay current once destroyed.
    if (ImGui::GetCurrentContext() == s.Context) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(s.Context);
    s.Context = nullptr;
    s.Renderer = nullptr;
}

bool DebugConsole::IsInitialized() {
    return S().Context != nullptr;
}

bool DebugConsole::HandleEvent(const SDL_Event& e) {
    auto& s = S();
    if (!s.Started) return false;
    // Press and release are both taken, even while hidden, so the game does not get half a
    // keystroke. Repeats are ignored, or holding the key would make the window flicker.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) &&
        (e.key.keysym.sym == ToggleKey || e.key.keysym.sym == AlternateToggleKey)) {
        if (e.type == SDL_KEYDOWN && !e.key.repeat) Toggle();
        return true;
    }
    if (!s.Shown) return false;
    switch (e.type) {
    // Mouse position and buttons are kept here instead of going through ImGui's SDL backend,
    // because they must first be converted from window to target pixels.
    case SDL_MOUSEMOTION:
        s.Mouse = ToTarget(e.motion.x, e.motion.y);
        return s.WantMouse;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        s.Mouse = ToTarget(e.button.x, e.button.y);
        const int i = ButtonIndex(e.button.button);
        if (i >= 0) {
            s.Down[i] = e.type == SDL_MOUSEBUTTONDOWN;
            // With a press and release between two draws Down is false again but Pressed is still
            // true, so the next draw reports the button held and the one after it released.
            if (s.Down[i]) s.Pressed[i] = true;
        }
        return s.WantMouse;
    }
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_WINDOWEVENT:
        // The console can be shown before its first draw has made the context; such events are
        // then not passed on to ImGui.
        if (s.Context) {
            ContextScope scope;
            ImGui_ImplSDL2_ProcessEvent(&e);
        }
        if (e.type == SDL_MOUSEWHEEL) return s.WantMouse;
        if (e.type == SDL_TEXTINPUT) return s.WantText;
        // ImGui hears of window changes such as focus, but the game needs them as well, so they
        // are never claimed.
        if (e.type == SDL_WINDOWEVENT) return false;
        return s.WantKeyboard;
    default:
        return false;
    }
}

bool DebugConsole::WantsKeyboard() {
    // Shown is checked too because closing the window with its own button hides it in the middle
    // of a draw, after which Draw still stores that frame's flags.
    return S().Shown && (S().WantKeyboard || S().WantText);
}
bool DebugConsole::WantsMouse() {
    return S().Shown && S().WantMouse;
}

void DebugConsole::Draw(SDL_Renderer* renderer, int width, int height) {
    auto& s = S();
    if (!s.Shown || !s.Context || !renderer || width <= 0 || height <= 0) return;
    ContextScope scope;
    if (!BindRenderer(s, renderer)) return;

    ImGuiIO& io = ImGui::GetIO();
    // The SDL backend's NewFrame is not called, so display size, elapsed time and mouse have to be
    // set by hand before ImGui::NewFrame.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed =
        static_cast<double>(now - s.LastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    // ImGui needs a time step above zero, and a long pause should not arrive as one jump: 10
    // seconds hidden counts as 0.25, and no elapsed time as 0.0001.
    io.DeltaTime = static_cast<float>(std::clamp(elapsed, 1e-4, 0.25));
    s.LastCounter = now;
    io.MousePos = s.Mouse;
    for (int i = 0; i < 3; ++i) {
        io.MouseDown[i] = s.Down[i] || s.Pressed[i];
        s.Pressed[i] = false;
    }

    ImGui::NewFrame();
    BuildWindow(width, height);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    s.WantMouse = io.WantCaptureMouse;
    s.WantKeyboard = io.WantCaptureKeyboard;
    s.WantText = io.WantTextInput;
}

// Empty both for an unknown option and for one that has no rectangle from drawing.
std::optional<SDL_Rect> DebugConsole::LastDrawnRect(const std::string& category, const std::string& name) {
    const Option* o = Find(category, name);
    if (!o) return std::nullopt;
    return o->Rect;
}

} // namespace Engine
