/*
 * Turns a recipe into sound with SoX in two stages: each "at" line becomes a mono WAV file, then
 * one last run joins those files, applies the "then" effects and encodes the result. The files
 * live only as long as the local Workshop, so the result is read before it goes.
 */
#include "assetc/sounds/effects.h"

#include "assetc/sounds/Workshop.h"

namespace assetc {
namespace {

using Words = std::vector<std::string>;

void append(Words& words, const Words& more, std::size_t from = 0) {
    words.insert(words.end(), more.begin() + static_cast<long>(from), more.end());
}

/// "-R" makes SoX's noise the same in every build.
std::string renderLayer(const Workshop& workshop, const SourceLine& layer) {
    const std::string start = std::to_string(layer.real(1));
    std::string file = workshop.path(std::to_string(layer.number) + ".wav");
    Words command{"sox", "-R", "-r", "44100", "-c", "1", "-n", file};
    // Skips "at" and the seconds; the seconds become the silence that "pad" puts in front.
    append(command, layer.words, 2);
    append(command, {"pad", start});
    workshop.run(command, layer.file, layer.number);
    return file;
}

} // namespace

std::string renderEffect(const SourceLine& recipe) {
    const Workshop workshop;
    Words layers;
    Words finish;
    for (const SourceLine& line : recipe.children) {
        if (line.word(0) == "at")
            layers.push_back(renderLayer(workshop, line));
        else if (line.word(0) == "then")
            append(finish, line.words, 1);
        else
            line.fail("a recipe is made of \"at\" and \"then\" lines");
    }
    if (layers.empty())
        recipe.fail("a sound needs at least one layer");

    const std::string result = workshop.path("effect.ogg");
    Words command{"sox", "-R"};
    // SoX refuses to mix fewer than two inputs.
    if (layers.size() > 1)
        command.emplace_back("--combine=mix");
    append(command, layers);
    append(command, {"-C", "3", result});
    append(command, finish);
    // Comes last, so that no "then" effect can move the peak afterwards.
    append(command, {"norm", std::to_string(recipe.real(2))});
    workshop.run(command, recipe.file, recipe.number);
    return readFile(result);
}

} // namespace assetc
