#pragma once

#include "platform/geometry.h"

#include <cstdint>

struct SDL_Renderer;

namespace platform::display {
class Node;
class Texture;
} // namespace platform::display

namespace platform::display::internal {

/// Draws a tree with the renderer.
class Painter {
public:
    /// Draws `root` with its origin at the corner of `area`, and nothing outside it.
    static void paintTree(const Node& root, const Rect& area);

    /// Both draw in the coordinates of the node being painted.
    void draw(const Texture& texture, bool blending);
    void fill(const Rect& rect, std::uint32_t color);

private:
    explicit Painter(const Rect& area);

    void paint(const Node& node, const Matrix& parentMatrix, double parentAlpha);
    void drawUpright(const Texture& texture, const Rect& local, bool blending);
    void drawTurned(const Texture& texture, const Rect& local);
    std::uint8_t alphaByte() const;

    SDL_Renderer* renderer_;
    Rect area_;
    Matrix matrix_;
    double alpha_ = 1;
};

} // namespace platform::display::internal
