#pragma once

namespace game {

/// Advances a counter of milliseconds. On reaching the delay it starts again from 0, dropping any excess.
inline bool hasWaited(int& counter, int delay, int elapsedTime) {
    counter += elapsedTime;
    if (counter < delay)
        return false;
    counter = 0;
    return true;
}

} // namespace game
