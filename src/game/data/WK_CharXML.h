#pragma once

#include "game/data/Field.h"

namespace game {

/// One kind of unit: its pictures, sounds and flags, and its stats for each level.
struct WK_CharXML {
    std::string name;
    std::string description;
    std::string race;
    /// The unit's radius in pixels.
    int size = 0;
    AssetClass iconClass;
    /// The frame strips of three views; the east view mirrors the west.
    std::string imageNClass;
    std::string imageSClass;
    std::string imageWClass;
    /// The width by which a view is centred; 0 or less means the frame's own.
    int bitmapDataWidth = 0;
    int bitmapDataHeight = 0;
    /// Where the unit's projectiles start.
    int yOffset = 0;
    int xOffset = 10;
    int xOffsetN = 0;
    int xOffsetS = 0;
    int xOffsetW = 0;
    double scale = unsetNumber;
    std::string bulletName;
    AssetClass sfxAttack;
    AssetClass sfxHit;
    AssetClass sfxDie;
    AssetClass sfxSpecial;
    int isHero = 0;
    int isHealer = 0;
    AssetClass specialFX;
    /// A human squad writes the level's chat set here unless `forceChat` is set. Nothing else ever changes.
    std::string chat;
    int chatOffset = -30;
    int forceChat = 0;
    /// Seconds until the unit dies by itself; 0 means never.
    int lifeSpan = 0;
    int cannotInstantDeath = 0;
    std::string infectedInto = "CharZombie01";
    /// Whether the unit releases virus shots when it dies.
    int explode = 0;
    /// "shoot" or "throw".
    std::string attackType = "shoot";
    std::string animateOnSpawn;
    /// "normal", "roller", "thrower" or "collector".
    std::string charType = "normal";
    /// The stats of each level, the first being level 1.
    ArrayList levels;

    Fields fields();
};

} // namespace game
