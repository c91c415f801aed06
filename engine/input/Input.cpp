/*
 * Turns SDL and injected events into one pointer's presses, drags and clicks, and into per-frame
 * key and wheel state. HandleEvent and the Inject methods append to a queue, which State::RunFrame
 * drains in order through Press, Move and Release. Press decides who owns the gesture by storing
 * either a layer token or a collider with its object; later moves and the release follow that
 * choice. World handlers are reached through Send, which climbs the parents. All of it shares the
 * single State that S() creates on first use.
 */
#include "engine/input/Input.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

namespace {

enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll };

// pointerId matters to the pointer kinds and key to the key kinds; the defaults let a mouse event
// be queued with just a kind and a value.
struct Queued {
    Kind kind;
    Vector2 value; // screen position, or wheel delta
    int64_t pointerId = PointerEventData::MousePointerId;
    SDL_Keycode key = SDLK_UNKNOWN;
};

// The token identifies a layer across sorting, removal and snapshots, where an index or address
// would go stale.
struct LayerEntry {
    int token;
    int order;
    PointerLayer layer;
};

struct State {
    std::vector<Queued> queue;
    std::vector<LayerEntry> layers;
    // Tokens start at 1, which leaves 0 in layerToken for no layer and -1 for a layer removed
    // during its press.
    int nextLayerToken = 1;

    Vector2 position;
    bool held = false, down = false, up = false;
    int64_t pointerId = PointerEventData::MousePointerId;
    Vector2 pressPosition;
    double pressTime = 0;
    bool dragging = false;
    int layerToken = 0; // the layer holding the press
    // Kept as Refs because the object or its collider may be destroyed between the press and the
    // release.
    Ref<GameObject> pressedObject;
    Ref<BoxCollider2D> pressedCollider;

    // keysHeld lasts across frames; keysDown and keysUp are emptied at the start of each RunFrame.
    std::unordered_set<SDL_Keycode> keysHeld, keysDown, keysUp;
    Vector2 scroll;

    State() {
        // The callbacks keep this, which stays valid because the one State is a static local in
        // S().
        World::AddSystem(
            FramePhase::Input, [this] { RunFrame(); }, -1000);
        World::AddResetHook([this] { Reset(); });
    }

    // Drops the queue and any current press without calling a handler. The layers and the token
    // counter stay, so tokens handed out earlier still name their layers.
    void Reset() {
        queue.clear();
        position = {};
        held = down = up = false;
        pointerId = PointerEventData::MousePointerId;
        pressPosition = {};
        pressTime = 0;
        dragging = false;
        layerToken = 0;
        pressedObject.Reset();
        pressedCollider.Reset();
        keysHeld.clear();
        keysDown.clear();
        keysUp.clear();
        scroll = {};
    }

    void RunFrame();
    void Press(Vector2 at, int64_t id);
    void Move(Vector2 at, int64_t id);
    void Release(Vector2 at, int64_t id);
    PointerEventData Data(Vector2 previous) const;
    // Gives nullptr when layerToken is 0 or -1, as no entry has such a token.
    const PointerLayer* HoldingLayer() const {
        for (auto& e : layers)
            if (e.token == layerToken) return &e.layer;
        return nullptr;
    }
};

State& S() {
    static State state;
    return state;
}

// The nearest object from `from` upwards with an enabled handler of type H, and calls each such
// handler on it. Handlers may destroy things; the ones already gone are skipped.
template <class H>
void Send(GameObject* from, void (H::*call)(const PointerEventData&), const PointerEventData& data) {
    // Stops at the first object with an enabled handler, even if that handler throws, so its
    // parents do not hear the event.
    for (GameObject* o = from; o; o = o->Parent()) {
        // Collected before the first call, because a handler may add or remove components while
        // others still wait their turn.
        std::vector<Ref<H>> targets;
        for (H* h : o->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->IsActiveAndEnabled()) targets.emplace_back(h);
        }
        if (targets.empty()) continue;
        for (auto& target : targets) {
            H* h = target.Get();
            // Checked again here, since an earlier handler in this loop may have disabled or
            // destroyed this one.
            auto* c = dynamic_cast<Component*>(h);
            if (!h || !c || !c->IsActiveAndEnabled()) continue;
            // One handler's std::exception is logged and the next handler still runs; anything
            // else thrown passes through.
            try {
                (h->*call)(data);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a pointer handler of ") + o->Name() + ": " + e.what());
            }
        }
        return;
    }
}

// With no main camera the screen point comes back unchanged, so WorldPosition is then in pixels.
Vector3 ThroughMainCamera(Vector2 screen) {
    Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)) : Vector3(screen);
}

