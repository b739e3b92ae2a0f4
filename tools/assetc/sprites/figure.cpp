/*
 * Draws a character's poses as strips of frames for south, west and north. For each pose the
 * joints are placed first, starting from the neck, then limbs and parts are laid on a sheet layer
 * by layer in an order that depends on the view. The finished figure is tipped, raised and dimmed
 * as a list of dots, and set on its shadow with an ink outline. East is west mirrored. Each frame
 * is then cut from a fixed canvas, whose row 54 is the ground.
 */
#include "assetc/sprites/figure.h"

#include "assetc/drawing/Paint.h"
#include "assetc/sprites/Dots.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace assetc {
namespace {

/// Figures are drawn with room on all sides for a swung weapon or a fall.
constexpr int canvasSize = 72;
constexpr int middle = canvasSize / 2;
constexpr int ground = 54;
// This comes to columns 4 to 67 and rows 10 to 58 of the canvas. The columns lie evenly about its
// centre, so a mirrored figure still fits the frame.
constexpr Area fullFrame{middle - figureWidth / 2, ground - groundRow, figureWidth, figureHeight};

/// Letters that the limbs and the ink take their colours from.
constexpr char inkLetter = 'k';
constexpr char sleeveLetter = 'm';
constexpr char handLetter = 'g';
constexpr char legLetter = 'l';
constexpr char shoeLetter = 'f';
constexpr char flashLetter = '*';

constexpr std::uint8_t creaseOpacity = 96;
constexpr std::uint8_t shadowOpacity = 72;
/// How far a fallen figure lies below the row that it stood on.
constexpr int lyingDepth = 3;

// The values 0 and 1 serve as indices into a pose's hands and feet.
enum Limb { mainLimb, offLimb };

/// Paints one pose in one view. North is painted like south, from behind and with the hands changed over.
class FigurePainter {
public:
    FigurePainter(const Cast& cast, const Character& character, const Pose& pose, View view)
        : cast_(cast), character_(character), rig_(character.rig), pose_(pose), view_(view),
          neck_(Spot{middle, ground - rig_.legs.length - rig_.torsoHeight} + project(pose.body, offLimb)) {}

    // To be called once per painter, since the layers pile up on figure_. Tipping comes before the
    // jump because it sets the body down on the ground again, which would undo the jump. Dimming
    // comes before the outline, so the ink and the shadow keep their full colour.
    Picture paint() {
        paintLayers();
        Dots body = figure_.dots();
        if (pose_.tip != 0)
            body = tipped(body);
        body = moved(body, {0, -pose_.jump});
        for (Dot& dot : body)
            dot.colour = shaded(dot.colour, -pose_.dim);

        Picture frame(canvasSize, canvasSize);
        paintShadow(frame);
        // The outline also holds spots inside the body, so the body must be painted after it.
        paintDots(frame, outlineOf(body, colour(inkLetter)));
        paintDots(frame, body);
        return frame;
    }

private:
    void paintLayers() {
        // Later layers hide earlier ones. From the front the back part is hidden by all else and
        // the arms come last, while from behind this is the other way round. In the side view the
        // trunk covers the far arm, but not what that arm holds.
        if (view_ == View::south) {
            add(worn(Joint::back));
            add(trunk());
            add(worn(Joint::head));
            addArm(offLimb);
            addArm(mainLimb);
        } else if (view_ == View::west) {
            add(worn(Joint::back));
            add(arm(offLimb));
            add(trunk());
            add(worn(Joint::head));
            add(held(offLimb));
            addArm(mainLimb);
        } else {
            addArm(offLimb);
            addArm(mainLimb);
            add(trunk());
            add(worn(Joint::head));
            add(worn(Joint::back));
        }
    }

    /// Lays a layer on the figure, with a crease that tells it from what it covers.
    void add(const Dots& layer) {
        Colour crease = colour(inkLetter);
        crease.a = creaseOpacity;
        // The crease falls only on spots that are already painted, and what lies inside the layer
        // is then covered by it.
        figure_.tint(outlineOf(layer, crease));
        figure_.cover(layer);
    }

    /// A weapon lies under the hand that grips it, a shield or a bag over it.
    void addArm(Limb limb) {
        if (limb == mainLimb)
            add(held(limb));
        add(arm(limb));
        if (limb == offLimb)
            add(held(limb));
    }

    Colour colour(char letter) const {
        const auto found = character_.colours.find(letter);
        if (found == character_.colours.end())
            character_.source->fail(fmt::format("no colour is given for the letter '{}'", letter));
        return found->second;
    }

    /// The far limbs of the side view are in shade.
    Colour limbColour(char letter, Limb limb) const {
        // In the side view 'm' becomes 'M' for the far sleeve, so a character needs colours for
        // 'M', 'G', 'L' and 'F' too.
        return colour(view_ == View::west && limb == offLimb ? static_cast<char>(std::toupper(letter)) : letter);
    }

