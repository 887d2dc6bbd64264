#pragma once
// Multicast notifications. Subscribers are called in subscription order; a handler may
// unsubscribe itself (or others) while the event runs. Member subscriptions compare by
// owner and method, so adding in OnEnable and removing in OnDisable is exact.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace event_detail {
std::size_t& LiveSubscriptions();
std::uint64_t NextToken();
} // namespace event_detail

// Live subscriptions of every event, for soak checks.
inline std::size_t LiveSubscriptionCount() {
    return event_detail::LiveSubscriptions();
}

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args> class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    template <class T> void Add(T* owner, void (T::*method)(Args...)) {
        Subscriber s;
        s.owner = owner;
        s.ownerType = typeid(T);
        s.SetMethod(method);
        s.call = [owner, method](Args... args) { (owner->*method)(args...); };
        Push(std::move(s));
    }
    template <class T> void Remove(T* owner, void (T::*method)(Args...)) {
        Subscriber probe;
        probe.SetMethod(method);
        for (auto& s : subscribers) {
            if (!s->removed && s->owner == owner && s->ownerType == typeid(T) &&
                s->method == probe.method) {
                MarkRemoved(*s);
                break;
            }
        }
        Compact();
    }
    EventToken Add(std::function<void(Args...)> fn) {
        Subscriber s;
        s.token = event_detail::NextToken();
        s.call = std::move(fn);
        EventToken t{s.token};
        Push(std::move(s));
        return t;
    }
    void Remove(EventToken token) {
        for (auto& s : subscribers)
            if (!s->removed && token.id != 0 && s->token == token.id) MarkRemoved(*s);
        Compact();
    }
    // Every subscriber of one owner, whatever the method.
    void RemoveAll(const void* owner) {
        for (auto& s : subscribers)
            if (!s->removed && s->owner == owner) MarkRemoved(*s);
        Compact();
    }
    void Clear() {
        for (auto& s : subscribers)
            if (!s->removed) MarkRemoved(*s);
        Compact();
    }

    void Invoke(Args... args) {
        ++raising;
        // Subscribers added while raising wait for the next raise.
        const std::size_t count = subscribers.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Subscribers are held by pointer: the vector may grow while one runs.
            Subscriber& s = *subscribers[i];
            if (!s.removed) s.call(args...);
        }
        --raising;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& s : subscribers)
            n += s->removed ? 0 : 1;
        return n;
    }

  private:
    struct Subscriber {
        const void* owner = nullptr;
        std::type_index ownerType = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        std::uint64_t token = 0;
        bool removed = false;
        std::function<void(Args...)> call;

        template <class M> void SetMethod(M m) {
            static_assert(sizeof(M) <= sizeof(method));
            std::memcpy(method.data(), &m, sizeof(M));
        }
    };
    void Push(Subscriber s) {
        subscribers.push_back(std::make_unique<Subscriber>(std::move(s)));
        ++event_detail::LiveSubscriptions();
    }
    void MarkRemoved(Subscriber& s) {
        s.removed = true;
        --event_detail::LiveSubscriptions();
    }
    void Compact() {
        if (raising > 0) return;
        std::erase_if(subscribers, [](const auto& s) { return s->removed; });
    }
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    int raising = 0;
};
