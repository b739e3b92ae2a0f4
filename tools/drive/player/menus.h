#pragma once

#include <string_view>

namespace drive {

class Driver;

/// Frames after which any panel has slid into place.
inline constexpr int slideFrames = 20;

/// Waits until a finger can reach the control, and presses it.
void pressWhenReady(Driver& driver, std::string_view path);
/// Presses a control that slides a panel in or out, and waits for the panel.
void pressAndWait(Driver& driver, std::string_view path);
void drag(Driver& driver, std::string_view fromPath, std::string_view toPath);
/// Answers OK if a notice or a question is up.
void confirmAnyDialog(Driver& driver);

/// Goes from start-up through the first empty slot and the tutorial to the choice of mode.
void startNewGame(Driver& driver);

} // namespace drive
