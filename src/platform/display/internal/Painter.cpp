/*
 * Walks the tree depth first, each parent before its children, and turns what the nodes draw into
 * SDL calls. The walk leaves the current node's matrix and alpha in members; the node's own paint
 * then calls draw or fill, which read them. Pictures that stand upright are cropped and copied,
 * while turned or upside-down ones take SDL's rotating copy. Both kinds are clipped to the area
 * for the length of the walk.
 */
#include "platform/display/internal/Painter.h"

#include "platform/display/Node.h"
#include "platform/display/Texture.h"
#include "platform/display/internal/Sheet.h"

#include <SDL.h>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::display::internal {
namespace {

using runtime::internal::toPixels;

/// One axis of a copy: a run of texels and the run of screen pixels that it covers.
struct Span {
    // References into the caller's rectangles, which cropping therefore changes in place.
    double& source;
    double& sourceLength;
    double& target;
    double& targetLength;

    /// Drops the whole texels outside the visible run. The software renderer scales all that it is given
    /// before it clips, which at a deep zoom is many screenfuls.
    void cropTo(double visible, double visibleLength) {
        // Rounds outward to keep texels that show in part. With 10 texels over 100 pixels from -35
        // and 0 to 20 visible, a texel is 10 pixels, `first` is floor(3.5) = 3 and `end` is
        // ceil(5.5) = 6, so 3 texels remain, 30 pixels long from -5.
        const double texel = targetLength / sourceLength;
        const double first = std::max(0.0, std::floor((visible - target) / texel));
        const double end = std::min(sourceLength, std::ceil((visible + visibleLength - target) / texel));
        source += first;
        sourceLength = end - first;
        target += first * texel;
        targetLength = sourceLength * texel;
    }
};

// SDL keeps both settings on the texture, which several nodes may share, so they are set anew
// before each copy.
void prepare(SDL_Texture* texture, bool blending, std::uint8_t alpha) {
    SDL_SetTextureBlendMode(texture, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(texture, alpha);
}

bool isTurned(const Matrix& matrix) {
    return matrix.b != 0 || matrix.c != 0;
}

} // namespace

Painter::Painter(const Rect& area) : renderer_(runtime::internal::renderer()), area_(area) {}

void Painter::paintTree(const Node& root, const Rect& area) {
    Painter painter(area);
    const SDL_Rect clip = toPixels(area);
    SDL_RenderSetClipRect(painter.renderer_, &clip);
    painter.paint(root, {.tx = area.x, .ty = area.y}, 1);
    SDL_RenderSetClipRect(painter.renderer_, nullptr);
}

void Painter::paint(const Node& node, const Matrix& parentMatrix, double parentAlpha) {
    // Put as a negation, the test also skips a node whose alpha is NaN. A skipped node takes
    // everything below it along.
    if (!node.visible || !(node.alpha > 0))
        return;
    // The locals are needed beside the members: painting a child overwrites `matrix_` and
    // `alpha_`, and its siblings must still start from this node's values.
    const Matrix matrix = matrix_ = parentMatrix * node.matrix();
    const double alpha = alpha_ = parentAlpha * std::min(node.alpha, 1.0);
    node.paint(*this);
    for (const auto& child : node.children())
        paint(*child, matrix, alpha);
}

std::uint8_t Painter::alphaByte() const {
    // The walk starts at 1 and multiplies by factors of at most 1, so the result fits a byte. Half
    // gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(alpha_ * SDL_ALPHA_OPAQUE));
}

void Painter::draw(const Texture& texture, bool blending) {
    const Rect local = texture.trimmedBounds();
    if (!matrix_.apply(local).intersects(area_))
        return;
    // With no turn, a negative `d` means upside down. The sheet keeps a picture mirrored left to
    // right but none for this, so it needs the rotating copy too.
    if (isTurned(matrix_) || matrix_.d < 0)
        drawTurned(texture, local);
    else
        drawUpright(texture, local, blending);
}

void Painter::drawUpright(const Texture& texture, const Rect& local, bool blending) {
    Sheet& sheet = texture.sheet();
    const bool mirrored = matrix_.a < 0;
    Rect source = sheet.pixels().rect();

    // The box has a positive size even when mirrored. As the mirrored picture is itself already
    // flipped, its texels run from left to right like the upright one's, and the same crop serves
    // both.
    Rect target = matrix_.apply(local);
    if (target.width > area_.width)
        Span{source.x, source.width, target.x, target.width}.cropTo(area_.x, area_.width);
    if (target.height > area_.height)
        Span{source.y, source.height, target.y, target.height}.cropTo(area_.y, area_.height);

    SDL_Texture* picture = mirrored ? sheet.mirrored() : sheet.upright();
    prepare(picture, blending, alphaByte());
    const SDL_Rect from = toPixels(source);
    const SDL_Rect to = toPixels(target);
    SDL_RenderCopy(renderer_, picture, &from, &to);
}

// SDL turns a rectangle about its centre, so the matrix is split into two lengths, an angle and a
// flip. A quarter turn at double size has a = 0, b = 2, c = -2, d = 0: both lengths double,
// atan2(2, 0) is 90 degrees, and 0 < -4 is false, so nothing is flipped.
void Painter::drawTurned(const Texture& texture, const Rect& local) {
    const double width = local.width * std::hypot(matrix_.a, matrix_.b);
    const double height = local.height * std::hypot(matrix_.c, matrix_.d);
    const Point centre = matrix_.apply(local.centre());
    const double degrees = std::atan2(matrix_.b, matrix_.a) * 180 / std::numbers::pi;
    // A negative determinant means mirroring. The angle already accounts for where the x axis
    // points, so the flip has to be the vertical one.
    const bool flipped = matrix_.a * matrix_.d < matrix_.b * matrix_.c;

    SDL_Texture* picture = texture.sheet().upright();
    prepare(picture, true, alphaByte());
    const SDL_Rect to = toPixels({centre.x - width / 2, centre.y - height / 2, width, height});
    SDL_RenderCopyEx(renderer_, picture, nullptr, &to, degrees, nullptr, flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::fill(const Rect& rect, std::uint32_t color) {
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // The casts keep the low byte: 0x336699 gives 0x33, 0x66 and 0x99.
    const SDL_Color paint{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), alphaByte()};
    SDL_SetRenderDrawBlendMode(renderer_, paint.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!isTurned(matrix_)) {
        const SDL_Rect target = toPixels(matrix_.apply(rect));
        SDL_SetRenderDrawColor(renderer_, paint.r, paint.g, paint.b, paint.a);
        if (!SDL_RectEmpty(&target))
            SDL_RenderFillRect(renderer_, &target);
        return;
    }
    const auto corner = [&](double x, double y) {
        const Point point = matrix_.apply(Point{x, y});
        return SDL_Vertex{{static_cast<float>(point.x), static_cast<float>(point.y)}, paint, {}};
    };
    const std::array corners{corner(rect.x, rect.y), corner(rect.right(), rect.y), corner(rect.right(), rect.bottom()),
                             corner(rect.x, rect.bottom())};
    // SDL's rectangle fill cannot turn, so the shape goes out as two triangles that share the
    // diagonal from corner 0 to corner 2. Without a texture they use the draw blend mode set
    // above.
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners.data(), corners.size(), triangles.data(), triangles.size());
}

} // namespace platform::display::internal