    /// Seen from above and the front, what is nearer to the viewer is lower on the screen.
    Spot project(Reach reach, Limb limb) const {
        if (view_ == View::west)
            return {-reach.forward, reach.down};
        const int side = (limb == mainLimb) == (view_ == View::south) ? -1 : 1;
        return {side * reach.out, reach.down + (view_ == View::south ? reach.forward : -reach.forward) / 3};
    }

    Spot shoulder(Limb limb) const {
        const Spot across = view_ == View::west ? Spot{limb == mainLimb ? 1 : -1, limb == mainLimb ? 1 : 0}
                                                : project({rig_.arms.spread, 0, 0}, limb);
        // Half the thickness moves the centre of the stroke down, so that its upper edge, not its
        // middle, meets the neck's row.
        return neck_ + across + Spot{0, rig_.arms.thickness / 2};
    }

    Spot hand(Limb limb) const {
        // Poses are written for the standard arm, so arms of half that length turn a reach of 10
        // into 5. Multiplying before the division keeps the fraction until the end.
        const auto scaled = [&](int distance) { return distance * rig_.arms.length / Pose::standardArm; };
        const Reach& reach = pose_.hands[limb];
        return shoulder(limb) + project({scaled(reach.out), scaled(reach.down), scaled(reach.forward)}, limb);
    }

    static void paintBlock(Dots& layer, Spot corner, int width, int height, Colour fill) {
        plotRect({corner.x, corner.y, width, height}, [&](int x, int y) { layer.push_back({{x, y}, fill}); });
    }

    static void paintStroke(Dots& layer, Spot from, Spot to, int thickness, Colour fill) {
        // One step per pixel of the longer direction leaves no gaps. The minimum of 1 avoids a
        // division by zero when both ends are the same.
        const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
        for (int step = 0; step <= steps; ++step) {
            const auto along = [&](int a, int b) {
                return static_cast<int>(std::lround(std::lerp(a, b, 1.0 * step / steps))) - thickness / 2;
            };
            paintBlock(layer, {along(from.x, to.x), along(from.y, to.y)}, thickness, thickness, fill);
        }
    }

    Dots arm(Limb limb) const {
        Dots layer;
        paintStroke(layer, shoulder(limb), hand(limb), rig_.arms.thickness, limbColour(sleeveLetter, limb));
        // A stroke without length leaves one square, the hand, over the end of the sleeve.
        paintStroke(layer, hand(limb), hand(limb), rig_.arms.thickness, limbColour(handLetter, limb));
        return layer;
    }

    void paintLeg(Dots& layer, Limb limb) const {
        const int thickness = rig_.legs.thickness;
        const Spot across =
            view_ == View::west ? Spot{limb == mainLimb ? 1 : 0, 0} : project({rig_.legs.spread, 0, 0}, limb);
        // The hip follows the body but the foot is measured from the ground, so a pose that lowers
        // the body shortens the legs instead of sinking the feet.
        const Spot hip = neck_ + across + Spot{0, rig_.torsoHeight};
        const Spot foot = Spot{middle, ground - thickness / 2} + across + project(pose_.feet[limb], limb);
        paintStroke(layer, hip, foot, thickness, limbColour(legLetter, limb));

        // The shoe is the lower half of the foot with one pixel more for the toe. With a thickness
        // of 4 and the foot at (34, 52), a toe to the left gives columns 31 to 35 and rows 52 and
        // 53. Legs of no thickness get no toe, or a stray shoe would remain.
        const int toe = thickness == 0 ? 0 : 1;
        const bool toeLeft = view_ == View::west || across.x < 0;
        const int height = (thickness + 1) / 2;
        paintBlock(layer, foot + Spot{-thickness / 2 - (toeLeft ? toe : 0), thickness / 2 - height}, thickness + toe,
                   height, limbColour(shoeLetter, limb));
    }

    // Legs and body parts make a single layer, so no crease is drawn between them.
    Dots trunk() const {
        Dots layer;
        paintLeg(layer, offLimb);
        paintLeg(layer, mainLimb);
        std::ranges::copy(worn(Joint::body), std::back_inserter(layer));
        return layer;
    }

    /// The character's parts on one joint, each in the variant for the pose's mood when it has one.
    std::vector<const Part*> partsOn(Joint joint) const {
        std::vector<const Part*> parts;
        for (const std::string& name : character_.parts) {
            // For the part "cap" and the mood "sad" this looks for "cap.sad". The joint is then
            // compared on the part that was chosen, so a variant can sit on another joint.
            const auto variant = cast_.parts.find(name + "." + pose_.mood);
            const Part& part = variant != cast_.parts.end() ? variant->second : cast_.parts.at(name);
            if (part.joint == joint)
                parts.push_back(&part);
        }
        return parts;
    }

