#pragma once

#include "game/core/aliases.h"
#include "game/play/WK_ChainParticle.h"

#include <memory>
#include <vector>

namespace platform::overlay {
class Clip;
}

namespace game {

struct WK_SpellXML;

/// The supports that have been cast and are still at work: their pictures, hits, lures, traps and flash. Each cast
/// runs on its own copy of the record. The command bar owns this and ends it with the level.
class RunningSupports {
public:
    /// Each starts a support of its kind at a point of the level.
    void castNormal(const WK_SpellXML& record, Point centre);
    void castChain(const WK_SpellXML& record, Point centre);
    /// The traps are scattered over a square of side `spread`.
    void castTraps(const WK_SpellXML& record, Point centre, double spread);

    void update(int elapsedTime);
    void destroy();

private:
    using Cast = std::shared_ptr<WK_SpellXML>;

    void updateSpellBeingUse(int elapsedTime);
    void updateChainList();
    /// Each answers whether the cast goes on.
    bool updateCast(const Cast& cast, int elapsedTime);
    bool updatePicture(const Cast& cast, int elapsedTime);

    void startFlash(const WK_SpellXML& cast);
    void updateFlash(int elapsedTime);
    void removeFlash();

    std::vector<Cast> spellBeingUse_;
    std::vector<WK_ChainParticle> chainList_;
    std::shared_ptr<overlay::Clip> spellGlobalEffect_;
    int flashCounter_ = 0;
};

} // namespace game
