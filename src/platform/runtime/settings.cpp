/*
 * Loads the player's settings.json into one flat map of texts, which `setting` searches by name.
 * Nested objects become dotted names, and any failure to read or parse reaches the caller as one
 * error that names the file.
 */
#include "platform/runtime/settings.h"

#include "platform/runtime/internal/Environment.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace platform::runtime {
namespace {

std::map<std::string, std::string, std::less<>> settings;

// {"a": {"b": "5"}} is stored as "a.b" with the text "5"; a bare 5 or a list throws.
void collect(const nlohmann::json& group, const std::string& prefix) {
    for (const auto& [key, value] : group.items()) {
        if (value.is_object())
            collect(value, prefix + key + ".");
        else if (value.is_string())
            settings[prefix + key] = value;
        else
            throw std::runtime_error(fmt::format("{}{} must be a text in double quotes", prefix, key));
    }
}

void read(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("it cannot be read");
    const auto root = nlohmann::json::parse(file);
    if (!root.is_object())
        throw std::runtime_error("it must hold a JSON object");
    collect(root, "");
}

/// The JSON library opens its messages with a code in brackets, which means nothing to a player.
std::string_view withoutCode(std::string_view message) {
    // Without a space `find` gives `npos`, and adding 1 wraps to 0, so the whole message is kept.
    return message.starts_with('[') ? message.substr(message.find(' ') + 1) : message;
}

} // namespace

void loadSettings() {
    settings.clear();
    const std::string path = internal::userFolder("XDG_CONFIG_HOME", ".config") + "/settings.json";
    // No file is no error: the map stays empty and each `setting` gives its fallback. A failed
    // check counts as no file too.
    if (std::error_code error; !std::filesystem::exists(path, error))
        return;
    try {
        read(path);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("bad settings file {}: {}", path, withoutCode(error.what())));
    }
}

std::string setting(std::string_view name, std::string_view fallback) {
    const auto entry = settings.find(name);
    return entry == settings.end() ? std::string(fallback) : entry->second;
}

} // namespace platform::runtime
