/*
 * Turns shapes into calls of a plot function, pixel by pixel, without knowing what a pixel will
 * look like. Rectangles are the base: the frame, the ellipse and the text filter a rectangle's
 * pixels, and the arch joins half an ellipse to a rectangle. Lines and polygons first turn their
 * curved corners into points and then round to whole pixels; lines gather theirs in a set,
 * polygons fill row by row.
 */
#include "assetc/drawing/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace assetc {
namespace {

// Replaces a pull corner by seven points of a quadratic curve between its neighbours, leaving out
// the curve's ends. For (0, 0), pull (8, 0), (8, 8) the middle point, at t = 0.5, is (6, 2). The
// first corner stays a plain point whatever its flag, and the last one has the first as its next
// neighbour.
std::vector<Corner> flattened(const std::vector<Corner>& path) {
    constexpr int curveSteps = 8;
    std::vector<Corner> points;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Corner& corner = path[index];
        if (!corner.pull || index == 0) {
            points.push_back(corner);
            continue;
        }
        const Corner& from = path[index - 1];
        const Corner& to = path[(index + 1) % path.size()];
        for (int step = 1; step < curveSteps; ++step) {
            const double t = static_cast<double>(step) / curveSteps;
            points.push_back({std::lerp(std::lerp(from.x, corner.x, t), std::lerp(corner.x, to.x, t), t),
                              std::lerp(std::lerp(from.y, corner.y, t), std::lerp(corner.y, to.y, t), t)});
        }
    }
    return points;
}

// Halves go up for negative values too: -2.5 gives -2, where std::round would give -3. Shapes
// therefore round alike on both sides of 0.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

/// Five octal digits, one for each row from the top.
int glyph(char letter) {
    static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-+!.$?'";
    static constexpr std::array<int, letters.size()> rows{
        025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655,
        044447, 057755, 065555, 025552, 065644, 025563, 065655, 034216, 072222, 055557, 055552,
        055775, 055255, 055222, 071247, 075557, 026227, 061247, 061216, 055711, 074616, 034757,
        071222, 075757, 075716, 000700, 002720, 022202, 000002, 036236, 061202, 022000};
    // Characters without a glyph, blanks and small letters among them, give 0 and so leave a gap
    // in the text.
    const std::size_t index = letters.find(letter);
    return index == std::string_view::npos ? 0 : rows[index];
}

} // namespace

void plotRect(const Area& area, const Plot& plot) {
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            plot(x, y);
}

void plotFrame(const Area& area, const Plot& plot) {
    plotRect(area, [&](int x, int y) {
        if (x == area.x || y == area.y || x == area.x + area.width - 1 || y == area.y + area.height - 1)
            plot(x, y);
    });
}

void plotEllipse(const Area& area, const Plot& plot) {
    plotRect(area, [&](int x, int y) {
        // Pixel centres are mapped to the range -1 to 1. At width 4 the columns lie at -0.75,
        // -0.25, 0.25 and 0.75, so a 4 by 4 ellipse loses just its four corners (0.5625 + 0.5625 >
        // 1).
        const double across = (2.0 * (x - area.x) + 1) / area.width - 1;
        const double down = (2.0 * (y - area.y) + 1) / area.height - 1;
        if (across * across + down * down <= 1)
            plot(x, y);
    });
}

void plotArch(const Area& area, const Plot& plot) {
    const int rise = std::min(area.width / 2, area.height);
    plotEllipse({area.x, area.y, area.width, 2 * rise}, [&](int x, int y) {
        if (y < area.y + rise)
            plot(x, y);
    });
    plotRect({area.x, area.y + rise, area.width, area.height - rise}, plot);
}

void plotLine(const std::vector<Corner>& path, int thickness, const Plot& plot) {
    const std::vector<Corner> points = flattened(path);
    // Each pixel is plotted once, or translucent lines would darken where they overlap themselves.
    std::set<std::pair<int, int>> pixels;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const int fromX = nearest(points[index - 1].x);
        const int fromY = nearest(points[index - 1].y);
        const int across = nearest(points[index].x) - fromX;
        const int down = nearest(points[index].y) - fromY;
        // At least one step, so that a segment within a single pixel makes a dot instead of
        // dividing by 0.
        const int steps = std::max({std::abs(across), std::abs(down), 1});
        for (int step = 0; step <= steps; ++step)
            plotRect({fromX + nearest(1.0 * across * step / steps) - thickness / 2,
                      fromY + nearest(1.0 * down * step / steps) - thickness / 2, thickness, thickness},
                     [&](int x, int y) { pixels.emplace(x, y); });
    }
    for (const auto& [x, y] : pixels)
        plot(x, y);
}

void plotPolygon(const std::vector<Corner>& path, const Plot& plot) {
    const std::vector<Corner> points = flattened(path);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Corner::y);
    for (int y = nearest(top.y); y < nearest(bottom.y); ++y) {
        const double middle = y + 0.5;
        std::vector<int> crossings;
        for (std::size_t index = 0; index < points.size(); ++index) {
            const Corner& from = points[index];
            const Corner& to = points[(index + 1) % points.size()];
            // The one-sided comparison counts a corner lying exactly on the middle once where the
            // outline passes through it, and skips level edges. Crossings therefore come in pairs,
            // and the division below is never by 0.
            if ((from.y < middle) != (to.y < middle))
                crossings.push_back(nearest(std::lerp(from.x, to.x, (middle - from.y) / (to.y - from.y))));
        }
        std::ranges::sort(crossings);
        for (std::size_t index = 1; index < crossings.size(); index += 2)
            plotRect({crossings[index - 1], y, crossings[index] - crossings[index - 1], 1}, plot);
    }
}

void plotText(std::string_view text, int centreX, int top, const Plot& plot) {
    constexpr int advance = 4;
    int left = centreX - static_cast<int>(text.size()) * advance / 2;
    for (const char letter : text) {
        plotRect({0, 0, 3, 5}, [&](int x, int y) {
            // Bit 14 is the top left pixel and bit 0 the bottom right.
            if (glyph(letter) >> (14 - y * 3 - x) & 1)
                plot(left + x, top + y);
        });
        left += advance;
    }
}

} // namespace assetc
