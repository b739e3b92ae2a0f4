/*
 * Drives the overlay's stage through an application and checks what listeners hear, which node a
 * point hits, what text fields hold and which colours reach a screenshot. The fixture builds
 * filled clips, connects listeners that append to one shared list, and sends a press followed by a
 * release. Input tests compare that list or the text of a field, while drawing tests read pixels
 * back, and caching tests read the raster statistics. A node added later lies above its earlier
 * siblings, which the hit and covering tests rely on.
 */
#include "platform/overlay/Stage.h"
#include "platform/overlay/inspection.h"
#include "platform/overlay/internal/Artwork.h"
#include "platform/runtime/Application.h"

#include <gmock/gmock.h>

namespace platform::overlay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Members are destroyed in reverse order, so the listeners go before the list they write to, and
// both go before the application.
class Overlay : public testing::Test {
protected:
    /// A named clip holding one filled rectangle.
    Clip& box(Node& parent, const std::string& name, const Rect& rect, Rgb colour = 0xFF0000) {
        const auto clip = Clip::create();
        const auto fill = Graphics::create();
        fill->beginFill(colour);
        fill->drawRect({0, 0, rect.width, rect.height});
        clip->addChild(fill);
        clip->name = name;
        // The rectangle was drawn from the clip's own origin, so the offset is applied once, here,
        // in the parent's coordinates.
        clip->moveTo({rect.x, rect.y});
        // From here the parent keeps the clip alive, so the returned reference is good until the
        // clip is taken out of the tree.
        parent.addChild(clip);
        return *clip;
    }

    // The signal is chosen by member pointer, so one helper serves presses, releases, clicks and
    // leaves. The entry is captured by copy because the listener runs after this call has
    // returned.
    void record(Node& node, PointerSignal Node::*signal, const std::string& entry) {
        listeners += (node.*signal).connect([this, entry](PointerEvent&) { heard.push_back(entry); });
    }

    // Clears the list first, so the answer covers this tap alone. No move is sent between the two
    // points.
    std::vector<std::string> tap(Point down, Point up) {
        heard.clear();
        stage().pointerDown(down);
        stage().pointerUp(up);
        return heard;
    }
    std::vector<std::string> tap(Point point) { return tap(point, point); }
    // Drops the top byte, so that comparisons see red, green and blue without alpha.
    Rgb colourAt(int x, int y) { return application.screenshot().at(x, y) & 0xFFFFFF; }

    runtime::Application application{{.size = {480, 320}}};
    std::vector<std::string> heard;
    Handles listeners;
};

TEST_F(Overlay, EventsBubbleFromTheTargetAndALiftedFingerLeaves) {
    Clip& panel = box(stage(), "panel", {10, 10, 100, 100});
    // Offsets add up: the button covers 20 to 40 on the stage both ways. So (25, 25) is on the
    // button, (80, 80) on the panel alone and (300, 300) on neither.
    Clip& button = box(panel, "button", {10, 10, 20, 20});
    record(stage(), &Node::onPress, "stage");
    record(panel, &Node::onPress, "panel");
    record(button, &Node::onPress, "first");
    record(button, &Node::onPress, "second");
    record(button, &Node::onRelease, "release");
    record(button, &Node::onClick, "click");
    record(button, &Node::onLeave, "leave");

    // Listeners of one node run in the order they were connected, then the ancestors follow. The
    // leave comes last because a lifted finger is no longer over anything.
    EXPECT_THAT(tap({25, 25}), ElementsAre("first", "second", "panel", "stage", "release", "click", "leave"));
    // Lifted over the panel, the button gets neither release nor click, just the leave.
    EXPECT_THAT(tap({25, 25}, {80, 80}), ElementsAre("first", "second", "panel", "stage", "leave"));
    // A release goes to what lies under the finger, but a click also needs the press to have
    // started there.
    EXPECT_THAT(tap({80, 80}, {25, 25}), ElementsAre("panel", "stage", "release", "leave"));
    EXPECT_THAT(tap({300, 300}), ElementsAre("stage"));

    // Connected third on the button, so the two earlier listeners have already run. Stopping there
    // keeps the press from the panel and the stage.
    listeners += button.onPress.connect([](PointerEvent& event) { event.stopPropagation(); });
    EXPECT_THAT(tap({25, 25}, {300, 300}), ElementsAre("first", "second", "leave"));
}

