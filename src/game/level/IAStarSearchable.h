#pragma once

namespace game {

/// What the path search needs to know of a map.
class IAStarSearchable {
public:
    virtual bool isWalkable(int x, int y) const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual int getCost(int x, int y) const = 0;

protected:
    ~IAStarSearchable() = default;
};

} // namespace game
