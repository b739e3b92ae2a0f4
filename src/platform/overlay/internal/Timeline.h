#pragma once

#include "platform/overlay/Node.h"

namespace platform::overlay {

/// A pose on one frame, relative to where the child was placed.
struct Keyframe {
    int frame = 1;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double degrees = 0;
    double alpha = 1;
    /// How the motion that ends at this key starts and stops.
    bool easeIn = false;
    bool easeOut = false;
};

/// What a clip's frames do to one of its children.
struct Track {
    std::weak_ptr<Node> child;
    /// First and last frames of each stretch in which it shows; none means all frames.
    std::vector<std::pair<int, int>> stretches;
    std::vector<Keyframe> keys;
    Placement rest;

    bool showsOn(int frame) const;
    void pose(Placement& placement, int frame) const;
};

struct Timeline {
    int length = 1;
    bool loops = true;
    /// One for each frame, from the first.
    std::vector<std::string> labels;
    std::vector<Track> tracks;
};

} // namespace platform::overlay