TEST_F(Overlay, AHandlerMayDestroyTheNodesThatTheEventIsPassingThrough) {
    Clip& panel = box(stage(), "panel", {0, 0, 100, 100});
    // Held weakly, because a strong pointer here would itself keep the panel alive and the last
    // check could not succeed.
    const std::weak_ptr<Clip> watched = panel.shared();
    // Removing the parent from within the child's listener drops the tree's hold on both. The
    // panel must still hear the press afterwards, so the delivery has to keep its path alive, and
    // let go of it by the time the tap is over.
    listeners += box(panel, "close", {0, 0, 20, 20}).onPress.connect([&](auto&) { panel.removeFromParent(); });
    record(panel, &Node::onPress, "panel");
    EXPECT_THAT(tap({5, 5}), ElementsAre("panel"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Overlay, AClipAndItsChildrenRefusePressesSeparately) {
    Clip& below = box(stage(), "below", {0, 0, 50, 50});
    Clip& above = box(stage(), "above", {0, 0, 50, 50});
    Node* fill = above.children().front().get();
    Node* fillBelow = below.children().front().get();
    // With its children open the fill is hit, whatever the clip's own flag says. With the children
    // closed the clip itself is hit, and with both closed the press falls through to the fill of
    // the sibling below.
    for (const auto& [self, children, target] : std::vector<std::tuple<bool, bool, Node*>>{
             {true, true, fill}, {false, true, fill}, {true, false, &above}, {false, false, fillBelow}}) {
        above.takesPresses = self;
        above.childrenTakePresses = children;
        EXPECT_EQ(stage().targetAt({5, 5}), target) << self << children;
    }
}

TEST_F(Overlay, ALabelLetsPressesThroughToTheButtonBeneathIt) {
    record(box(stage(), "button", {0, 0, 50, 50}), &Node::onPress, "button");
    // A field that is not editable, added last and thus on top at (5, 5), must not become the
    // target.
    const auto label = TextField::create();
    label->setText("Play");
    stage().addChild(label);
    EXPECT_THAT(tap({5, 5}), ElementsAre("button"));
}

TEST_F(Overlay, BlockedInputDeliversNoPressClickOrEnter) {
    const auto field = TextField::create({.overflow = Overflow::shrink});
    field->editable = true;
    stage().addChild(field);
    record(*field, &Node::onPress, "press");
    record(*field, &Node::onClick, "click");
    listeners += field->onEnter.connect([&] { heard.emplace_back("enter"); });
    // The tap also gives the field the focus, without which Enter would have no receiver.
    tap({5, 5});
    stage().pressEnter();
    EXPECT_THAT(heard, ElementsAre("press", "click", "enter"));

    stage().inputBlocked = true;
    // This tap empties the list, so the final check covers what happens from here on.
    tap({5, 5});
    stage().pressEnter();
    // The press is swallowed while blocked and the finger lifts after unblocking. No click may
    // come of a press that was not delivered.
    stage().pointerDown({5, 5});
    stage().inputBlocked = false;
    stage().pointerUp({5, 5});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Overlay, TypingCountsAndErasesWholeCharacters) {
    const auto field = TextField::create({.overflow = Overflow::shrink});
    field->editable = true;
    field->maxLength = 3;
    stage().addChild(field);
    // Nothing has been tapped yet, so these keys must leave no trace in the text checked below.
    stage().typeText("no focus");
    tap({5, 5});
    // The line break is dropped and the limit of 3 counts characters, not bytes: "<", "é" and "日"
    // fit, although they take 1 + 2 + 3 bytes in UTF-8, and "本" is refused.
    stage().typeText("<\né日本");
    EXPECT_EQ(field->text(), "<é日");
    stage().pressBackspace();
    EXPECT_EQ(field->text(), "<é");

    // A hidden field must ignore keys even though it was the one being edited.
    field->visible = false;
    stage().pressBackspace();
    EXPECT_EQ(field->text(), "<é");
}

TEST_F(Overlay, TheKeyboardDefaultIsPressedByItsFirstKeyUnlessATapCouldNotReachIt) {
    const auto field = TextField::create({.overflow = Overflow::shrink}, 100, 20);
    field->editable = true;
    field->setText("hint");
    stage().addChild(field);
    listeners += field->onPress.connect([&](PointerEvent& event) {
        heard.push_back(event.target == field.get() ? "press" : "press elsewhere");
        // Clearing the hint during the press shows the order of events: a key handled before the
        // press would lose its text here.
        field->setText("");
    });
    // The stage listens too, to show that a press caused by a key does not bubble up as a tap's
    // press does.
    record(stage(), &Node::onPress, "stage");
    listeners += field->onEnter.connect([&] { heard.emplace_back("enter"); });
    stage().setKeyboardDefault(field.get());
    EXPECT_EQ(stage().focus(), field.get()) << "so that the caret shows before the first key";

    struct FirstKey {
        std::function<void()> send;
        std::vector<std::string> heard;
        std::string text;
    };
    for (const auto& [send, expected, text] : std::vector<FirstKey>{
             {[] { stage().typeText("ab"); }, {"press"}, "ab"},
             {[] { stage().pressBackspace(); }, {"press"}, ""},
             {[] { stage().pressEnter(); }, {"press", "enter"}, ""},
         }) {
        field->setText("hint");
        // A tap beside the field makes the next key a first key again. It is heard by the stage,
        // so the list is cleared after it.
        tap({300, 300});
        heard.clear();
        send();
        EXPECT_EQ(field->text(), text) << "the press came first";
        // A second key must type without pressing the field again, or the hint handler would wipe
        // the text and add another entry.
        stage().typeText("c");
        EXPECT_THAT(heard, testing::ElementsAreArray(expected)) << "only the field heard it, once";
    }

    // The dialog covers the whole field, so a tap could not reach it and the typed text has to be
    // lost. Tapping at (300, 300) is outside both.
    Clip& cover = box(stage(), "dialog", {0, 0, 200, 200});
    tap({300, 300});
    heard.clear();
    stage().typeText("lost");
    cover.visible = false;
    // The field is uncovered again, but blocked input must hold back its first key just the same.
    stage().inputBlocked = true;
    stage().typeText("lost");
    stage().pressEnter();
    EXPECT_EQ(stage().focus(), nullptr);
    stage().inputBlocked = false;
    EXPECT_THAT(heard, IsEmpty());
    // The "c" is left from the last pass of the loop, so neither the hint handler nor the lost
    // keys touched the text.
    EXPECT_EQ(field->text(), "c");
}

TEST_F(Overlay, OnlyHtmlIsReadAsMarkup) {
    const auto field = TextField::create();
    // Known tags vanish in either case of letters and a break becomes a new line. A "<" that
    // starts no tag and an unknown entity stay as written, while unclosed or stray tags do no
    // harm.
    for (const auto& [html, text] : std::vector<std::pair<std::string, std::string>>{
             {"<b>a</b><BR/>b<font color='#00FF00' size=\"9\">c</font>", "a\nbc"},
             {"1 < 2 &amp; 3 &#233; &what; <u>x", "1 < 2 & 3 é &what; x"},
             {"</b></font>a<b", "a<b"}}) {
        field->setHtml(html);
        EXPECT_EQ(field->text(), text);
        // The same string set as plain text must come back unchanged, tags and entities included.
        field->setText(html);
        EXPECT_EQ(field->text(), html);
    }

    // The inner font names a colour but no size, so it keeps the outer 40. The first sample falls
    // on the outer block, which has the field's own colour, and the second on the green one.
    field->setHtml("<font size='40'>█<font color='#00FF00'>█</font></font>");
    stage().addChild(field);
    EXPECT_EQ(colourAt(12, 24), field->style().colour);
    EXPECT_EQ(colourAt(45, 24), 0x00FF00u);
    EXPECT_GT(field->textHeight(), 40);
}

TEST_F(Overlay, TextGrowsItsFieldOrShrinksIntoIt) {
    const auto growing = TextField::create({.wrap = true}, 60);
    growing->setText("one");
    const double oneLine = growing->height();
    growing->setText("several words that wrap");
    EXPECT_DOUBLE_EQ(growing->height(), 3 * oneLine);
    // The text is not set again, so the new width alone has to wrap it anew, from three lines back
    // to one.
    growing->setWidth(200);
    EXPECT_DOUBLE_EQ(growing->height(), oneLine);

    for (const bool wrap : {false, true}) {
        const auto shrinking = TextField::create({.wrap = wrap, .overflow = Overflow::shrink}, 60, 20);
        shrinking->setText("several words that cannot fit at full size");
        EXPECT_LE(shrinking->textWidth(), 60.01);
        // The field is 20 high, and the text may exceed that by up to 3.
        EXPECT_LE(shrinking->textHeight(), 23);
    }
}

TEST_F(Overlay, FiltersFollowChangesBeneathThem) {
    Clip& icon = box(stage(), "icon", {20, 20, 20, 20});
    // The matrix turns the red fill blue but must leave the glow green.
    icon.filters = {Glow{0x00FF00, 1, 6, 50}, ColourMatrix::solid(0x0000FF)};
    EXPECT_EQ(colourAt(30, 30), 0x0000FFu);
    EXPECT_EQ(colourAt(41, 30), 0x00FF00u);
    // The icon ends at x = 40, so this pixel is lit by the glow alone, which takes no presses.
    EXPECT_EQ(stage().targetAt({41, 30}), nullptr);

    // Changes a child and not the filtered clip itself. A filtered picture kept from before would
    // still show blue at the old place.
    icon.children().front()->x = 100;
    EXPECT_EQ(colourAt(30, 30), 0u);
    EXPECT_EQ(colourAt(130, 30), 0x0000FFu);
    icon.filters = {};
    EXPECT_EQ(colourAt(130, 30), 0xFF0000u);
}

TEST_F(Overlay, TranslucentArtKeepsItsColour) {
    box(stage(), "paper", {0, 0, 20, 20}, 0xFFFFFF);
    const auto veil = Graphics::create();
    // Half white over white must stay white. Were the colour multiplied by alpha twice, it would
    // come to about 64 + 127 = 191, and the limit of 252 leaves room for rounding only.
    veil->beginFill(0xFFFFFF, 0.5);
    veil->drawRect({0, 0, 20, 20});
    stage().addChild(veil);
    EXPECT_GE(colourAt(5, 5) & 255, 252u);
}

TEST_F(Overlay, MovingFadingAndRepeatingATextMakeNoNewPictures) {
    Clip& panel = box(stage(), "panel", {0, 0, 50, 50});
    const auto field = TextField::create();
    panel.addChild(field);
    panel.filters.glow = Glow{};
    field->setText("1250");
    application.draw();
    const long made = rasterStatistics().picturesMade;
    // Moves by fractions of a pixel, fading under a glow and setting an equal text must all reuse
    // what the first draw made.
    for (int frame = 0; frame < 5; ++frame) {
        panel.x += 1.3;
        panel.alpha -= 0.1;
        field->setText("1250");
        application.step();
        application.draw();
    }
    EXPECT_EQ(rasterStatistics().picturesMade, made);
}

TEST_F(Overlay, APictureThatOnlyTheRendererHoldsIsMadeAgainWhenNeeded) {
    Clip& panel = box(stage(), "panel", {0, 0, 50, 50}, 0x00FF00);
    application.draw();
    application.post(runtime::input::RendererLost{});
    application.step();
    EXPECT_EQ(colourAt(5, 5), 0x00FF00u);

    // Adding a filter after the loss needs the picture's pixels once more, now to recolour them.
    panel.filters.colours = ColourMatrix::solid(0x0000FF);
    EXPECT_EQ(colourAt(5, 5), 0x0000FFu);
}

TEST_F(Overlay, OnlyWhatIsWhollyBehindAnOpaquePictureIsLeftOut) {
    box(stage(), "behind", {20, 20, 20, 20}, 0x00FF00);
    Clip& shutter = box(stage(), "shutter", {0, 0, 100, 100}, 0x0000FF);
    EXPECT_EQ(colourAt(20, 20), 0x0000FFu);

    // Uncovers exactly one row, y = 20, of the clip behind. Being mostly covered is not enough to
    // leave it out.
    shutter.y = 21;
    EXPECT_EQ(colourAt(20, 20), 0x00FF00u);
    EXPECT_EQ(colourAt(20, 21), 0x0000FFu);

    shutter.y = 0;
    // At half alpha the shutter no longer hides anything, so half of the green, 255 / 2 or about
    // 127, must come through.
    shutter.alpha = 0.5;
    EXPECT_NEAR(colourAt(20, 20) >> 8 & 255, 127, 3);
}

TEST_F(Overlay, WhatLiesAroundARoundedOpaquePanelStillShowsThroughAVeil) {
    box(stage(), "ground", {0, 0, 480, 320}, 0x00FF00);
    box(stage(), "veil", {0, 0, 480, 320}, 0x000000).alpha = 0.5;
    const auto panel = Clip::create();
    const auto face = Graphics::create();
    face->beginFill(0x0000FF);
    // The radius of 30 leaves the corners empty, so the panel must not count as opaque over its
    // whole bounds.
    face->drawRect({0, 0, 280, 200}, 30);
    panel->addChild(face);
    panel->moveTo({100, 60});
    stage().addChild(panel);
    application.draw();

    // Green at 255 under a half black veil gives about 127, with nothing in red or blue.
    const auto veiledGround = [this](int x, int y) {
        const Rgb colour = colourAt(x, y);
        return colour >> 16 == 0 && std::abs(static_cast<int>(colour >> 8 & 255) - 127) <= 3 && (colour & 255) == 0;
    };
    // The first two points lie inside the panel's bounds but in its rounded corners. Four others
    // are one pixel outside each side, and the last is far away.
    for (const auto& [x, y] : {std::pair{101, 61}, {378, 258}, {99, 160}, {380, 160}, {240, 59}, {240, 260}, {5, 5}})
        EXPECT_TRUE(veiledGround(x, y)) << x << "," << y << " reads " << std::hex << colourAt(x, y);
    // The panel covers 100 to 380 and 60 to 260, so these are the first and last pixels along each
    // side, the middle, and the centre of a corner's arc.
    for (const auto& [x, y] : {std::pair{100, 160}, {379, 160}, {240, 60}, {240, 259}, {240, 160}, {130, 90}})
        EXPECT_EQ(colourAt(x, y), 0x0000FFu) << x << "," << y;
}

TEST_F(Overlay, OnlyTheVisiblePiecesOfAHugePictureAreMadeAndTheyLeaveNoSeams) {
    // Whole, this picture would take 2001 x 1501 x 4, about 12 million bytes, against a limit of
    // about 2.5 million. Its odd offset and size still have to fill every pixel of the screen with
    // one colour.
    box(stage(), "continent", {-701, -333, 2001, 1501}, 0x00FF00);
    EXPECT_TRUE(application.screenshot() == platform::display::Bitmap(480, 320, 0xFF00FF00));
    EXPECT_LT(rasterStatistics().bytes, 4u * 480 * 320 * 4);
}

TEST_F(Overlay, ANodeThatIsStillTurningShowsWhereItWillRest) {
    Clip& flag = box(stage(), "flag", {200, 100, 60, 20});
    box(flag, "tip", {40, 0, 20, 10}, 0x00FF00);
    application.draw();
    flag.scaleX = -1.3;
    flag.rotation = 1;
    // The middle of the tip in the flag's own coordinates, mapped through the mirrored scale and
    // the rotation.
    const Point tip = flag.localToGlobal({50, 5});
    for (int frame = 0; frame < 2; ++frame) {
        application.step();
        EXPECT_EQ(colourAt(static_cast<int>(tip.x), static_cast<int>(tip.y)), 0x00FF00u) << frame;
    }
}

TEST_F(Overlay, ThePictureCacheStaysBoundedAndEmptiesWithItsOwners) {
    Clip& panel = box(stage(), "panel", {0, 0, 400, 300});
    // Each scale calls for a slightly different size. Keeping all 60 pictures of at least 400 x
    // 300 x 4 bytes would take over 28 million, where about 6 million are allowed.
    for (int size = 0; size < 60; ++size) {
        panel.setScale(1 + size / 1000.0);
        application.draw();
    }
    EXPECT_LT(rasterStatistics().bytes, 10u * 480 * 320 * 4);
    panel.removeFromParent();
    EXPECT_EQ(rasterStatistics().bytes, 0u);
}

TEST_F(Overlay, ToolsFindWhatAFingerCanReach) {
    Clip& button = box(box(stage(), "panel", {0, 0, 100, 100}), "button", {0, 0, 60, 60});
    Clip& cover = box(stage(), "cover", {0, 0, 50, 100});
    const Rect screen{0, 0, 480, 320};
    EXPECT_EQ(findInstance("panel/button"), &button);
    // The cover hides the button up to x = 50, which leaves the strip from 50 to 60.
    EXPECT_GE(reachablePoint(button, screen).value().x, 50);
    cover.setWidth(70);
    EXPECT_FALSE(reachablePoint(button, screen));
    // Hiding the parent is enough to make the child unfindable.
    button.parent()->visible = false;
    EXPECT_EQ(findInstance("panel/button"), nullptr);
}

} // namespace
} // namespace platform::overlay
