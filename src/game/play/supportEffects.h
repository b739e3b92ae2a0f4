#pragma once

#include <memory>
#include <vector>

namespace game {

class WK_Character;
struct WK_SpellXML;

/// The profile's level for the support, 1 without one.
int levelOf(const WK_SpellXML& spell);

/// The living units within a cast's circle that it is aimed at: the humans and the neutrals, or else the zombies.
std::vector<std::shared_ptr<WK_Character>> targetsInArea(const WK_SpellXML& cast);

/// One hit of a cast: every effect that its record names, on everything in its area.
void dealSpell(const std::shared_ptr<WK_SpellXML>& cast);

} // namespace game
