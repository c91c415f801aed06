#include "engine/render/RenderPipeline.h"

#include "engine/core/Log.h"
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
};

struct Passes {
    std::vector<Entry> entries;
    int nextToken = 1;
    Passes() {
        entries.push_back({nextToken++, "World", RenderPipeline::WorldOrder, &WorldRenderer::Render});
    }
};

Passes& P() {
    static Passes passes;
    return passes;
}

} // namespace

int RenderPipeline::AddPass(std::string name, int order, Pass pass) {
    auto& p = P();
    int token = p.nextToken++;
    p.entries.push_back({token, std::move(name), order, std::move(pass)});
    std::stable_sort(p.entries.begin(), p.entries.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return token;
}

void RenderPipeline::RemovePass(int token) {
    auto& e = P().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [&](auto& x) { return x.token == token; }), e.end());
}

void RenderPipeline::Run(const RenderContext& context) {
    // A copy, so a pass may add or remove passes while the frame is drawn.
    auto entries = P().entries;
    for (auto& entry : entries) {
        try {
            entry.pass(context);
        } catch (const std::exception& e) {
            Log::Error("Exception in render pass " + entry.name + ": " + e.what());
        }
    }
}

std::vector<std::string> RenderPipeline::PassNames() {
    std::vector<std::string> names;
    for (auto& e : P().entries)
        names.push_back(e.name);
    return names;
}

} // namespace Engine
