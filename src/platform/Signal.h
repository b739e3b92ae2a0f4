#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Keeps a listener, tween, time-out or request going. Dropping or overwriting the handle cancels it,
/// so an owner that holds its handles is never called back after its end.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {}
    Handle(Handle&& other) noexcept : onCancel_(std::exchange(other.onCancel_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            cancel();
            onCancel_ = std::exchange(other.onCancel_, nullptr);
        }
        return *this;
    }
    ~Handle() { cancel(); }

    void cancel() {
        if (const auto onCancel = std::exchange(onCancel_, nullptr))
            onCancel();
    }
    explicit operator bool() const { return static_cast<bool>(onCancel_); }

private:
    std::function<void()> onCancel_;
};

/// Handles that end together: `listeners += button.onPress.connect(...)`, later `listeners.clear()`.
class Handles {
public:
    void operator+=(Handle handle) { handles_.push_back(std::move(handle)); }
    void clear() { std::exchange(handles_, {}); }
    bool empty() const { return handles_.empty(); }

private:
    std::vector<Handle> handles_;
};

/// A list of listeners that run in the order in which they were connected. One connected during an
/// emission does not run for it, and one cancelled during an emission no longer runs. A listener may
/// destroy the signal; a handle may outlive it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Handle connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Handle([weak = std::weak_ptr<Slot>(slots_.back())] {
            if (const auto slot = weak.lock())
                slot->disconnect();
        });
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots_))
            slot->call(args...);
    }

    bool hasListeners() const {
        for (const auto& slot : slots_)
            if (slot->connected)
                return true;
        return false;
    }

private:
    /// What a listener captured is released as soon as it is disconnected and no longer running.
    struct Slot {
        Listener listener;
        bool connected = true;
        int running = 0;

        void call(Args... args) {
            if (!connected)
                return;
            ++running;
            listener(args...);
            --running;
            if (!connected)
                disconnect();
        }
        void disconnect() {
            connected = false;
            if (running == 0)
                listener = nullptr;
        }
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace platform
