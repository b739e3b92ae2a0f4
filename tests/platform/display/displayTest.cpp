/*
 * Draws small scenes on a 320 x 200 application and compares single pixels of the screenshot with
 * positions worked out by hand. Most scenes use frames of a tiny atlas, placed in a tree of nodes
 * under the stage, whose positions, scales, rotations and alphas combine from parent to child.
 * Other tests cover what outlasts a frame: stamped textures, uploads that are released and
 * renewed, and running strips. Tests without the fixture work on bitmaps alone.
 */
#include "platform/display/Atlas.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/Strip.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/inflate.h"
#include "platform/runtime/internal/graphics.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <numbers>

namespace platform::display {
namespace {

using testing::ElementsAre;

// Colours are written as 0xAARRGGBB, while the bytes given to the atlas are in the order red,
// green, blue, alpha.
constexpr std::uint32_t black = 0xff000000, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;

template <class Kind, class... Args>
std::shared_ptr<Kind> add(Node& parent, Args&&... args) {
    auto node = std::make_shared<Kind>(std::forward<Args>(args)...);
    parent.addChild(node);
    return node;
}

/// "walk1" is a red and a green pixel, trimmed out of a frame of 5 x 3; the others are blue.
Atlas smallAtlas() {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal; as a plain C string it would end at the first
    // zero byte.
    static const std::string redGreen = runtime::deflate("\xff\0\0\xff\0\xff\0\xff"sv);
    static const std::string pixels = redGreen + runtime::deflate("\0\0\xff\xff"sv);
    // start and size cut byte ranges out of the two compressed blocks joined in pixels: walk1
    // takes the first block and the others share the second. The frames are listed out of order,
    // so that a lookup has to sort them by name.
    return {pixels, fmt::format(R"(<atlas>
        <frame name="walk2" start="{0}" size="{1}" width="1" height="1"/>
        <frame name="wall" start="{0}" size="{1}" width="1" height="1"/>
        <frame name="walk3" start="{0}" size="{1}" width="1" height="1"/>
        <frame name="walk1" start="0" size="{0}" width="2" height="1" offsetX="1" offsetY="2" fullWidth="5" fullHeight="3"/>
    </atlas>)",
                                redGreen.size(), pixels.size() - redGreen.size())};
}

std::vector<std::uint32_t> row(const Bitmap& picture, int x, int y, int count) {
    const std::uint32_t* first = picture.data() + y * picture.width() + x;
    return {first, first + count};
}

class Display : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the atlas and outlives it.
    runtime::Application application{{.size = {320, 200}}};
    Atlas atlas = smallAtlas();
};

TEST_F(Display, AtlasFindsFramesByPrefixInNameOrder) {
    EXPECT_EQ(atlas.getTextures("walk"),
              (Frames{atlas.getTexture("walk1"), atlas.getTexture("walk2"), atlas.getTexture("walk3")}));
    EXPECT_TRUE(atlas.getTextures("run").empty());
    EXPECT_TRUE(atlas.hasTextures("walk"));
    EXPECT_FALSE(atlas.hasTextures("run"));
    // A prefix shared by several frames is not itself a frame name.
    EXPECT_FALSE(atlas.getTexture("walk"));
    EXPECT_EQ(atlas.getTexture("walk1").width(), 2);
    // The texture has the 2 trimmed pixels, but an image of it takes up the full frame width of 5.
    EXPECT_EQ(Image(atlas.getTexture("walk1")).width(), 5);
}

