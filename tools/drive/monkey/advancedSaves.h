#pragma once

namespace drive {

class Dice;

/// Puts a game that is well under way, or all but over, into each empty slot but the first, which is left for new
/// players. It uses the world's profile, so it is for the main menu only.
void fillEmptySlots(Dice& dice);

} // namespace drive
