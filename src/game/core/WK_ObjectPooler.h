#pragma once

#include "game/core/WK_Vec2.h"
#include "game/core/numbers.h"
#include "game/level/IntPoint.h"

#include <memory>
#include <string_view>
#include <typeindex>

namespace game {

/// Keeps spent projectiles and effect clips, by name, for reuse within a level. An object comes back as it was
/// handed in, so whoever adds it first takes it off the screen, and whoever takes it re-arms it.
class WK_ObjectPooler {
public:
    static constexpr std::size_t capacity = 1000;

    /// False when the stack of that name is full and the object was not kept.
    template <class Object>
    static bool add(std::string_view objectType, std::shared_ptr<Object> object) {
        return push(typeid(Object), objectType, std::move(object));
    }

    /// The object added last under that name, or null.
    template <class Object>
    static std::shared_ptr<Object> get(std::string_view objectType) {
        return std::static_pointer_cast<Object>(pop(typeid(Object), objectType));
    }

    /// These values start at whole numbers, cut toward zero; movement and aiming rely on that.
    static IntPoint getIntPoint(double x = 0, double y = 0) { return {toInt(x), toInt(y)}; }
    static Point getPoint(double x = 0, double y = 0) { return {whole(x), whole(y)}; }
    static WK_Vec2 getWKVec2(double x = 0, double y = 0) { return {whole(x), whole(y)}; }

    static void dispose();

private:
    static double whole(double value) { return toInt(value); }
    static bool push(std::type_index type, std::string_view name, std::shared_ptr<void> object);
    static std::shared_ptr<void> pop(std::type_index type, std::string_view name);
};

} // namespace game
