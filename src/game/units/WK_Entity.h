#pragma once

#include "game/core/aliases.h"
#include "game/core/enums.h"
#include "game/level/IntPoint.h"
#include "game/units/WK_DamageTracker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class Node;
class Quad;
} // namespace platform::display

namespace game {

class WK_Bullet;
class WK_Character;

/// Anything that stands on a level: a unit, a building or a projectile. It has a side, a place, health with the
/// damage pending on it, and a stack of display layers with a health bar.
///
/// Entities live in `shared_ptr`s. `destroy` unlinks one and drops what it refers to; it may be called twice, and a
/// destroyed entity may still be read. Whoever calls `update` or `destroy` keeps the entity alive for the call.
class WK_Entity : public std::enable_shared_from_this<WK_Entity> {
public:
    /// Stands in the centre of the tile, or at (0, 0) without one.
    explicit WK_Entity(std::optional<IntPoint> tile = {});
    WK_Entity(const WK_Entity&) = delete;
    WK_Entity& operator=(const WK_Entity&) = delete;
    virtual ~WK_Entity() = default;

    /// Brings the entity into play at full health.
    virtual void init();
    virtual void update(int elapsedTime) = 0;
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }
    virtual void setOwnedBy(Side side) { ownedBy = side; }
    /// Takes the area number from the tile under the entity. An entity outside the grid dies.
    virtual void checkArea();
    /// The tile that a route to this entity ends on.
    virtual IntPoint approachTile() const { return currentTile; }

    void addDamage(int amount, Side by);

    /// This entity as a shared pointer of its own class.
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    std::string name;
    std::string description;
    Side ownedBy = Side::player;
    int race = 0;
    int level = 1;

    IntPoint currentTile;
    /// Level pixels.
    Point position;
    /// The radius in pixels.
    int size = 15;
    /// -1 until the first `checkArea`.
    int areaNum = -1;

    double initialHealth = 0;
    double health = 0;
    WK_DamageTracker damageTaken;
    bool die = false;
    Side killedBy = Side::player;
    std::weak_ptr<WK_Character> lastAttacker;
    /// Kept alive, because a body asks the shot that killed it for its infection chance a second later.
    std::shared_ptr<WK_Bullet> lastBullet;

    /// Holds the other four layers, bottom to top in this order. All five exist from `init` on, also after `destroy`.
    std::shared_ptr<display::Node> layerRoot;
    std::shared_ptr<display::Node> layerImage;
    std::shared_ptr<display::Node> layerHealth;
    std::shared_ptr<display::Node> layerEffect;
    std::shared_ptr<display::Node> layerSmoke;

protected:
    /// Makes the entity's pictures; `init` calls it.
    virtual void initClip() { initLayers(); }
    /// Builds the layers once, and puts them at `position` on the world's depth-sorted layer.
    void initLayers();
    virtual void destroyClip();

    /// Shows the bar in every frame with pending damage, which it then clears, and hides it two seconds later.
    void drawHealthBar(int offset, int elapsedTime);
    void hideHealthBar();
    /// Places `healthBar` and its frame, making them on first use. `offset` is that of `drawHealthBar`.
    virtual void layOutHealthBar(int offset);
    /// Makes the two quads in `layerHealth`, the filling in the colour of the entity's present side.
    void createHealthBar(Rect back, Rect filling);
    /// The whole pixels of a filling of `fullWidth` that the present health is worth.
    int healthBarWidth(double fullWidth) const;

    std::shared_ptr<display::Quad> healthBar;

private:
    int healthBarCounter = 0;
    bool destroyed_ = false;
};

} // namespace game
