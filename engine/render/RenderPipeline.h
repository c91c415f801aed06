#pragma once
// The passes that draw one frame, in rising order. The world (every camera's view) is the built-in
// pass at WorldOrder; the UI toolkit adds its screen-space canvases at CanvasOrder and the debug
// console (ImGui) goes last at DebugOrder, all into the same frame:
//
//   int token = RenderPipeline::AddPass("Canvases", RenderPipeline::CanvasOrder,
//                                       [](const RenderContext& frame) { ... });
//
// A pass may also say whether what it would draw is the same as in the frame it drew last. When
// every pass says so, the frame still holds exactly what drawing it again would give, and the
// display leaves it as it is.
#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The frame being drawn: the renderer with the frame as its target, and the frame's size in
// screen pixels.
struct RenderContext {
    SDL_Renderer* Renderer = nullptr;
    int Width = 0;
    int Height = 0;
    // The texture drawn into, which keeps its pixels between frames (none: nothing is kept).
    const void* Frame = nullptr;
};

class RenderPipeline {
public:
    static constexpr int WorldOrder = 0;
    static constexpr int CanvasOrder = 100;
    static constexpr int DebugOrder = 200;

    using Pass = std::function<void(const RenderContext&)>;
    // True when the pass would draw just what it drew in the last frame it was run for.
    using Unchanged = std::function<bool(const RenderContext&)>;
    // Passes of equal order run in the order they were added. Returns a token for RemovePass.
    // A pass without an unchanged test is taken to change every frame.
    static int AddPass(std::string name, int order, Pass pass, Unchanged unchanged = {});
    static void RemovePass(int token);
    // Runs every pass; a pass that throws is logged and the frame goes on.
    static void Run(const RenderContext& context);
    // Asks every pass whether it would draw the same again (each is asked, as a pass may prepare
    // its frame while answering); true only when all would, into the same kept frame as the last
    // completed run, with no pass added or removed since.
    static bool FrameUnchanged(const RenderContext& context);
    // Whether, at the last FrameUnchanged, the named pass was the only one that changed, in a kept
    // frame holding the last completed run: it may then redraw only where it changed.
    static bool OnlyChanged(std::string_view passName);
    // A pass that redrew only part of the frame says where (the rest holds what the last frame
    // drew there); the passes after it draw inside it only. Cleared when a run ends.
    static void SetPartial(const SDL_Rect& area);
    static const SDL_Rect* Partial();
    // Pass names in running order.
    static std::vector<std::string> PassNames();
};

} // namespace Engine
