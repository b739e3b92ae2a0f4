/*
 * Keeps a string, optional markup and a scroll offset, and lays them out when a measurement or a
 * picture is asked for. Setters that change the text, alignment, box or offset drop the cached
 * layout, and layout() builds it again from the current values. Typing and erasing go through
 * setText(), so they turn marked-up text into plain text and return the scroll to 0.
 */
#include "platform/overlay/TextField.h"

#include "platform/overlay/Graphics.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/TextLayout.h"

namespace platform::overlay {
namespace {

// The caret shows while frameCount / 15 is even: on for frames 0 to 14, off for 15 to 29.
constexpr int caretBlinkFrames = 15;

// UTF-8 bytes of the form 10xxxxxx continue a character. In "é", C3 starts it and A9 does not.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

TextField::TextField(const TextStyle& style, double width, double height)
    : style_(style), boxWidth_(width), boxHeight_(height), view_(std::make_unique<ArtworkView>()) {}

// Defined here because the header merely declares ArtworkView, and unique_ptr needs the whole type
// to delete it.
TextField::~TextField() = default;

std::shared_ptr<TextField> TextField::create(const TextStyle& style, double width, double height) {
    return std::make_shared<TextField>(style, width, height);
}

void TextField::setText(std::string_view text) {
    // The same words still have to be stored while markup is set, or the layout would go on
    // showing the markup.
    if (html_.empty() && text == text_)
        return;
    text_ = text;
    html_.clear();
    scroll_ = 0;
    layout_.reset();
}

void TextField::setHtml(std::string_view html) {
    // An empty html_ also stands for plain text, so empty markup must not count as unchanged;
    // otherwise the plain text would stay.
    if (!html.empty() && html == html_)
        return;
    html_ = html;
    text_ = parseHtml(html_).text;
    scroll_ = 0;
    layout_.reset();
}

void TextField::setAlign(Align align) {
    if (std::exchange(style_.align, align) != align)
        layout_.reset();
}

double TextField::textWidth() const {
    return layout()->width();
}

double TextField::textHeight() const {
    return text_.empty() ? 0 : layout()->height();
}

void TextField::setWidth(double width) {
    if (std::exchange(boxWidth_, width) != width)
        layout_.reset();
}

void TextField::setHeight(double height) {
    if (std::exchange(boxHeight_, height) != height)
        layout_.reset();
}

double TextField::maxScroll() const {
    return style_.overflow == Overflow::scroll ? std::max(0.0, textHeight() - boxHeight_) : 0;
}

void TextField::scrollTo(double offset) {
    // A text 50 high in a scrolling box of 20 can move by 30, so 40 becomes 30. Without
    // Overflow::scroll the limit is 0.
    const double wanted = std::clamp(offset, 0.0, maxScroll());
    if (std::exchange(scroll_, wanted) != wanted)
        layout_.reset();
}

void TextField::type(std::string_view typed) {
    // Edits a copy, because setText() compares with text_ and would see no change.
    std::string text = text_;
    auto length = std::ranges::count_if(text, startsCharacter);
    for (const char byte : typed) {
        if (static_cast<unsigned char>(byte) < ' ')
            continue;
        // Counting start bytes keeps a character from being cut in half. With "ab" and a maxLength
        // of 3, typing "éx" adds both bytes of "é" and stops at "x".
        if (startsCharacter(byte) && ++length > maxLength)
            break;
        text += byte;
    }
    setText(text);
}

void TextField::eraseLast() {
    std::size_t length = text_.size();
    // Steps back to the last start byte: in "aé" it passes A9, stops at C3 and keeps "a". Empty
    // text stays empty.
    while (length > 0 && !startsCharacter(text_[--length])) {
    }
    setText(text_.substr(0, length));
}

Rect TextField::contentBounds() const {
    return {0, 0, boxWidth_, style_.overflow == Overflow::grow ? textHeight() : boxHeight_};
}

void TextField::collectContent(DrawList& list, const DrawState& state) {
    if (!text_.empty())
        view_->collect(*layout(), list, state);
    if (editable && stage().focus() == this && stage().frameCount() / caretBlinkFrames % 2 == 0) {
        Graphics caret;
        caret.beginFill(style_.colour);
        caret.drawRect(layout()->caret());
        caret.collect(list, state);
    }
}

const std::shared_ptr<TextLayout>& TextField::layout() const {
    if (!layout_)
        layout_ = std::make_shared<TextLayout>(html_.empty() ? RichText{text_} : parseHtml(html_), style_,
                                               Point{boxWidth_, boxHeight_}, scroll_);
    return layout_;
}

} // namespace platform::overlay