TEST_F(Display, BoundsFollowChildrenScaleMirroringAndRotation) {
    const auto group = add<Node>(stage());
    add<Quad>(*group, 10, 20, 0)->moveTo({-5, 0});
    const auto far = add<Quad>(*group, 10, 10, 0);
    far->moveTo({25, 30});
    group->moveTo({100, 50});
    group->scaleX = -2;
    // The children span x from -5 to 35 and y from 0 to 40. Scaled by -2 and moved by 100, x runs
    // from 100 - 70 = 30 to 100 + 10 = 110, so the width is 80.
    EXPECT_EQ(group->bounds(), (Rect{30, 50, 80, 40}));
    EXPECT_EQ(far->localToGlobal({1, 1}), (Point{48, 81}));
    EXPECT_EQ(far->globalToLocal({48, 81}), (Point{1, 1}));

    // The unscaled width is 40, so 20 needs a factor of 0.5; the mirroring sign is kept.
    group->setWidth(20);
    EXPECT_EQ(group->scaleX, -0.5);
    group->rotation = std::numbers::pi / 2;
    EXPECT_NEAR(group->height(), 20, 1e-9);
}

TEST_F(Display, ChildrenMoveWhenAddedAgainAndSortStably) {
    const auto a = add<Node>(stage()), b = add<Node>(stage()), c = add<Node>(stage());
    // Adding a again moves it to the end, giving b, c, a. Sorting then brings c to the front, and
    // b and a, equal in y, keep their order.
    stage().addChild(a);
    c->y = -1;
    stage().sortChildren([](const Node& first, const Node& second) { return first.y < second.y; });
    EXPECT_THAT(stage().children(), ElementsAre(c, b, a));
    c->addChild(b);
    EXPECT_THAT(stage().children(), ElementsAre(c, a));
    EXPECT_EQ(b->parent(), c.get());
}

TEST_F(Display, TrimmedFramesDrawInPlaceUprightMirroredAndTurned) {
    const auto image = add<Image>(stage(), atlas.getTexture("walk1"));
    image->moveTo({20, 10});
    image->setScale(2);
    // The trim offset of 1 x 2 is scaled as well: red begins at x = 20 + 2 and y = 10 + 4.
    EXPECT_THAT(row(application.screenshot(), 21, 14, 6), ElementsAre(black, red, red, green, green, black));
    image->scaleX = -2;
    EXPECT_THAT(row(application.screenshot(), 13, 14, 6), ElementsAre(black, green, green, red, red, black));

    image->moveTo({100, 20});
    image->setScale(10);
    image->rotation = std::numbers::pi / 2;
    // A quarter turn takes (x, y) to (-y, x). Red, at 10 to 20 by 20 to 30 after scaling, lands at
    // x 70 to 80 and y 30 to 40, with green below it.
    EXPECT_EQ(application.screenshot().at(75, 35), red);
    EXPECT_EQ(application.screenshot().at(75, 45), green);
}

TEST_F(Display, DeepZoomShowsTheRightTexels) {
    const auto image = add<Image>(stage(), atlas.getTexture("walk1"));
    image->setScale(400);
    // The border between the two pixels falls at x = -700 + 2 * 400 = 100, and the test looks 5
    // pixels to each side.
    image->moveTo({-700, -900});
    EXPECT_EQ(application.screenshot().at(95, 100), red);
    EXPECT_EQ(application.screenshot().at(105, 100), green);
}

TEST_F(Display, StageStaysInsideItsViewportAndCapturesOnlyThat) {
    stage().setViewport({10, 20, 100, 50});
    add<Quad>(stage(), 500, 500, 0xff0000)->moveTo({-50, -50});
    const auto faded = add<Node>(stage());
    // The alphas of node and parent multiply to 0.25, so black over red leaves 255 * 0.75, about
    // 191.
    add<Quad>(*faded, 1, 1, 0x000000)->alpha = faded->alpha = 0.5;

    const Bitmap screen = application.screenshot();
    EXPECT_THAT(row(screen, 109, 69, 2), ElementsAre(red, black));
    EXPECT_EQ(screen.at(9, 20), black);
    const Bitmap capture = stage().capture();
    EXPECT_EQ(capture.rect(), (Rect{0, 0, 100, 50}));
    EXPECT_NEAR(capture.at(0, 0) >> 16 & 0xff, 191, 1);
    EXPECT_EQ(capture.at(0, 0), screen.at(10, 20));
}

