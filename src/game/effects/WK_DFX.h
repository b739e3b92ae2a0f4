#pragma once

#include "game/effects/WK_VFX.h"
#include "game/level/Blast.h"

namespace game {

/// A projectile's hit animation that hurts: once in each pass it hits every unit in the projectile's area. It plays
/// under the units.
class WK_DFX : public WK_VFX {
public:
    /// In steps of the animation: `count` more passes run from `start` to `end`, and each hits at `hit`.
    struct Loop {
        int count = 0;
        int start = 1;
        int end = 1;
        int hit = 1;
    };

    static std::shared_ptr<WK_DFX> start(const std::string& name, int animationTime, Loop loop, Blast blast);

    WK_DFX(std::string name, int animationTime, Loop loop, Blast blast);

private:
    void step() override;

    Loop loop_;
    Blast blast_;
    int animationCounter = 1;
    int loopCounter = 0;
    bool hitPeople = false;
};

} // namespace game
