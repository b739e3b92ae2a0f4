/*
 * Compiles small SVG sources into a pack, mounts it, and checks the resulting clip on the stage by
 * its pixels, bounds, texts and reactions to the pointer. A test first writes the other classes it
 * needs, then calls `show`, which writes and compiles the class `Test` and adds an instance to the
 * stage. Faulty sources go through `write` and `compile` alone. Frames pass when a test calls
 * `application.step`.
 */
#include "assetc/clips/clips.h"

#include "assetc/SourceLine.h"
#include "platform/overlay/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/assets.h"

#include <gmock/gmock.h>

namespace assetc {
namespace {

using namespace platform::overlay;
using platform::Rect;
using platform::display::Bitmap;

class Clips : public testing::Test {
protected:
    Clips() {
        writeFile(project.sources / "palette.txt", "red ff0000\ngreen 00ff00\nink 000000\npaper ffffff\nvirus 00ff00");
    }

    /// The content begins on line 2.
    void write(const std::string& className, const std::string& rootAttributes, const std::string& content) const {
        writeFile(project.sources / "clips" / (className + ".svg"),
                  "<svg xmlns='http://www.w3.org/2000/svg' " + rootAttributes + ">\n" + content + "</svg>");
    }

    void compile() const {
        Outputs outputs(project, "clips");
        compileClips(project, outputs);
    }

    Clip& show(const std::string& rootAttributes, const std::string& content) {
        write("Test", rootAttributes, content);
        compile();
        pack = project.pack();
        platform::assets::mount(pack);
        // The stage holds the clip from here on, so the returned reference outlives this local
        // pointer.
        const auto clip = Clip::create("Test");
        stage().addChild(clip);
        return *clip;
    }

    Rgb colourAt(int x, int y) { return application.screenshot().at(x, y) & 0xFFFFFF; }

