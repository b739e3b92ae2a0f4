/*
 * Builds the sprite atlases of a project, and sheets or single frames for viewing. The three entry
 * points go the same way: load the palette, read the sprite lines, draw the sets. The palette and
 * the sources stay in scope while the sets are used, because each set points back to its source
 * line.
 */
#include "assetc/sprites/sprites.h"

#include "assetc/sprites/SpriteSources.h"
#include "assetc/sprites/contactSheets.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetc {
namespace {

// The files are joined into one list, so a sprite can use parts and pieces from another file.
std::vector<SourceLine> readSpriteLines(const Project& project) {
    std::vector<SourceLine> lines;
    for (const fs::path& file : project.sourceFiles("sprites", ".sprite"))
        std::ranges::move(readSource(file), std::back_inserter(lines));
    return lines;
}

bool isSeasonal(const FrameSet& set) {
    // Only the folder that directly holds the file counts, not one further up.
    return set.source->file.parent_path().filename() == "seasonal";
}

void writeAtlas(Outputs& outputs, const std::string& name, const std::vector<FrameSet>& sets) {
    const Atlas atlas = packAtlas(sets);
    outputs.write("images/" + name + ".png", atlas.picture.png());
    outputs.write("images/" + name + ".pixels", atlas.pixels);
    outputs.write("images/" + name + ".xml", atlas.xml);
}

void writeSheets(const fs::path& folder, std::string_view name, const std::vector<Picture>& sheets) {
    for (int page = 0; const Picture& sheet : sheets)
        writeFile(folder / fmt::format("{}{:02}.png", name, ++page), sheet.png());
}

} // namespace

void compileSprites(const Project& project, Outputs& outputs) {
    const Palette palette(project);
    const SpriteSources sources(readSpriteLines(project), palette);
    std::vector<FrameSet> sets = sources.draw();
    // The checks need the whole list, so they come before the sets are moved into two.
    checkNames(sets);
    checkCharactersDiffer(sets);

    std::vector<FrameSet> everyday;
    std::vector<FrameSet> seasonal;
    for (FrameSet& set : sets)
        (isSeasonal(set) ? seasonal : everyday).push_back(std::move(set));
    writeAtlas(outputs, "allAssets", everyday);
    writeAtlas(outputs, "Char_Christmas", seasonal);
}

void drawSpriteSheets(const Project& project, const fs::path& folder, const std::string& prefix) {
    const Palette palette(project);
    const SpriteSources sources(readSpriteLines(project), palette);
    const std::vector<FrameSet> sets = sources.draw(prefix);

    writeSheets(folder, "lineup", drawLineups(sets));
    writeSheets(folder, "frames", drawFrameSheets(sets));
}

std::map<std::string, Frame> drawFirstFrames(const Project& project, const std::string& prefix) {
    const Palette palette(project);
    const SpriteSources sources(readSpriteLines(project), palette);
    std::map<std::string, Frame> frames;
    // The sets are temporary, so their first frames can be moved out. If a name came twice, the
    // later frame would replace the earlier.
    for (FrameSet& set : sources.draw(prefix))
        frames[set.name] = std::move(set.frames.front());
    return frames;
}

} // namespace assetc