TEST_F(Display, StampsLastThroughTheLossOfTheRenderer) {
    RenderTexture ground(Bitmap(8, 4, blue));
    add<Image>(stage(), ground);
    // Drawing once first means that the stamps have to change a texture that is already in use.
    application.draw();

    Image stamp(atlas.getTexture("walk1"));
    stamp.x = -2;
    ground.draw(stamp);
    stamp.x = 5;
    stamp.scaleX = -1;
    ground.draw(stamp);
    // The first stamp puts red at x = -1, off the texture, and green at 0. The mirrored one puts
    // green at 2 and red at 3.
    EXPECT_THAT(row(application.screenshot(), 0, 2, 5), ElementsAre(green, blue, green, red, blue));

    const Bitmap before = application.screenshot();
    int notices = 0;
    const Handle listener = stage().onRendererRestored.connect([&] { ++notices; });
    application.post(runtime::input::RendererLost{});
    application.step();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(application.screenshot() == before);
}

TEST_F(Display, APictureLongUnseenIsGivenBackAndUploadedAgainWhenItShows) {
    const auto image = add<Image>(stage(), atlas.getTexture("walk1"));
    image->setScale(2);
    runtime::internal::GpuTexture drawn(Bitmap(1, 1, blue));
    runtime::internal::GpuTexture unseen(Bitmap(1, 1, blue));
    runtime::internal::GpuTexture onlyCopy(Bitmap(1, 1, blue));
    unseen.get();
    onlyCopy.get();
    // Without its pixels this texture could not be uploaded again, so it must not be released
    // however long it goes unused.
    onlyCopy.dropPixels();

    application.draw();
    image->visible = false;
    // During these seconds drawn is requested again before each draw, while unseen and the hidden
    // image are not used at all.
    for (int second = 0; second < 20; ++second) {
        for (int frame = 0; frame < runtime::framesPerSecond; ++frame) {
            drawn.get();
            application.draw();
        }
        application.step(runtime::framesPerSecond);
    }
    EXPECT_TRUE(drawn.isUploaded());
    EXPECT_FALSE(unseen.isUploaded());
    EXPECT_TRUE(onlyCopy.isUploaded()) << "a picture that the renderer alone holds is kept";

    image->visible = true;
    EXPECT_THAT(row(application.screenshot(), 1, 4, 6), ElementsAre(black, red, red, green, green, black));
}

TEST_F(Display, StripLoopsOneFrameAtATimeWhileTheStageRuns) {
    Strip strip(atlas.getTextures("walk"));
    strip.setCurrentFrame(1);
    strip.play();
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        application.step();
        shown.push_back(strip.currentFrame());
    }
    // Starting from frame 1, each step advances by one, and after the last of the three frames it
    // wraps to 0.
    EXPECT_THAT(shown, ElementsAre(2, 0, 1, 2));

    stage().stop();
    application.step();
    EXPECT_EQ(strip.texture(), atlas.getTexture("walk3"));
    stage().start();
    strip.stop();
    application.step();
    EXPECT_EQ(strip.currentFrame(), 0);
}

TEST(Bitmap, CopyReplacesWhereBlendLaysOver) {
    const Bitmap glass(2, 1, 0x80ff0000);
    Bitmap picture(4, 1, blue);
    picture.copy(glass, glass.rect(), {-1, 0});
    // The source rectangle reaches past the 2 x 1 glass and is clipped to its right pixel. At
    // alpha 0x80 this leaves red 0x80 and blue 0x7f, and the result is opaque.
    picture.blend(glass, {1, 0, 5, 5}, {2, 0});
    EXPECT_THAT(row(picture, 0, 0, 4), ElementsAre(0x80ff0000, blue, 0xff80007f, blue));
    EXPECT_THROW(Bitmap::decode("no picture"), std::runtime_error);
}

} // namespace
} // namespace platform::display
