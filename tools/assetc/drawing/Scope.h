#pragma once

#include "assetc/Palette.h"
#include "assetc/drawing/Paint.h"

namespace assetc {

/// A word of a drawing with what it stands for: a number, a paint, or neither (the text of a sign).
struct Value {
    std::string text;
    std::optional<int> number;
    std::optional<Paint> paint;
};

/// The variables that a drawing sees, and the reading of words that use them. It must not outlive its parent.
class Scope {
public:
    explicit Scope(const Palette& palette) : palette_(palette) {}
    explicit Scope(const Scope* parent) : palette_(parent->palette_), parent_(parent) {}

    void set(const std::string& name, Value value);
    void set(const std::string& name, int number);

    Value evaluate(std::string_view word) const;
    /// Whole-number arithmetic without blanks, such as "(w-4)/2" or "up==0&left>1".
    std::optional<int> number(std::string_view word) const;
    /// A colour with its shade, opacity and pattern, such as "coral-1", "ink/30" or "wall:brick:8:4:stone".
    std::optional<Paint> paint(std::string_view word) const;
    const Value* find(std::string_view name) const;

private:
    std::optional<Paint> shadeOf(std::string_view word) const;

    const Palette& palette_;
    const Scope* parent_ = nullptr;
    std::map<std::string, Value, std::less<>> variables_;
};

} // namespace assetc
