#pragma once

#include <memory>
#include <vector>

namespace game {

class WK_Character;

/// Walks the units that stood in a chain support's area, in a random order. A visit does nothing to its unit and
/// is never completed, so the chain stops at the first.
class WK_ChainParticle {
public:
    using Units = std::vector<std::shared_ptr<WK_Character>>;

    explicit WK_ChainParticle(Units targets);

    void update();

    /// The units still to be visited, the next one last.
    Units listOfTargets;
    std::shared_ptr<WK_Character> target;
};

} // namespace game
