#pragma once

#include <string>
#include <vector>

namespace game {

/// The supports or the squads of an endless run, with their stock. It is a view that keeps the profile's equipped
/// names and the world's records in step.
class Loadout {
public:
    enum class Kind { supports, squads };

    explicit Loadout(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    /// Empty for a free slot.
    std::string nameAt(std::size_t slot) const;
    /// The first support slot holds the virus, for good.
    bool isPermanent(std::size_t slot) const { return kind_ == Kind::supports && slot == 0; }
    /// The uses that the next wave begins with.
    int stockAt(std::size_t slot) const;
    bool hasRoomFor(const std::string& name) const;

    void add(const std::string& name, int stock) const;
    /// The stock is lost, and the later entries move up.
    void remove(std::size_t slot) const;
    void dropSpent() const;

private:
    std::vector<std::string>& names() const;
    int& stockOf(const std::string& name) const;
    bool holds(const std::string& name) const;

    Kind kind_;
};

} // namespace game
