/*
 * Copies a support into a record for one cast, and picks scattered points around the picture of
 * that cast.
 */
#include "game/data/WK_SpellXML.h"

#include "game/core/chance.h"
#include "platform/display/Node.h"

namespace game {

std::shared_ptr<WK_SpellXML> WK_SpellXML::clone() const {
    auto cast = std::make_shared<WK_SpellXML>(*this);
    cast->maxLevel = defaultMaxLevel;
    cast->delayCounter = 0;
    cast->animationCounter = 0;
    cast->animationDelay = 0;
    cast->timesCounter = 0;
    cast->hitTarget = false;
    cast->usingClip.reset();
    cast->initialPos.reset();
    cast->affectedPeople.clear();
    return cast;
}

// `usingClip` must be set: a fresh clone has none until a picture is assigned.
platform::Point WK_SpellXML::pointNearLure() const {
    constexpr double spread = 10;
    return {usingClip->x + scatter(spread), usingClip->y + scatter(spread)};
}

} // namespace game
