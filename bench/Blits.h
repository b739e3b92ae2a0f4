#pragma once

#include <functional>
#include <vector>

namespace bench {

/// The textured rectangles that SDL was asked to copy for one frame. They hold while their textures live, so at
/// least until the game's next step.
class Blits {
public:
    /// Those that `draw` asks for.
    explicit Blits(const std::function<void()>& draw);

    /// Clears the screen, copies them all again and presents it, with nothing but SDL's own calls.
    void replay() const;
    std::size_t size() const { return copies_.size(); }

private:
    std::vector<std::function<void()>> copies_;
};

} // namespace bench
