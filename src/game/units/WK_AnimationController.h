#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace game {

/// The poses in a unit's frame strip.
enum class Animation { idle, walk, attack, special, panic, die1, pellickDance };

/// A range of frames and how far it has played.
struct WK_AnimationObject {
    int start = 0;
    /// The frame just after the range.
    int end = 0;
    /// Milliseconds for one pass.
    int animationSpeed = 0;
    int animationCounter = 0;
    int timeCounter = 0;
    bool playing = false;
    bool playOnce = false;
    bool stopAtEnd = false;
};

/// Tells from the elapsed time which frame of a unit's running pose is due. Frames count from 1.
class WK_AnimationController {
public:
    void registerAnimation(Animation name, int start, int end, int animationSpeed);
    void changeAnimationSpeed(Animation name, int animationSpeed);
    /// Asking for the current animation changes nothing, even when it has stopped; nor does an unregistered one.
    void playAnimation(Animation name, bool playOnce = false, bool stopAtEnd = false);
    void update(int elapsedTime);

    /// Null until an animation has been played.
    const WK_AnimationObject* getObjectAnimation() const;
    int getCurrentFrame() const;
    bool isOnLastFrame() const;

private:
    static constexpr std::size_t animationCount = static_cast<std::size_t>(Animation::pellickDance) + 1;

    WK_AnimationObject& record(Animation name) { return arrayOfAnimations[static_cast<std::size_t>(name)]; }

    std::array<WK_AnimationObject, animationCount> arrayOfAnimations;
    std::optional<Animation> currAnimation;
};

} // namespace game
