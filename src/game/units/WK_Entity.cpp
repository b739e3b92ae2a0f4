/*
 * Gives an entity its place, health, display layers and health bar. init restores full health and
 * then builds the pictures, or puts them back on the world's layer if they exist already. Damage
 * gathers in damageTaken between steps; drawHealthBar shows the result and empties it, so health
 * has to be reduced before the bar is drawn. destroy detaches the pictures but leaves the layers
 * in memory.
 */
#include "game/units/WK_Entity.h"

#include "game/core/WK_World.h"
#include "game/core/numbers.h"
#include "game/level/TileMap.h"
#include "platform/display/Node.h"
#include "platform/display/Quad.h"

namespace game {

namespace {

constexpr int healthBarDelay = 2000;
constexpr double fullBarWidth = 20;
constexpr std::uint32_t playerBarColour = 0x2551FF;
constexpr std::uint32_t otherBarColour = 0xFF0000;

std::shared_ptr<display::Node> addLayer(display::Node& root) {
    auto layer = std::make_shared<display::Node>();
    root.addChild(layer);
    return layer;
}

std::shared_ptr<display::Quad> addQuad(display::Node& layer, Rect box, std::uint32_t colour) {
    auto quad = std::make_shared<display::Quad>(box.width, box.height, colour);
    quad->moveTo({box.x, box.y});
    layer.addChild(quad);
    return quad;
}

} // namespace

WK_Entity::WK_Entity(std::optional<IntPoint> tile) {
    if (!tile)
        return;
    currentTile = *tile;
    position = world().mapToScreen(*tile);
}

void WK_Entity::init() {
    destroyed_ = false;
    health = initialHealth;
    initClip();
}

void WK_Entity::initLayers() {
    // An init after destroy finds the layers still there and reuses them.
    if (!layerRoot) {
        layerRoot = std::make_shared<display::Node>();
        layerImage = addLayer(*layerRoot);
        layerHealth = addLayer(*layerRoot);
        layerEffect = addLayer(*layerRoot);
        layerSmoke = addLayer(*layerRoot);
        setOwnedBy(ownedBy);
    }
    layerRoot->moveTo(position);
    layerRoot->visible = true;
    layerRoot->touchable = false;
    layerHealth->visible = false;
    world().layerDynamicObjects->addChild(layerRoot);
}

void WK_Entity::destroy() {
    destroyed_ = true;
    destroyClip();
    lastAttacker.reset();
    lastBullet = nullptr;
}

void WK_Entity::destroyClip() {
    if (layerRoot)
        layerRoot->removeFromParent();
}

void WK_Entity::checkArea() {
    if (const Tile* tile = world().map->getTile(currentTile)) {
        areaNum = tile->areaNum;
    } else {
        // Both are set, so code that looks at either one sees a dead entity.
        health = 0;
        die = true;
    }
}

void WK_Entity::addDamage(int amount, Side by) {
    damageTaken.value += amount;
    damageTaken.by = by;
}

void WK_Entity::drawHealthBar(int offset, int elapsedTime) {
    if (layerHealth->visible)
        healthBarCounter += elapsedTime;
    // Clearing the amount here keeps WK_Character::calculateDamage, which leaves it in place, from
    // subtracting it again. A new hit also restarts the delay.
    if (damageTaken.value != 0) {
        layerHealth->visible = true;
        healthBarCounter = 0;
        layOutHealthBar(offset);
        damageTaken.value = 0;
    }
    if (healthBarCounter >= healthBarDelay)
        hideHealthBar();
}

void WK_Entity::hideHealthBar() {
    layerHealth->visible = false;
    healthBarCounter = 0;
}

void WK_Entity::layOutHealthBar(int offset) {
    if (!healthBar) {
        // An offset of 20 puts the top of the filling at -0.75 * 40 - 1 = -31, with the frame one
        // pixel further out on each side.
        const double top = -0.75 * (offset + 20) - 1;
        createHealthBar({-fullBarWidth / 2 - 1, top - 1, fullBarWidth + 2, 4},
                        {-fullBarWidth / 2, top, fullBarWidth, 2});
    }
    healthBar->setWidth(healthBarWidth(fullBarWidth));
}

void WK_Entity::createHealthBar(Rect back, Rect filling) {
    addQuad(*layerHealth, back, 0x000000);
    healthBar = addQuad(*layerHealth, filling, ownedBy == Side::player ? playerBarColour : otherBarColour);
}

int WK_Entity::healthBarWidth(double fullWidth) const {
    // With a full width of 20, 45 of 100 health gives 9 pixels. Health below zero after a heavy
    // hit would give a negative width, hence the floor.
    return std::max(0, toInt(fullWidth * health / initialHealth));
}

} // namespace game