// Reads the current fields, so a caller updates position first and passes the old one: going from
// (10, 10) to (14, 13) gives Delta (4, 3).
PointerEventData State::Data(Vector2 previous) const {
    PointerEventData data;
    data.PointerId = static_cast<int>(pointerId);
    data.Position = position;
    data.PressPosition = pressPosition;
    data.Delta = position - previous;
    data.WorldPosition = ThroughMainCamera(position);
    data.PressTime = pressTime;
    data.Dragging = dragging;
    data.PressedObject = pressedObject.Get();
    data.Collider = pressedCollider.Get();
    return data;
}

void State::RunFrame() {
    // These flags last one frame. A press and its release drained together set both and leave held
    // false.
    down = up = false;
    keysDown.clear();
    keysUp.clear();
    scroll = {};
    // Taken out whole, so events that a handler injects wait for the next frame and cannot disturb
    // this loop. The clear puts the moved-from vector in a known state.
    auto events = std::move(queue);
    queue.clear();
    for (auto& e : events) {
        switch (e.kind) {
        case Kind::PointerDown:
            Press(e.value, e.pointerId);
            break;
        case Kind::PointerMove:
            Move(e.value, e.pointerId);
            break;
        case Kind::PointerUp:
            Release(e.value, e.pointerId);
            break;
        case Kind::KeyDown:
            // insert reports true only for a key not already held, so a repeated down does not
            // show as a new press.
            if (keysHeld.insert(e.key).second) keysDown.insert(e.key);
            break;
        case Kind::KeyUp:
            // A release counts only for a key known to be held; a stray one changes nothing.
            if (keysHeld.erase(e.key)) keysUp.insert(e.key);
            break;
        case Kind::Scroll:
            scroll += e.value;
            break;
        }
    }
}

void State::Press(Vector2 at, int64_t id) {
    if (held) return; // one pointer: a second finger (or a doubled event) changes nothing
    Vector2 previous = position;
    held = down = true;
    pointerId = id;
    position = pressPosition = at;
    pressTime = Time::RealTimeDouble();
    dragging = false;
    pressedObject.Reset();
    pressedCollider.Reset();
    // Built before a target is known, so the layers see no PressedObject or Collider.
    PointerEventData data = Data(previous);
    // A copy, because a Down callback may add or remove layers while the loop runs.
    auto snapshot = layers;
    for (auto& e : snapshot) {
        if (e.layer.Down && e.layer.Down(data)) {
            layerToken = e.token;
            return;
        }
    }
    BoxCollider2D* hit = Input::ColliderAt(at);
    // A press on empty space still leaves held true, so other pointers stay ignored until this one
    // is released.
    if (!hit) return;
    pressedCollider = Ref<BoxCollider2D>(hit);
    pressedObject = Ref<GameObject>(&hit->GetGameObject());
    data.PressedObject = &hit->GetGameObject();
    data.Collider = hit;
    Send<IPointerDownHandler>(&hit->GetGameObject(), &IPointerDownHandler::OnPointerDown, data);
}

void State::Move(Vector2 at, int64_t id) {
    // During a press only its own pointer moves the position; with nothing held, any pointer does.
    if (held && id != pointerId) return;
    Vector2 previous = position;
    position = at;
    if (!held) return;
    // Also true for -1, whose moves then reach neither a layer nor the world.
    if (layerToken) {
        if (const PointerLayer* layer = HoldingLayer(); layer && layer->Move) layer->Move(Data(previous));
        return;
    }
    GameObject* pressed = pressedObject.Get();
    if (!pressed) return;
    // The distance is measured from the press, not from the last move, so slow movement adds up.
    // From (100, 100) to (106, 108) is exactly 10 pixels and begins a drag; the same move also
    // sends the first OnDrag.
    if (!dragging && (at - pressPosition).Magnitude() >= Input::DragThreshold) {
        dragging = true;
        Send<IBeginDragHandler>(pressed, &IBeginDragHandler::OnBeginDrag, Data(previous));
        // Fetched again because OnBeginDrag may have destroyed the object.
        pressed = pressedObject.Get();
        if (!pressed) return;
    }
    if (dragging) Send<IDragHandler>(pressed, &IDragHandler::OnDrag, Data(previous));
}

