#pragma once

namespace platform {

/// Lets a for loop walk a container from its last element to its first. The container must outlive it.
/// It stands in for `std::views::reverse`, which clang-tidy 14 cannot parse.
template <class Container>
class Reversed {
public:
    explicit Reversed(Container& container) : container_(container) {}

    auto begin() const { return container_.rbegin(); }
    auto end() const { return container_.rend(); }

private:
    Container& container_;
};

} // namespace platform
