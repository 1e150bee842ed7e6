#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// A handler or callback given to an SDK, held by whoever gave it. Resetting or destroying it
// withdraws the handler at once: from then on nothing reaches it, not even a report that is
// being raised. The SDKs live for the whole run while the components that listen live for a
// scene, so a component keeps its subscriptions as members and they go with it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> withdraw) : withdraw_(std::move(withdraw)) {}
    Subscription(Subscription&& other) noexcept : withdraw_(std::exchange(other.withdraw_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            withdraw_ = std::exchange(other.withdraw_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto withdraw = std::exchange(withdraw_, nullptr)) withdraw();
    }
    bool active() const { return static_cast<bool>(withdraw_); }

private:
    std::function<void()> withdraw_;
};

namespace detail {
template <class F, class... Args>
void CallGuarded(const std::string& what, F& handler, Args&&... args) {
    try {
        handler(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        Log::Error(what + " handler failed: " + e.what());
    } catch (...) {
        Log::Error(what + " handler failed: unknown exception");
    }
}
} // namespace detail

// A process-wide SDK report (an ad loaded, a token arrived, ...). The SDK raises it on the main
// thread; every subscribed handler hears it in subscription order. A handler that throws is
// logged with the report's name and the others still hear the report.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    explicit Signal(std::string name = "sdk report") : name_(std::move(name)) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> state = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([state, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->live = false;
            if (auto s = state.lock()) std::erase(s->entries, e);
        });
    }

    // The SDK's side.
    void Raise(Args... args) const {
        if (state_->entries.empty()) return;
        auto snapshot = state_->entries;
        for (const auto& e : snapshot)
            if (e->live) detail::CallGuarded(name_, e->handler, args...);
    }

    std::size_t Count() const { return state_->entries.size(); }
    const std::string& name() const { return name_; }

private:
    struct Entry {
        Handler handler;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::string name_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The SDK's end of a one-shot callback given with a call (a fetch result, an initialisation
// done). It runs the callback at most once, and not at all once the caller withdrew it.
template <class... Args>
class Reply {
public:
    using Callback = std::function<void(Args...)>;

    Reply() = default;

    // The reply for the SDK to keep, and the subscription for the caller to keep.
    static std::pair<Reply, Subscription> Bind(Callback callback) {
        Reply reply;
        reply.slot_ = std::make_shared<Callback>(std::move(callback));
        std::weak_ptr<Callback> weak = reply.slot_;
        return {std::move(reply), Subscription([weak] {
                    if (auto s = weak.lock()) *s = nullptr;
                })};
    }

    void operator()(const std::string& what, Args... args) const {
        if (!slot_ || !*slot_) return;
        Callback callback = std::exchange(*slot_, nullptr);
        detail::CallGuarded(what, callback, args...);
    }
    bool pending() const { return slot_ && *slot_; }

private:
    std::shared_ptr<Callback> slot_;
};

} // namespace engine::sdk
