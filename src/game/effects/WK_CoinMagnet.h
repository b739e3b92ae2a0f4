#pragma once

#include "game/core/WK_Vec2.h"
#include "platform/display/Strip.h"

#include <memory>
#include <vector>

namespace game {

class WK_Character;

/// A drop of spinning coins that hop out of a point and wait for a touch or a collector unit. `coins` owns it until
/// its last coin is picked up, it expires or the level ends.
class WK_CoinMagnet : public std::enable_shared_from_this<WK_CoinMagnet> {
public:
    /// One coin of a drop. A collector may hold on to it: `clip` is null once the coin has gone.
    struct Coin {
        std::shared_ptr<display::Strip> clip;
        std::weak_ptr<WK_CoinMagnet> parent;
        /// The coin's gold.
        int point = 0;
        bool onTheGround = false;
        int animationCounter = 0;
        WK_Vec2 direction;
        WK_Vec2 velocity;
        /// How far the hop has carried the coin down; it lands when this is back at 0.
        double counterY = 0;
    };

    /// Every live drop, oldest first.
    static std::vector<std::shared_ptr<WK_CoinMagnet>> coins;

    /// Throws `maxCoin` coins that share the gold; what does not divide is lost.
    static void drop(Point position, int gold, int maxCoin = 1);

    void update(int elapsedTime);
    /// True when the unit was near enough and has picked the coin up.
    bool checkInsideChar(Coin& coin, int elapsedTime, const WK_Character& unit);
    void destroy();

    /// The coins still in the drop.
    std::vector<std::shared_ptr<Coin>> objects;

private:
    void addCoin(Point position, int gold);
    bool tryPickUp(Coin& coin, int elapsedTime, Point picker);

    int delayCounter = 0;
    /// A drop whose coin has been pulled no longer expires.
    bool suckedByMouse = false;
};

} // namespace game