void State::Release(Vector2 at, int64_t id) {
    if (!held || id != pointerId) return;
    Vector2 previous = position;
    position = at;
    held = false;
    up = true;
    if (layerToken) {
        // Cleared before the callback, so the press is already over when Up runs. A token of -1
        // matches no entry and the release goes unheard.
        int token = layerToken;
        layerToken = 0;
        auto snapshot = layers;
        for (auto& e : snapshot)
            if (e.token == token && e.layer.Up) e.layer.Up(Data(previous));
        return;
    }
    // Filled while the press is still stored; the resets below would otherwise lose Dragging and
    // PressedObject for the handlers.
    PointerEventData data = Data(previous);
    GameObject* pressed = pressedObject.Get();
    BoxCollider2D* collider = pressedCollider.Get();
    bool wasDragging = dragging;
    pressedObject.Reset();
    pressedCollider.Reset();
    dragging = false;
    if (!pressed) return;
    // Each handler may destroy the object, so the later steps test this Ref first. The order is
    // up, end of drag, then click.
    Ref<GameObject> keep(pressed);
    Send<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
    if (wasDragging && keep) Send<IEndDragHandler>(keep.Get(), &IEndDragHandler::OnEndDrag, data);
    if (!keep || !collider) return;
    // A world press released over a layer still gets its up and end of drag, but no click.
    auto snapshot = layers;
    for (auto& e : snapshot)
        if (e.layer.Covers && e.layer.Covers(at)) return;
    Ref<BoxCollider2D> pressedRef(collider);
    BoxCollider2D* under = Input::ColliderAt(at);
    // Dragging does not rule out a click: a drag that ends over its own collider sends one, with
    // data.Dragging true.
    if (under && pressedRef.Get() == under && keep) {
        data.Collider = under;
        Send<IPointerClickHandler>(keep.Get(), &IPointerClickHandler::OnPointerClick, data);
    }
}

} // namespace

// Calling S() is enough, since constructing State registers the frame system and the reset hook.
void Input::EnsureInstalled() {
    S();
}

Vector2 Input::PointerPosition() {
    return S().position;
}
bool Input::PointerDown() {
    return S().down;
}
bool Input::PointerHeld() {
    return S().held;
}
bool Input::PointerUp() {
    return S().up;
}
GameObject* Input::PressedObject() {
    return S().pressedObject.Get();
}

bool Input::GetKey(SDL_Keycode key) {
    return S().keysHeld.count(key) > 0;
}
bool Input::GetKeyDown(SDL_Keycode key) {
    return S().keysDown.count(key) > 0;
}
bool Input::GetKeyUp(SDL_Keycode key) {
    return S().keysUp.count(key) > 0;
}
Vector2 Input::MouseScrollDelta() {
    return S().scroll;
}

