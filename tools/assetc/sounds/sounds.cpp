/*
 * Lists all sounds first, with their rendering put off as a function, then lets a pool of threads
 * render those whose recorded source differs. The list stays unchanged while the threads share it,
 * and outputs are registered only once all have succeeded.
 */
#include "assetc/sounds/sounds.h"

#include "assetc/sounds/effects.h"
#include "assetc/sounds/music.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

namespace assetc {
namespace {

/// Raise this when the rendering changes, so that every sound is made again.
constexpr const char* renderingVersion = "2\n";

struct Sound {
    std::string name;
    std::string source;
    std::function<std::string()> render;

    std::string path() const { return "sounds/" + name + ".ogg"; }
};

std::vector<Sound> findSounds(const Project& project) {
    std::vector<Sound> sounds;
    for (const fs::path& file : project.sourceFiles("music", ".abc"))
        sounds.push_back({file.stem(), readFile(file), [file] { return renderTune(file); }});

    for (const fs::path& file : project.sourceFiles("sfx", ".sfx")) {
        for (const SourceLine& recipe : readSource(file)) {
            if (recipe.word(0) != "sound")
                recipe.fail("expected \"sound CLASS PEAK\"");
            // Tunes and recipes share one set of names, because both end up as sounds/NAME.ogg.
            if (std::ranges::count(sounds, recipe.word(1), &Sound::name) != 0)
                recipe.fail("there already is a sound " + recipe.word(1));
            // Only the recipe's own lines count, so editing its neighbour in the same file does
            // not render it again.
            std::string source = recipe.text;
            for (const SourceLine& line : recipe.children)
                source += '\n' + line.text;
            sounds.push_back({recipe.word(1), source, [recipe] { return renderEffect(recipe); }});
        }
    }
    return sounds;
}

void renderIfChanged(const Project& project, const Sound& sound) {
    const fs::path result = project.output / sound.path();
    const fs::path lastSource = project.output / ".rendered" / sound.name;
    const std::string source = renderingVersion + sound.source;
    if (fs::exists(result) && fs::exists(lastSource) && readFile(lastSource) == source)
        return;
    writeFile(result, sound.render());
    // Written after the sound, so a rendering that throws leaves no record and is tried again.
    writeFile(lastSource, source);
}

} // namespace

void compileSounds(const Project& project, Outputs& outputs) {
    const std::vector<Sound> sounds = findSounds(project);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread.
        for (std::size_t i = next++; i < sounds.size(); i = next++)
            renderIfChanged(project, sounds[i]);
    };
    // The number of cores may be reported as 0.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
    for (const Sound& sound : sounds)
        outputs.keep(sound.path());
}

} // namespace assetc