    /// Adds a part's grid for this view with its top left corner at `corner`.
    void paintPart(Dots& layer, const Part& part, Spot corner) const {
        for (const std::string& row : gridOf(part)) {
            for (Spot spot = corner; const char letter : row) {
                // A dot leaves the spot clear, and the flash shows only in poses that fire.
                if (letter != '.' && (letter != flashLetter || pose_.fire))
                    layer.push_back({spot, colour(letter)});
                ++spot.x;
            }
            ++corner.y;
        }
    }

    const std::vector<std::string>& gridOf(const Part& part) const { return part.grids[static_cast<int>(view_)]; }

    Dots worn(Joint joint) const {
        const Spot anchor = joint == Joint::head ? neck_ + project(pose_.head, offLimb) : neck_;
        Dots layer;
        for (const Part* part : partsOn(joint))
            if (const auto& grid = gridOf(*part); !grid.empty())
                paintPart(layer, *part, anchor + Spot{-static_cast<int>(grid[0].size()) / 2, part->y});
        return layer;
    }

    Dots held(Limb limb) const {
        if (limb == mainLimb && pose_.emptyHanded)
            return {};
        Dots layer;
        for (const Part* part : partsOn(limb == mainLimb ? Joint::hand : Joint::offhand))
            paintPart(layer, *part, {-part->x - 1, -part->y - 1});
        if (limb == mainLimb)
            layer = turned(layer, pose_.tilt[static_cast<int>(view_)]);
        if (view_ == View::north)
            for (Dot& dot : layer)
                dot.spot.x = -1 - dot.spot.x;
        return moved(layer, hand(limb));
    }

    Dots tipped(const Dots& upright) const {
        // Turning about the canvas corner swings the figure far away, so its box is centred again
        // and its bottom set on the ground. A box 40 wide at x -60 moves by 76, to columns 16 to
        // 55.
        const Dots body = turned(upright, pose_.tip);
        const Area box = boundsOf(body);
        return moved(body, {middle - box.x - box.width / 2, ground + lyingDepth - box.y - box.height});
    }

    void paintShadow(Picture& frame) const {
        Colour shadow = colour(inkLetter);
        shadow.a = shadowOpacity;
        // The jump is rounded to an even number so that the shadow shrinks equally on both sides.
        // A width of 24 and a jump of 7 give a shadow 18 wide and 6 high.
        const int width = rig_.shadowWidth - pose_.jump / 2 * 2;
        const int height = width / 4 + 2;
        plotEllipse({middle + 1 - width / 2, ground - height / 2, width, height},
                    [&](int x, int y) { frame.set(x, y, shadow); });
    }

    const Cast& cast_;
    const Character& character_;
    const Rig& rig_;
    const Pose& pose_;
    View view_;
    Spot neck_;
    DotSheet figure_{canvasSize};
};

Picture paintPose(const Cast& cast, const Character& character, const Pose& pose, View strip) {
    // A view given by the pose overrides that of the strip.
    const View view = pose.view.value_or(strip);
    if (view == View::east)
        return FigurePainter(cast, character, pose, View::west).paint().mirrored();
    return FigurePainter(cast, character, pose, view).paint();
}

/// The first south frame keeps clear rows above the head, to have the height by which the game places it.
Area padToStandardHeight(Area box, const Character& character) {
    if (box.height > firstSouthHeight)
        character.source->fail(fmt::format("a character stands at most {} pixels tall with its shadow, not {}",
                                           firstSouthHeight, box.height));
    // The bottom stays and the top moves up: a box at y 20 with a height of 34 becomes one at y 14
    // with a height of 40.
    return {box.x, box.y + box.height - firstSouthHeight, box.width, firstSouthHeight};
}

FrameSet drawStrip(const Cast& cast, const Character& character, View view, const char* suffix) {
    FrameSet strip{character.name + suffix, figureWidth, figureHeight, {}, character.source};
    for (const Pose& pose : character.poses) {
        const Picture canvas = paintPose(cast, character, pose, view);
        const Area painted = paintedBox(canvas, fullFrame);
        // This goes by the strip's view, so the first frame is padded even if its pose turns the
        // figure another way.
        const bool placesTheOthers = view == View::south && strip.frames.empty();
        strip.frames.push_back(
            cutFrame(canvas, placesTheOthers ? padToStandardHeight(painted, character) : painted, fullFrame));
    }
    return strip;
}

} // namespace

std::array<FrameSet, 3> drawStrips(const Cast& cast, const Character& character) {
    return {drawStrip(cast, character, View::south, "_S"), drawStrip(cast, character, View::west, "_W"),
            drawStrip(cast, character, View::north, "_N")};
}

} // namespace assetc
