/*
 * Runs cast supports from start to end. The cast methods add entries to `spellBeingUse_` or
 * `chainList_`, and `update` moves them on each frame and drops those that are done. A cast with a
 * picture is timed by its frames: it hits at `hitFrame`, repeats until `timesCounter` reaches
 * `times`, then plays out. One without a picture hits once per update instead, and a trap waits on
 * its picture until it is sprung. A single flash is shared by all casts.
 */
#include "game/play/RunningSupports.h"

#include "game/core/WK_Math.h"
#include "game/core/WK_NativeOverlay.h"
#include "game/core/WK_ObjectPooler.h"
#include "game/core/WK_TextureDataArray.h"
#include "game/core/WK_World.h"
#include "game/core/chance.h"
#include "game/core/counters.h"
#include "game/core/lists.h"
#include "game/data/WK_SpellXML.h"
#include "game/level/TileMap.h"
#include "game/play/supportEffects.h"
#include "game/units/WK_Character.h"
#include "platform/display/Strip.h"
#include "platform/overlay/Clip.h"

namespace game {
namespace {

using Cast = std::shared_ptr<WK_SpellXML>;

/// This support's picture begins with its fall from the sky.
constexpr std::string_view fallingSupport = "Canister Bomb";
constexpr double fallHeight = 70;
constexpr int maxTrapDraws = 301;
constexpr int trapFrameTime = 33;
constexpr int flashFrameTime = 20;

// Counters, picture and lured units are kept in the record itself, so two casts of one support
// must not share it. `initialPos` is set here because the helpers below read it unchecked.
Cast copyAt(const WK_SpellXML& record, Point centre) {
    Cast cast = record.clone();
    cast->initialPos = centre;
    return cast;
}

/// The picture is centred on the cast, with `share` of its height above it.
display::Strip& addPicture(WK_SpellXML& cast, display::Node& layer, double share) {
    // A picture 80 high on a cast at y 200 starts at y 140 with a share of 0.75, and at y 120 with
    // a share of 1, where it stands on the point.
    const auto picture = std::make_shared<display::Strip>(WK_TextureDataArray::getFrames(cast.clip));
    picture->moveTo({cast.initialPos->x - picture->width() / 2, cast.initialPos->y - picture->height() * share});
    layer.addChild(picture);
    cast.usingClip = picture;
    return *picture;
}

// Needs a cast that has been through `addPicture`, which puts in a `Strip`; the cast is not
// checked.
display::Strip& pictureOf(const WK_SpellXML& cast) {
    return static_cast<display::Strip&>(*cast.usingClip);
}

// Strip frames count from 0, so a picture of 10 frames ends on frame 9.
bool isOnLastFrame(const display::Strip& picture) {
    return picture.currentFrame() >= picture.numFrames() - 1;
}

void animate(WK_SpellXML& cast, int elapsedTime) {
    if (!hasWaited(cast.animationCounter, cast.animationDelay, elapsedTime))
        return;
    pictureOf(cast).setCurrentFrame(pictureOf(cast).currentFrame() + 1);
}

/// Only the picture moves; the hits stay on the centre.
void movePicture(const WK_SpellXML& cast) {
    const auto offset = [&cast] { return eitherWay(randomBelow(cast.size * 0.5, 1000)); };
    cast.usingClip->moveTo({cast.initialPos->x + offset(), cast.initialPos->y + offset()});
}

// Ends one pass and readies the next by clearing `hitTarget`. Without a loop and with `times` at
// 3, the third pass is not rewound, so the picture rests on its last frame and the cast ends. With
// a loop the last pass also jumps back to `loopFrameStart`, but from then on `updatePicture` no
// longer calls this, so the picture runs past `loopFrameEnd` to its end.
void repeatWhenDue(WK_SpellXML& cast) {
    display::Strip& picture = pictureOf(cast);
    const bool loops = cast.loopFrameStart > 0 && cast.loopFrameEnd > 0;
    if (!isOnLastFrame(picture) && !(loops && picture.currentFrame() >= cast.loopFrameEnd))
        return;
    ++cast.timesCounter;
    cast.hitTarget = false;
    if (loops)
        picture.setCurrentFrame(cast.loopFrameStart);
    else if (cast.timesCounter < cast.times)
        picture.setCurrentFrame(0);
    if (cast.randomPos == 1)
        movePicture(cast);
}

void checkPeopleAttracted(const Cast& cast) {
    for (const auto& unit : targetsInArea(*cast)) {
        // A unit is lured once per cast; otherwise it would be given a new goal in every frame.
        if (contains(cast->affectedPeople, unit))
            continue;
        cast->affectedPeople.push_back(unit);
        unit->attractiveTarget = cast;
        const Point goal = cast->pointNearLure();
        unit->targetedPosition = goal;
        unit->moveTo(goal);
    }
}

void makePeopleUnattracted(WK_SpellXML& cast) {
    for (const auto& unit : std::exchange(cast.affectedPeople, {}))
        unit->attractiveTarget = nullptr;
}

// Works with or without a picture. The lured units must be released here, or they would keep a
// target that has ended.
void finish(WK_SpellXML& cast) {
    if (cast.usingClip)
        std::exchange(cast.usingClip, nullptr)->removeFromParent();
    makePeopleUnattracted(cast);
}

// Tries random points until one is on walkable ground. If none is found the trap goes to the
// centre, walkable or not.
Point findTrapPoint(Point centre, double spread) {
    for (int draw = 0; draw < maxTrapDraws; ++draw) {
        const double dx = scatter(spread / 2);
        const double dy = scatter(spread / 2);
        const Point point = WK_ObjectPooler::getPoint(centre.x + dx, centre.y + dy);
        if (world().map->isWalkable(world().screenToMap(point)))
            return point;
    }
    return WK_ObjectPooler::getPoint(centre.x, centre.y);
}

bool isSteppedOn(const WK_SpellXML& trap) {
    return std::ranges::any_of(world().unitListEnemy, [&trap](const auto& human) {
        // `collisionArea` acts as a diameter: at 40, a human within 20 of the trap springs it.
        return WK_Math::distance(human->position, *trap.initialPos) <= trap.collisionArea * 0.5;
    });
}

/// A trap has gone off once its picture has reached the hit frame.
bool updateTrap(const Cast& trap, int elapsedTime) {
    display::Strip& picture = pictureOf(*trap);
    // A trap that nobody steps on goes off by itself once its duration is up.
    if (hasWaited(trap->trapDurationCounter, trap->trapDuration, elapsedTime))
        picture.setCurrentFrame(trap->hitFrame);
    // It returns without animating, so the picture stands still until the trap is sprung.
    if (picture.currentFrame() < trap->hitFrame) {
        if (isSteppedOn(*trap))
            picture.setCurrentFrame(trap->hitFrame);
        return true;
    }
    if (isOnLastFrame(picture))
        return false;
    if (!std::exchange(trap->hitTarget, true))
        dealSpell(trap);
    animate(*trap, elapsedTime);
    return true;
}

} // namespace

void RunningSupports::castNormal(const WK_SpellXML& record, Point centre) {
    WK_SpellXML& cast = *spellBeingUse_.emplace_back(copyAt(record, centre));
    // The cast is already listed, so without a picture it still hits. This also keeps the division
    // below from meeting zero frames.
    if (cast.clip.empty() || WK_TextureDataArray::getFrames(cast.clip).empty())
        return;
    display::Strip& picture = addPicture(cast, *world().layerDynamicObjects, 0.75);
    if (cast.name == fallingSupport)
        picture.y -= fallHeight;
    // The whole animation time is shared out evenly: 1000 over 20 frames gives each 50.
    cast.animationDelay = cast.animationTime / picture.numFrames();
}

void RunningSupports::castChain(const WK_SpellXML& record, Point centre) {
    // The copy serves only to find the targets. With none, no chain is started.
    if (auto targets = targetsInArea(*copyAt(record, centre)); !targets.empty())
        chainList_.emplace_back(std::move(targets));
}

void RunningSupports::castTraps(const WK_SpellXML& record, Point centre, double spread) {
    // The clip is tested because an unsprung trap is run by its picture; with an empty name none
    // are laid.
    for (int laid = 0; laid < record.totalSmallTrap && !record.clip.empty(); ++laid) {
        WK_SpellXML& trap = *spellBeingUse_.emplace_back(copyAt(record, findTrapPoint(centre, spread)));
        trap.size = trap.collisionArea * 2;
        trap.animationDelay = trapFrameTime;
        addPicture(trap, *world().layerBehindDynamicObjects, 1);
    }
}

void RunningSupports::update(int elapsedTime) {
    // The flash goes first, so one started by a hit in this update shows its first frame until the
    // next.
    updateFlash(elapsedTime);
    updateSpellBeingUse(elapsedTime);
    updateChainList();
}

void RunningSupports::updateSpellBeingUse(int elapsedTime) {
    // Going backwards lets an ended cast be erased without skipping a neighbour. The time is
    // tested before each cast, so the rest wait if it stops midway.
    for (std::size_t i = spellBeingUse_.size(); i-- > 0 && world().timeMultiplier > 0;) {
        if (!updateCast(spellBeingUse_[i], elapsedTime)) {
            finish(*spellBeingUse_[i]);
            spellBeingUse_.erase(spellBeingUse_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RunningSupports::updateChainList() {
    for (WK_ChainParticle& chain : chainList_)
        chain.update();
    std::erase_if(chainList_, [](const WK_ChainParticle& chain) { return chain.listOfTargets.empty(); });
}

bool RunningSupports::updateCast(const Cast& cast, int elapsedTime) {
    // Traps are tested first because they have a picture too and would otherwise be run as normal
    // casts.
    if (cast->spellType == "trap")
        return updateTrap(cast, elapsedTime);
    if (cast->usingClip)
        return updatePicture(cast, elapsedTime);
    if (cast->timesCounter >= cast->times)
        return false;
    dealSpell(cast);
    ++cast->timesCounter;
    return true;
}

bool RunningSupports::updatePicture(const Cast& cast, int elapsedTime) {
    if (cast->attract != 0)
        checkPeopleAttracted(cast);
    animate(*cast, elapsedTime);
    // All passes are done, so the picture only plays out, with no more hits.
    if (cast->timesCounter >= cast->times)
        return !isOnLastFrame(pictureOf(*cast));
    // At or past the hit frame, `hitTarget` limits the cast to one hit per pass, however many
    // updates that frame lasts.
    if (pictureOf(*cast).currentFrame() >= cast->hitFrame && !std::exchange(cast->hitTarget, true)) {
        dealSpell(cast);
        startFlash(*cast);
    }
    repeatWhenDue(*cast);
    return true;
}

void RunningSupports::destroy() {
    for (const Cast& cast : std::exchange(spellBeingUse_, {}))
        finish(*cast);
    chainList_.clear();
    removeFlash();
}

/// A new flash takes the place of a running one.
void RunningSupports::startFlash(const WK_SpellXML& cast) {
    if (!overlay::Clip::exists(cast.globalEffect))
        return;
    removeFlash();
    spellGlobalEffect_ = overlay::Clip::create(cast.globalEffect);
    flashCounter_ = 0;
    spellGlobalEffect_->gotoAndStop(1);
    // The flash covers the whole screen and must not catch touches meant for what is below.
    spellGlobalEffect_->setInteractive(false);
    spellGlobalEffect_->setWidth(WK_World::stageScreenWidth);
    spellGlobalEffect_->setHeight(WK_World::stageScreenHeight);
    WK_NativeOverlay::layerFrontMenu->addChild(spellGlobalEffect_);
}

void RunningSupports::updateFlash(int elapsedTime) {
    if (!spellGlobalEffect_)
        return;
    if (!hasWaited(flashCounter_, flashFrameTime, elapsedTime))
        return;
    spellGlobalEffect_->gotoAndStop(spellGlobalEffect_->currentFrame() + 1);
    // Clip frames count from 1, unlike a strip's, so a flash of 5 frames is removed after four
    // steps.
    if (spellGlobalEffect_->currentFrame() >= spellGlobalEffect_->totalFrames())
        removeFlash();
}

void RunningSupports::removeFlash() {
    if (spellGlobalEffect_)
        std::exchange(spellGlobalEffect_, nullptr)->removeFromParent();
}

} // namespace game
