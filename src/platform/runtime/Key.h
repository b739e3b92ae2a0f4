#pragma once

namespace platform::runtime {

/// The keys that are not text. On a desktop `back` is Escape.
enum class Key { back, enter, backspace };

} // namespace platform::runtime
