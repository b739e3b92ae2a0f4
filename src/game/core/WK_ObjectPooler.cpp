/*
 * Stores spent objects in stacks, first by type and then by name. The type in the key is what
 * makes the cast back in `get` valid, as an object is returned only for the type it was added
 * under.
 */
#include "game/core/WK_ObjectPooler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

using Stack = std::vector<std::shared_ptr<void>>;
using StacksByName = std::map<std::string, Stack, std::less<>>;

std::map<std::type_index, StacksByName>& objectArray() {
    static auto& stacks = *new std::map<std::type_index, StacksByName>;
    return stacks;
}

} // namespace

bool WK_ObjectPooler::push(std::type_index type, std::string_view name, std::shared_ptr<void> object) {
    Stack& stack = objectArray()[type][std::string(name)];
    // The 1001st object is refused, and this reference to it is released.
    if (stack.size() >= capacity)
        return false;
    stack.push_back(std::move(object));
    return true;
}

std::shared_ptr<void> WK_ObjectPooler::pop(std::type_index type, std::string_view name) {
    StacksByName& stacks = objectArray()[type];
    const auto found = stacks.find(name);
    // A stack emptied by earlier calls stays in the map, so both cases mean nothing to reuse.
    if (found == stacks.end() || found->second.empty())
        return nullptr;
    auto object = std::move(found->second.back());
    found->second.pop_back();
    return object;
}

void WK_ObjectPooler::dispose() {
    objectArray().clear();
}

} // namespace game
