/*
 * Keeps the passes sorted by order, runs them into a frame and records which frame, size and
 * display generation the last completed run drew. FrameUnchanged checks that record and asks the
 * passes; it also stores the name that OnlyChanged tests, until the next Run clears it. The area
 * given to SetPartial holds within one Run only, from the pass that sets it to the passes after
 * it.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <exception>

namespace Engine {

namespace {

struct Entry {
    int token;
    std::string name;
    int order;
    RenderPipeline::Pass pass;
    RenderPipeline::Unchanged unchanged;
};

struct Passes {
    std::vector<Entry> entries;
    int nextToken = 1;
    // What the last completed run drew into; cleared by any change of the passes.
    const void* lastFrame = nullptr;
    int lastWidth = 0, lastHeight = 0;
    uint64_t lastGeneration = 0;
    std::string onlyChanged; // the one pass that said it changed, at the last FrameUnchanged
    bool partial = false;
    SDL_Rect partialArea{0, 0, 0, 0};
    Passes() {
        entries.push_back({nextToken++, "World", RenderPipeline::WorldOrder, &WorldRenderer::Render,
                           &WorldRenderer::Unchanged});
    }
};

Passes& P() {
    static Passes passes;
    return passes;
}

} // namespace

int RenderPipeline::AddPass(std::string name, int order, Pass pass, Unchanged unchanged) {
    auto& p = P();
    int token = p.nextToken++;
    p.lastFrame = nullptr;
    p.entries.push_back({token, std::move(name), order, std::move(pass), std::move(unchanged)});
    std::stable_sort(p.entries.begin(), p.entries.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return token;
}

void RenderPipeline::RemovePass(int token) {
    P().lastFrame = nullptr;
    auto& e = P().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [&](auto& x) { return x.token == token; }), e.end());
}

void RenderPipeline::Run(const RenderContext& context) {
    auto& p = P();
    // Cleared before drawing, so a run in which a pass throws leaves no record and the next
    // FrameUnchanged answers false.
    p.lastFrame = nullptr;
    p.partial = false;
    bool complete = true;
    // A copy, so a pass may add or remove passes while the frame is drawn.
    auto entries = p.entries;
    for (auto& entry : entries) {
        try {
            entry.pass(context);
        } catch (const std::exception& e) {
            complete = false;
            Log::Error("Exception in render pass " + entry.name + ": " + e.what());
        }
    }
    // Lifts the clip rectangle, or later drawing to this renderer would stay confined to the
    // partial area.
    if (p.partial) SDL_RenderSetClipRect(context.Renderer, nullptr);
    p.partial = false;
    p.onlyChanged.clear();
    // The passes drawn are those of the copy. One added meanwhile is missing from the frame, so
    // the frame is not recorded as complete.
    if (complete && p.entries.size() == entries.size()) {
        p.lastFrame = context.Frame;
        p.lastWidth = context.Width;
        p.lastHeight = context.Height;
        p.lastGeneration = Display::Generation();
    }
}

bool RenderPipeline::FrameUnchanged(const RenderContext& context) {
    auto& p = P();
    bool unchanged = context.Frame && context.Frame == p.lastFrame && context.Width == p.lastWidth &&
                     context.Height == p.lastHeight && p.lastGeneration == Display::Generation();
    // Taken before the passes are asked: it says only that the kept frame is still the last
    // completed one, while unchanged falls with the first pass that differs.
    const bool intact = unchanged;
    auto entries = p.entries;
    std::vector<const Entry*> changed;
    for (auto& entry : entries) {
        bool same = false;
        try {
            // A pass without a test, or whose test throws, leaves same false and counts as
            // changed.
            same = entry.unchanged && entry.unchanged(context);
        } catch (const std::exception& e) {
            Log::Error("Exception in render pass " + entry.name + ": " + e.what());
        }
        unchanged = unchanged && same;
        if (!same) changed.push_back(&entry);
    }
    const bool samePasses = p.entries.size() == entries.size();
    // If World alone differs in an intact frame this becomes "World"; with none or two changed, or
    // another frame size, it is empty.
    p.onlyChanged = intact && samePasses && changed.size() == 1 ? changed.front()->name : std::string();
    return unchanged && samePasses;
}

bool RenderPipeline::OnlyChanged(std::string_view passName) {
    // Empty means no single pass changed, so an empty passName must not match it.
    return !P().onlyChanged.empty() && P().onlyChanged == passName;
}

void RenderPipeline::SetPartial(const SDL_Rect& area) {
    P().partial = true;
    P().partialArea = area;
}

const SDL_Rect* RenderPipeline::Partial() {
    return P().partial ? &P().partialArea : nullptr;
}

std::vector<std::string> RenderPipeline::PassNames() {
    std::vector<std::string> names;
    for (auto& e : P().entries)
        names.push_back(e.name);
    return names;
}

} // namespace Engine
