#pragma once

#include "platform/runtime/Application.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace platform::audio::internal {
class Device;
}

namespace platform::runtime::internal {

/// The desktop's side of a run: the window with its renderer, the sound card, and their events.
class Window {
public:
    /// Settles the screen size. Throws `std::runtime_error` if there is no display.
    explicit Window(const Application::Options& options);
    ~Window();

    /// What the player has done since the last call. With `wait` it sleeps until something happens.
    std::vector<input::Event> takeEvents(bool wait);
    bool isMinimised() const { return minimised_; }
    void restoreRenderer();

private:
    std::optional<input::Event> translate(const SDL_Event& event);
    std::optional<input::Event> translate(const SDL_WindowEvent& event);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<audio::internal::Device> sound_;
    bool minimised_ = false;
};

} // namespace platform::runtime::internal
