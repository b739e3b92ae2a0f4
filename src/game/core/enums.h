#pragma once

namespace game {

/// Who owns an entity. The player leads the zombies; the enemy is the humans.
enum class Side { player, enemy, neutral, critter };

/// In the order of the rows of the player-properties table.
enum class Difficulty { easy, medium, hard };

/// Battle sounds, of which only a few of each kind may start per second.
enum class SoundKind { bullet, hit, die, attack, special, coin };

/// The screens of the game; `className` gives the class behind each.
enum class StateKind {
    none,
    intro,
    mainMenu,
    profile,
    credits,
    chooseName,
    modeChooser,
    worldMap,
    trivia,
    tutorial,
    campaign,
    result,
    ending,
    endless,
    endlessUpgrade,
    endlessLose,
    submitScore,
    afterSubmitScore,
};

} // namespace game
