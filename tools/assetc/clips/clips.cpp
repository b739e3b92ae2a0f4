/*
 * Compiles the clip classes into the build's outputs, and can also draw their frames on captioned
 * PNG sheets for looking at. For sheets the compiled files go into a pack in memory, which is
 * mounted so that the overlay can create the clips by class name. Each chosen frame is then drawn
 * to a bitmap and placed by Sheets, which starts a new row or sheet when space runs out.
 */
#include "assetc/clips/clips.h"

#include "assetc/clips/ClipCompiler.h"
#include "assetc/clips/preview.h"
#include "platform/overlay/Stage.h"
#include "platform/overlay/internal/DrawList.h"
#include "platform/runtime/assets.h"

#include <fmt/format.h>

#include <iostream>

namespace assetc {
namespace {

using namespace platform::overlay;
using platform::display::Bitmap;

constexpr int sheetScale = 2;
constexpr int sheetSide = 1400;
constexpr int gap = 10;
constexpr int captionHeight = 14;
constexpr int mostFramesOfAnimation = 6;
constexpr std::uint32_t sheetColour = 0xFF7D8794;

clips::Files compileClasses(const Project& project, const clips::Library& library, const std::string& prefix,
                            clips::Texts texts) {
    // One compiler takes all the classes, so their files gather in one set. It is returned as a
    // copy, since the compiler ends here.
    clips::ClipCompiler compiler(project, library, texts);
    for (const std::string& className : library.classNames(prefix))
        compiler.compile(className);
    return compiler.files();
}

Bitmap pictureOf(Node& node) {
    DrawList list{.inMemory = true};
    node.collect(list, {});
    return list.flatten(list.box());
}

/// Lays captioned pictures out in rows, on as many sheets as they need.
class Sheets {
public:
    Sheets(fs::path folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {}

    void add(const Bitmap& picture, const std::string& caption) {
        const auto label = TextField::create({.size = 10});
        label->setText(caption);
        const Bitmap words = pictureOf(*label);
        const int width = std::max(picture.width(), words.width());
        // Rows break only after a first picture, so one wider than the sheet still gets a place
        // instead of wrapping forever. At x_ = 1300 a width of 100 just fits and 101 starts a new
        // row.
        if (x_ > gap && x_ + width > sheetSide) {
            x_ = gap;
            y_ = bottom_ + gap;
        }
        // The same holds for height: a picture in the first row never asks for a new sheet. save()
        // puts the position back to the top left, even in the middle of a row.
        if (y_ > gap && y_ + captionHeight + picture.height() > sheetSide)
            save();
        sheet_.blend(words, words.rect(), {1.0 * x_, 1.0 * y_});
        sheet_.blend(picture, picture.rect(), {1.0 * x_, 1.0 * y_ + captionHeight});
        bottom_ = std::max(bottom_, y_ + captionHeight + picture.height());
        x_ += width + gap;
    }

    void save() {
        // Only the height in use is kept, with a gap below and never more than a full sheet. The
        // position is reset at the end, so add() can go on with an empty sheet.
        Bitmap used(sheetSide, std::min(sheetSide, bottom_ + gap));
        used.copy(sheet_, used.rect(), {});
        fs::create_directories(folder_);
        const fs::path file = folder_ / fmt::format("{}-{}.png", name_, ++count_);
        if (!used.savePng(file))
            throw std::runtime_error(file.string() + ": cannot be written");
        std::cout << file.string() << '\n';
        sheet_ = Bitmap(sheetSide, sheetSide, sheetColour);
        x_ = y_ = gap;
        bottom_ = 0;
    }

private:
    fs::path folder_;
    std::string name_;
    Bitmap sheet_{sheetSide, sheetSide, sheetColour};
    int count_ = 0;
    int x_ = gap;
    int y_ = gap;
    int bottom_ = 0;
};

void addFrames(Sheets& sheets, const std::string& className, bool playsItself) {
    const auto clip = Clip::create(className);
    // A clip 700 wide is doubled to just fill a sheet; one of 701 stays at its own size.
    clip->setScale(clip->width() * sheetScale > sheetSide ? 1 : sheetScale);
    const int length = clip->totalFrames();
    // Rounding the division up keeps the pictures to six at most: 20 frames give a step of 4 and
    // show 1, 5, 9, 13 and 17. Other clips show every frame, since each may be a state of its own.
    const int step = playsItself ? (length + mostFramesOfAnimation - 1) / mostFramesOfAnimation : 1;
    for (int frame = 1; frame <= length; frame += step) {
        clip->gotoAndStop(frame);
        sheets.add(pictureOf(*clip),
                   length == 1 ? className : fmt::format("{} {} {}", className, frame, clip->currentLabel()));
    }
}

} // namespace

void compileClips(const Project& project, Outputs& outputs) {
    const clips::Library library(project);
    for (const auto& [path, bytes] : compileClasses(project, library, "", clips::Texts::asAuthored))
        outputs.write(path, bytes);
    outputs.write(".preview.css", clips::previewStyleSheet(project));
}

void drawClipSheets(const Project& project, const fs::path& folder, const std::string& prefix) {
    const clips::Library library(project);
    // Being static, the pack outlives this call. It has to be filled and mounted before
    // addFrames() creates clips from it.
    static std::string pack;
    for (const auto& [path, bytes] : compileClasses(project, library, prefix, clips::Texts::samples))
        platform::assets::appendToPack(pack, path, bytes);
    platform::assets::mount(pack);

    Sheets sheets(folder, prefix.empty() ? "clips" : prefix);
    for (const std::string& className : library.classNames(prefix))
        addFrames(sheets, className, library.expand(className).has("data-play"));
    // add() saves a sheet only when the next picture does not fit, so the last one is still
    // waiting here.
    sheets.save();
}

} // namespace assetc