    // Comes before `project`, whose folders are built from it, as members are initialised in this
    // order. The variable has to be set, since a path cannot be made from a null pointer.
    const fs::path home = std::getenv("XDG_DATA_HOME");
    const Project project{home / "sources", home / "output"};
    std::string pack;
    platform::runtime::Application application{{.size = {480, 320}}};
};

TEST_F(Clips, MistakesNameTheirFileLineAndReason) {
    // `Cell` has a parameter `size`, so the case with `data-sise` fails for the name alone.
    write("Cell", "data-params='size=4'", "<rect width='{size}' height='4'/>");
    for (const auto& [content, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<rect width='4' height='4' fill='mauve'/>", "no colour \"mauve\""},
             {"<rect width='4' height='4' fill='url(#lost)'/>", "nothing has the id \"lost\""},
             {"<use data-clip='Lost'/>", "no class \"Lost\""},
             {"<use data-clip='Cell' data-sise='2'/>", "no parameter \"sise\""},
             {"<use data-include='Test'/>", "holds itself"},
             {"<g data-name='a'/><g x='3'><g data-name='a'/></g>", "already has a child named \"a\""},
             {"<g data-nane='a'/>", "data-nane means nothing"},
             {"<rect data-frames='open'/>", "neither a label"},
             {"<rect x='{1/0}'/>", "cannot be worked out"},
             {"<g data-keys='5; 2'/>", "order of their frames"},
             {"<image data-image='lost'/>", "no picture"},
             {"<circel r='4'/>", "no element <circel>"},
             {"<g></a>", "mismatch"}}) {
        write("Test", "", content);
        EXPECT_THAT([&] { compile(); }, testing::ThrowsMessage<SourceError>(testing::AllOf(
                                            testing::HasSubstr("Test.svg:2: "), testing::HasSubstr(reason))));
    }
}

TEST_F(Clips, WhatAnEditorSavesCompilesAndItsStyleSheetShowsThePalette) {
    write("defs", "", "<g id='g1' data-repeat='2'><path id='dot{i}'/></g>");
    Clip& clip = show("xmlns:xlink='http://www.w3.org/1999/xlink' id='svg1'", R"svg(
        <style>@import url(preview.css);</style><metadata><rdf:RDF/></metadata><sodipodi:namedview/>
        <defs>
          <linearGradient id="stops"><stop style="stop-color:#0000ff;stop-opacity:1"/></linearGradient>
          <linearGradient id="placed" xlink:href="#stops" inkscape:collect="always"/>
        </defs>
        <rect width="9" height="9" fill="green..red/50..ink" style="fill:url(#placed);-inkscape-stroke:none"/>
        <text data-name="title" data-box="20 0 90 30" style="font-size:20px"><tspan>Hello</tspan></text>)svg");
    // The style wins over the `fill` attribute, and its gradient takes its one blue stop from the
    // other through `href`.
    EXPECT_EQ(colourAt(4, 4), 0x0000FFu);
    EXPECT_EQ(clip.text("title").text(), "Hello");
    EXPECT_EQ(clip.text("title").style().size, 20);
    // The rule gives the palette gradient as one flat colour, its middle one: red at 50 per cent.
    EXPECT_THAT(readFile(project.output / ".preview.css"),
                testing::HasSubstr(R"([fill="green..red/50..ink"] { fill: #ff0000; fill-opacity: 0.50 })"));
}

TEST_F(Clips, InstancesTakeTheirArgumentsPlacesAndValues) {
    write("Cell", "data-params='width=4; label=none' data-values='count=7'",
          "<rect width='{width}' height='10'/><text data-name='label' data-box='0 0 4 4'>{label}</text>");
    Clip& clip = show("", R"(<g data-name="row" x="10"><g y="5" data-scale="2">
        <use data-repeat="6,a 8,b" data-clip="Cell" data-name="cell{i}" x="{i*20}" width="{a}" data-label="{b}"/>
      </g></g>)");
    // With i = 1, x is 1*20, doubled by the scale to 40 and moved by 10 to 50. The width is 8, the
    // round's `a`, doubled to 16; the height of 10 becomes 20.
    EXPECT_EQ(clip.clip("row/cell1").globalBounds(), (Rect{50, 5, 16, 20}));
    EXPECT_EQ(clip.text("row/cell1/label").text(), "b");
    EXPECT_EQ(clip.clip("row/cell0").intValue("count"), 7);
    EXPECT_EQ(clip.find("row/cell2"), nullptr);
    // The path `row` exists but is not a text.
    EXPECT_THROW(clip.text("row"), std::out_of_range);
    EXPECT_EQ(Clip::create("Lost"), nullptr);
}

TEST_F(Clips, FramesChooseWhatShowsAndChildrenKeepTheirState) {
    Clip& clip = show("data-labels='shut, wide open'", R"(
        <rect data-frames="shut" width="10" height="10" fill="red"/>
        <g data-frames="wide open"><rect data-name="door" width="30" height="10" fill="green"/></g>)");
    Clip& door = clip.clip("door");
    // Set while the door's frame is hidden, and still in force when it shows, as the bounds below
    // tell.
    door.x = 2;
    EXPECT_EQ(colourAt(5, 5), 0xFF0000u);
    EXPECT_EQ(clip.width(), 10);
    clip.gotoAndStop("wide open");
    EXPECT_EQ(colourAt(5, 5), 0x00FF00u);
    EXPECT_EQ(clip.bounds(), (Rect{2, 0, 30, 10}));
    clip.gotoAndStop("unknown");
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.gotoAndStop(0);
    EXPECT_FALSE(door.onScreen());
}

TEST_F(Clips, SelfPlayingClipsFollowTheirKeysAndLoopOrStop) {
    Clip& clip = show("data-play=''", R"(<rect data-name="ball" x="100" width="4" height="4" data-keys="1; 5 x=40"/>
        <g data-name="intro" data-play="once" data-length="3"/>)");
    application.step(2);
    // Two steps lead from frame 1 to frame 3, halfway to the key at frame 5. The `x=40` counts
    // from the ball's own 100, so x is 100 + 20.
    EXPECT_EQ(clip.node("ball").x, 120);
    application.step(3);
    // Five steps in all go past frame 5 and back to frame 1, while `intro` stays on its last
    // frame.
    EXPECT_EQ(clip.node("ball").x, 100);
    EXPECT_EQ(clip.clip("intro").currentFrame(), 3);
}

TEST_F(Clips, PressesFollowTheDrawnShapeAndTheStatedBoxOnlyMeasures) {
    Clip& clip = show("viewBox='0 0 10 10'", R"(<circle cx="50" cy="50" r="50" fill="green"/>
        <rect data-name="button" data-button="" x="40" y="40" width="20" height="20" fill="paper"/>
        <rect data-hit="none" x="40" y="40" width="5" height="5"/>
        <g data-mask="200 0 10 10"><rect x="200" width="50" height="50" fill="red"/></g>)");
    EXPECT_EQ(clip.width(), 10);
    // The point 50,5 is 45 from the circle's centre, within the radius of 50. The point 5,5 is
    // about 64 away, so it misses although it lies in the stated box of 10 by 10.
    EXPECT_EQ(stage().targetAt({50, 5}), &clip);
    EXPECT_EQ(stage().targetAt({5, 5}), nullptr);
    // The small rectangle on top lets the press through to the button.
    EXPECT_EQ(stage().targetAt({42, 42}), clip.find("button"));
    // The mask ends at x = 210, which cuts off both the drawing and the presses beyond it.
    EXPECT_EQ(stage().targetAt({220, 5}), nullptr);
    EXPECT_EQ(colourAt(205, 5), 0xFF0000u);
    EXPECT_EQ(colourAt(220, 5), 0u);

    stage().pointerDown({50, 50});
    EXPECT_NE(colourAt(50, 50), 0xFFFFFFu);
    stage().pointerUp({300, 300});
    EXPECT_EQ(colourAt(50, 50), 0xFFFFFFu);
}

TEST_F(Clips, AStretchedSliceKeepsItsBorder) {
    show("data-slice='4'",
         "<rect width='20' height='20' fill='red'/><rect x='2' y='2' width='16' height='16' fill='green'/>")
        .setWidth(200);
    // The red edge is 2 wide and lies within the kept border of 4. Stretched with the rest it
    // would be ten times as wide and cover x = 3 and x = 196.
    EXPECT_EQ(colourAt(1, 10), 0xFF0000u);
    EXPECT_EQ(colourAt(3, 10), 0x00FF00u);
    EXPECT_EQ(colourAt(196, 10), 0x00FF00u);
    EXPECT_EQ(colourAt(199, 10), 0xFF0000u);
}

TEST_F(Clips, AtlasFramesBecomeClipFramesWithHardPixels) {
    Bitmap atlas(4, 1, 0xFFFF0000);
    atlas.at(3, 0) = 0xFF00FF00;
    writeFile(project.output / "images/allAssets.xml", R"(<atlas>
        <frame name="walk2" x="2" y="0" width="2" height="1" offsetX="1" offsetY="2" fullWidth="4" fullHeight="4"/>
        <frame name="walk1" x="0" y="0" width="2" height="1" offsetX="0" offsetY="0" fullWidth="4" fullHeight="4"/>
      </atlas>)");
    ASSERT_TRUE(atlas.savePng(project.output / "images/allAssets.png"));
    Clip& clip = show("", "<image data-atlas='walk' data-pick='all' data-scale='10'/>");
    EXPECT_EQ(clip.totalFrames(), 2);
    // The frames follow the numbers in their names, since the atlas lists `walk2` first.
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.bounds(), (Rect{0, 0, 40, 40}));
    // `walk2` holds the atlas pixels 2 and 3, red and green. Its offset of 1,2 and the scale of 10
    // put them at x 10 to 20 and 20 to 30, y 20 to 30, with no blending where they meet.
    EXPECT_EQ(colourAt(5, 5), 0u);
    EXPECT_EQ(colourAt(19, 25), 0xFF0000u);
    EXPECT_EQ(colourAt(20, 25), 0x00FF00u);
}

TEST_F(Clips, AScrollBarDragsItsTextFromEndToEnd) {
    TextField& news = show("", R"(<text data-name="news" data-box="0 0 100 50" data-wrap="" data-overflow="scroll"/>
        <rect data-scrolls="news" x="110" width="6" height="50"/>)")
                          .text("news");
    news.setText(std::string(20, '\n'));
    stage().pointerDown({112, 2});
    // The drag goes on outside the bar, and running past its end stops at the end of the text.
    stage().pointerMove({200, 300});
    stage().pointerUp({200, 300});
    stage().pointerMove({112, 2});
    // Without this check, a text that fits its box would pass the next one with 0 on both sides.
    EXPECT_GT(news.scroll(), 0);
    EXPECT_EQ(news.scroll(), news.maxScroll());
    news.setText("short");
    EXPECT_EQ(news.scroll(), 0);
}

} // namespace
} // namespace assetc
