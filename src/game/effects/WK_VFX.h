#pragma once

#include "game/core/aliases.h"
#include "platform/display/Strip.h"

#include <memory>
#include <string>

namespace game {

/// A frame set that plays once, or endlessly, with its bottom centre at the origin of its layer. The world's
/// `listSFX` owns it until it ends; its clip then goes back to the pool and `clip` is null.
class WK_VFX {
public:
    /// Starts the effect. Unless it uses its own layer, above the foreground, the caller adds `clip` to one.
    static std::shared_ptr<WK_VFX> start(const std::string& name, int animationTime, double scale = 1,
                                         bool infinite = false, bool individualObject = false);

    WK_VFX(std::string name, int animationTime, double scale, bool clipLoops);
    WK_VFX(const WK_VFX&) = delete;
    WK_VFX& operator=(const WK_VFX&) = delete;
    virtual ~WK_VFX() = default;

    void update(int elapsedTime);
    void destroy();

    std::shared_ptr<display::Strip> clip;

protected:
    /// Runs at most once a frame, whenever one frame's share of the animation time has passed.
    virtual void step();

    int timeCounter = 0;

private:
    void watchClip();

    std::string name_;
    bool clipLoops_;
    int delay = 0;
    int shownFrame_ = 0;
    bool reachedEnd_ = false;
};

} // namespace game