// Only translates and queues. No handler runs here, and the getters do not change until the next
// RunFrame.
void Input::HandleEvent(const SDL_Event& e) {
    auto& s = S();
    Display* display = Display::Current();
    // SDL counts window y downwards and the engine upwards: without a display, y 100 on a
    // 720-pixel screen becomes 620.
    auto fromWindow = [&](float x, float y) {
        return display ? display->WindowToScreen({x, y}) : Vector2(x, Display::ScreenHeight() - y);
    };
    // SDL gives finger positions as fractions of the window, so they are scaled as well as
    // flipped: y 0.25 of 720 becomes 540.
    auto fromTouch = [&](float x, float y) {
        return display ? display->NormalizedWindowToScreen({x, y})
                       : Vector2(x * Display::ScreenWidth(), (1.f - y) * Display::ScreenHeight());
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        s.queue.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                           fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        s.queue.push_back(
            {Kind::PointerMove, fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Kind kind = e.type == SDL_FINGERDOWN ? Kind::PointerDown
                    : e.type == SDL_FINGERUP ? Kind::PointerUp
                                             : Kind::PointerMove;
        // Finger ids are never the mouse's -1; keep them apart from it.
        int64_t id = e.tfinger.fingerId == PointerEventData::MousePointerId ? -2 : e.tfinger.fingerId;
        s.queue.push_back({kind, fromTouch(e.tfinger.x, e.tfinger.y), id});
        break;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat)
            s.queue.push_back({Kind::KeyDown, {}, PointerEventData::MousePointerId, e.key.keysym.sym});
        break;
    case SDL_KEYUP:
        s.queue.push_back({Kind::KeyUp, {}, PointerEventData::MousePointerId, e.key.keysym.sym});
        break;
    case SDL_MOUSEWHEEL: {
        // SDL negates the wheel values in flipped mode; multiplying by -1 restores the usual
        // direction.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        s.queue.push_back({Kind::Scroll, {e.wheel.preciseX * sign, e.wheel.preciseY * sign}});
        break;
    }
    // The releases are queued rather than applied, because RunFrame erases from the same keysHeld
    // set that is walked here.
    case SDL_WINDOWEVENT:
        // Keys released while another window had the focus never report it.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            for (SDL_Keycode key : s.keysHeld)
                s.queue.push_back({Kind::KeyUp, {}, PointerEventData::MousePointerId, key});
        break;
    default:
        break;
    }
}

// Injected pointer events carry the mouse's id, so they act as the same pointer as the real mouse.
void Input::InjectPointerDown(Vector2 screen) {
    S().queue.push_back({Kind::PointerDown, screen});
}
void Input::InjectPointerMove(Vector2 screen) {
    S().queue.push_back({Kind::PointerMove, screen});
}
void Input::InjectPointerUp(Vector2 screen) {
    S().queue.push_back({Kind::PointerUp, screen});
}

Vector2 Input::WorldToScreen(Vector3 world) {
    Camera* camera = Camera::Main();
    if (!camera) throw std::logic_error("There is no main camera to map a world position to the screen.");
    return camera->WorldToScreenPoint(world).XY();
}

// The centre of the world bounds is also the centre of the box itself, even when the object is
// turned.
Vector2 Input::ScreenPointOf(const GameObject& object) {
    if (auto* collider = object.GetComponent<BoxCollider2D>())
        return WorldToScreen(collider->GetBounds().center);
    return WorldToScreen(object.GetTransform().Position());
}

void Input::InjectPointerDownAtWorld(Vector3 world) {
    InjectPointerDown(WorldToScreen(world));
}
void Input::InjectPointerMoveAtWorld(Vector3 world) {
    InjectPointerMove(WorldToScreen(world));
}
void Input::InjectPointerUpAtWorld(Vector3 world) {
    InjectPointerUp(WorldToScreen(world));
}
void Input::InjectKeyDown(SDL_Keycode key) {
    S().queue.push_back({Kind::KeyDown, {}, PointerEventData::MousePointerId, key});
}
void Input::InjectKeyUp(SDL_Keycode key) {
    S().queue.push_back({Kind::KeyUp, {}, PointerEventData::MousePointerId, key});
}
void Input::InjectScroll(Vector2 delta) {
    S().queue.push_back({Kind::Scroll, delta});
}

int Input::AddPointerLayer(PointerLayer layer, int order) {
    auto& s = S();
    int token = s.nextLayerToken++;
    s.layers.push_back({token, order, std::move(layer)});
    // The sort must be stable to keep layers of equal order in the sequence they were added.
    std::stable_sort(s.layers.begin(), s.layers.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return token;
}

void Input::RemovePointerLayer(int token) {
    auto& s = S();
    s.layers.erase(
        std::remove_if(s.layers.begin(), s.layers.end(), [&](auto& e) { return e.token == token; }),
        s.layers.end());
    // A layer gone mid-press loses the rest of it; the world does not inherit it.
    if (s.layerToken == token) s.layerToken = -1;
}

BoxCollider2D* Input::ColliderAt(Vector2 screen) {
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Vector2 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0)).XY();
    std::vector<BoxCollider2D*> hits;
    // The clip test uses the z of the collider's object, as the box itself is flat.
    for (BoxCollider2D* c : World::FindObjectsOfType<BoxCollider2D>())
        if (camera->InClipRange(c->GetTransform().Position().z) && c->OverlapPoint(world)) hits.push_back(c);
    if (hits.size() <= 1) return hits.empty() ? nullptr : hits.front();

    // Topmost is what the player sees on top: the renderer drawn last.
    std::unordered_map<const Renderer*, int> rank;
    // The rank is the position in draw order, so a higher number is drawn later and lies on top.
    int next = 0;
    for (Renderer* r : WorldRenderer::SortedRenderers())
        rank[r] = next++;
    // The object's own renderers decide; its children count only if none of those is ranked.
    // Without any ranked renderer the result is -1, below everything drawn.
    auto rankOf = [&](BoxCollider2D* c) {
        int best = -1;
        auto consider = [&](const std::vector<Renderer*>& renderers) {
            for (Renderer* r : renderers)
                if (auto it = rank.find(r); it != rank.end()) best = std::max(best, it->second);
        };
        consider(c->GetGameObject().GetComponents<Renderer>());
        if (best < 0) consider(c->GetGameObject().GetComponentsInChildren<Renderer>());
        return best;
    };
    BoxCollider2D* top = nullptr;
    int topRank = -2;
    for (BoxCollider2D* c : hits) {
        int r = rankOf(c);
        // Ranks 3, 7 and 7 leave the last two tied, and the higher InstanceId wins, so the result
        // does not depend on search order.
        if (!top || r > topRank || (r == topRank && c->InstanceId() > top->InstanceId()))
            top = c, topRank = r;
    }
    return top;
}

} // namespace Engine
