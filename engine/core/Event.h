#pragma once
// Multicast event. Raise calls the handlers registered when the raise began (a snapshot), so a
// handler may add or remove handlers, including itself, while the event fires.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

using EventToken = int;

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        EventToken token = ++_nextToken;
        _handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(EventToken token) {
        _handlers.erase(std::remove_if(_handlers.begin(), _handlers.end(),
                                       [token](const Entry& e) { return e.token == token; }),
                        _handlers.end());
    }
    void operator-=(EventToken token) { Remove(token); }
    void Clear() { _handlers.clear(); }

    bool HasListeners() const { return !_handlers.empty(); }
    size_t ListenerCount() const { return _handlers.size(); }

    // Calls every handler of the snapshot; does nothing when nobody listens.
    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        std::vector<std::shared_ptr<Handler>> snapshot;
        snapshot.reserve(_handlers.size());
        for (const auto& e : _handlers) snapshot.push_back(e.handler);
        for (const auto& h : snapshot) (*h)(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> _handlers;
    EventToken _nextToken = 0;
};

} // namespace Engine
