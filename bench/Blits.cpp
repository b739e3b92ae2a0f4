/*
 * Records the texture copies that SDL is asked for while a frame is drawn, and repeats them later
 * without the game's own drawing code. The three `__wrap_` functions hand their calls to
 * `overhear`, which always performs the copy but stores it only while a `Blits` constructor is
 * running its `draw`.
 */
#include "Blits.h"

#include "platform/runtime/internal/graphics.h"

#include <SDL.h>
#include <optional>

namespace {

// Null except while a `Blits` constructor runs, so other copies are made without being kept. It
// points at that object's list and owns nothing.
std::vector<std::function<void()>>* recording = nullptr;

/// Makes a copy, and keeps it together with the settings that it was made under.
int overhear(SDL_Renderer* renderer, SDL_Texture* texture, const auto& copy) {
    if (recording) {
        // Blending, alpha and clip can change between two copies of the same frame, even for one
        // texture, so each copy stores its own.
        SDL_BlendMode blending;
        Uint8 alpha;
        SDL_Rect clip;
        SDL_GetTextureBlendMode(texture, &blending);
        SDL_GetTextureAlphaMod(texture, &alpha);
        SDL_RenderGetClipRect(renderer, &clip);
        recording->push_back([=] {
            SDL_SetTextureBlendMode(texture, blending);
            SDL_SetTextureAlphaMod(texture, alpha);
            // SDL reports an empty rectangle when clipping is off, and takes null to turn it off
            // again.
            SDL_RenderSetClipRect(renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
            copy();
        });
    }
    return copy();
}

/// An optional argument by value.
template <class Value>
class Kept {
public:
    // The caller's rectangle may be a local that is gone by the replay, so its value is copied.
    // Null stays null, since SDL gives it a meaning of its own, such as the whole texture.
    explicit Kept(const Value* value) : value_(value ? std::optional(*value) : std::nullopt) {}
    const Value* get() const { return value_ ? &*value_ : nullptr; }

private:
    std::optional<Value> value_;
};

} // namespace

// The linker sends the platform's calls to these, and dictates their names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyEx) __real_SDL_RenderCopyEx;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    return overhear(renderer, texture, [=, from = Kept(from), to = Kept(to)] {
        return __real_SDL_RenderCopy(renderer, texture, from.get(), to.get());
    });
}

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to,
                            double degrees, const SDL_Point* centre, SDL_RendererFlip flip) {
    return overhear(renderer, texture, [=, from = Kept(from), to = Kept(to), centre = Kept(centre)] {
        return __real_SDL_RenderCopyEx(renderer, texture, from.get(), to.get(), degrees, centre.get(), flip);
    });
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to,
                             double degrees, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    return overhear(renderer, texture, [=, from = Kept(from), to = Kept(to), centre = Kept(centre)] {
        return __real_SDL_RenderCopyExF(renderer, texture, from.get(), to.get(), degrees, centre.get(), flip);
    });
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace bench {

Blits::Blits(const std::function<void()>& draw) {
    recording = &copies_;
    draw();
    recording = nullptr;
}

void Blits::replay() const {
    SDL_Renderer* renderer = platform::runtime::internal::renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    // These closures call the `__real_` functions directly, so a replay never passes through
    // `overhear` and records nothing. The order is that of the recording, which keeps overlaps as
    // they were.
    for (const auto& copy : copies_)
        copy();
    // The last copy's clip would otherwise stay set for whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace bench
