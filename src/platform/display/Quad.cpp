/*
 * Hands its box and colour to the painter, which adds the matrix and alpha.
 */
#include "platform/display/Quad.h"

#include "platform/display/internal/Painter.h"

namespace platform::display {

void Quad::paint(internal::Painter& painter) const {
    painter.fill(size_, color);
}

} // namespace platform::display
