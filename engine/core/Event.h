#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

// A multicast event. Raising works on a snapshot of the handlers taken at the start,
// so handlers may add or remove handlers (themselves included) while it runs; a
// removed handler still hears the raise in progress. Raising does not allocate.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        auto next = std::make_shared<List>(handlers_ ? *handlers_ : List{});
        EventToken token = ++lastToken_;
        next->push_back({token, std::move(handler)});
        handlers_ = std::move(next);
        return token;
    }

    void Remove(EventToken token) {
        if (!handlers_) return;
        auto next = std::make_shared<List>(*handlers_);
        std::erase_if(*next, [token](const Entry& e) { return e.token == token; });
        handlers_ = next->empty() ? nullptr : std::move(next);
    }

    void Clear() { handlers_.reset(); }
    bool Empty() const { return !handlers_; }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> handlers_;
    EventToken lastToken_ = 0;
};

} // namespace engine
