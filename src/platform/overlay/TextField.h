#pragma once

#include "platform/overlay/Node.h"

#include <string_view>

namespace platform::overlay {

class ArtworkView;
class TextLayout;

enum class Align { left, centre, right };
enum class Font { body, bodyBold, display };

/// What a field does with a text that is larger than its box.
enum class Overflow {
    shrink,
    /// The field is as high as its text; its width and its top stay.
    grow,
    scroll,
};

struct TextStyle {
    Font font = Font::body;
    double size = 11;
    Rgb colour = 0x1A1423;
    Align align = Align::left;
    bool wrap = false;
    bool centreVertically = false;
    Overflow overflow = Overflow::grow;
    /// How far the outline reaches beyond the letters.
    double outline = 0;
    Rgb outlineColour = 0x1A1423;
    /// How far a shadow in the outline's colour drops.
    double shadow = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A box of text with its origin at the top left. Setting its width or height resizes the box, not the letters.
class TextField : public Node {
public:
    TextField(const TextStyle& style, double width, double height);
    ~TextField() override;
    static std::shared_ptr<TextField> create(const TextStyle& style = {}, double width = 100, double height = 20);

    /// An editable field takes the keyboard when it is pressed.
    bool editable = false;
    /// The most characters that can be typed.
    int maxLength = 24;
    /// Enter went down while the field had the keyboard.
    Signal<> onEnter;

    /// What the field reads, without any markup.
    const std::string& text() const { return text_; }
    /// Shown exactly as given.
    void setText(std::string_view text);
    /// Understands `<font color size>`, `<b>`, `<i>`, `<br>`, `<p>` and entities; other tags are dropped.
    void setHtml(std::string_view html);

    const TextStyle& style() const { return style_; }
    void setAlign(Align align);

    double textWidth() const;
    double textHeight() const;
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// How far a scrolling text is moved up. A new text starts at 0.
    double scroll() const { return scroll_; }
    double maxScroll() const;
    void scrollTo(double offset);

    void type(std::string_view typed);
    void eraseLast();

protected:
    Rect contentBounds() const override;
    void collectContent(DrawList& list, const DrawState& state) override;
    bool covers(Point point) const override { return contentBounds().contains(point); }
    bool isLabel() const override { return !editable && !onPress.hasListeners() && !onClick.hasListeners(); }

private:
    const std::shared_ptr<TextLayout>& layout() const;

    TextStyle style_;
    double boxWidth_;
    double boxHeight_;
    std::string text_;
    /// Empty while the text is plain.
    std::string html_;
    double scroll_ = 0;
    mutable std::shared_ptr<TextLayout> layout_;
    std::unique_ptr<ArtworkView> view_;
};

} // namespace platform::overlay
