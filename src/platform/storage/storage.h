#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// Named records that last from run to run, each a JSON object in $XDG_DATA_HOME/vorulent/NAME.json.
namespace platform::storage {

/// The record, or an empty object if there is none. A damaged file is set aside under another name, and
/// the last good copy is used.
nlohmann::json load(std::string_view name);

/// What loading a record had to make do with, from the least loss to the most.
enum class Recovery { none, lastGoodCopy, nothing };

/// Replaces the record. If this fails, or the process dies meanwhile, the old record stays whole.
[[nodiscard]] bool save(std::string_view name, const nlohmann::json& record);

std::string pathOf(std::string_view name);

/// The worst that loading the record has had to make do with since this was last asked. The files are set aside
/// at the first load, so a load that finds both the record and its copy damaged counts once, as `nothing`.
Recovery takeRecovery(std::string_view name);

} // namespace platform::storage
