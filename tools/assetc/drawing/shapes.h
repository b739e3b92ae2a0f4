#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace assetc {

/// Shapes hand their pixels, one by one, to a function of this kind.
using Plot = std::function<void(int x, int y)>;

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A corner of a path. The path does not pass through a `pull` corner but curves toward it.
struct Corner {
    double x = 0;
    double y = 0;
    bool pull = false;
};

void plotRect(const Area& area, const Plot& plot);
void plotFrame(const Area& area, const Plot& plot);
void plotEllipse(const Area& area, const Plot& plot);
/// A rectangle with a round top.
void plotArch(const Area& area, const Plot& plot);
/// The corners lie on pixels.
void plotLine(const std::vector<Corner>& path, int thickness, const Plot& plot);
/// The corners lie between pixels, so that (0, 0) (4, 0) (4, 4) (0, 4) covers 4 by 4.
void plotPolygon(const std::vector<Corner>& path, const Plot& plot);
/// Capitals and digits of 3 by 5 pixels, centred on `centreX`.
void plotText(std::string_view text, int centreX, int top, const Plot& plot);

} // namespace assetc
