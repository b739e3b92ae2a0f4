/*
 * Works out which frames of a clip its elements show in and which poses they take, and writes both
 * as XML. Labels number the frames from 1 in the order they are listed, and frames can be given by
 * label or by number. Reading stretches and keys also lengthens the clip through reach(), so
 * write() has to come after everything in the clip has been read, or the length would be too
 * small.
 */
#include "assetc/clips/Frames.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace assetc::clips {
namespace {

/// Commas part the entries if there are any, so that a label can hold blanks.
std::vector<std::string> entriesOf(const std::string& list) {
    return split(list, list.find(',') == list.npos ? " " : ",");
}

} // namespace

Frames::Frames(const Element& clip)
    : labels_(entriesOf(clip.get("data-labels"))), length_(static_cast<int>(clip.number("data-length", 1))) {
    // Every label needs a frame of its own: three labels without a data-length make a clip of
    // three frames.
    reach(static_cast<int>(labels_.size()));
}

std::pair<int, int> Frames::stretch(const std::string& word, const Element& where) {
    // Labels are tried first, so one that holds a hyphen or looks like a number is not read as a
    // range. The constructor has already made the clip long enough for them.
    if (const auto label = std::ranges::find(labels_, word); label != labels_.end()) {
        const int frame = static_cast<int>(label - labels_.begin()) + 1;
        return {frame, frame};
    }
    const auto ends = split(word, "-");
    if (ends.empty() || !parseNumber(ends.front()) || where.toNumber(ends.front()) < 1)
        where.fail(fmt::format("\"{}\" is neither a label of this clip nor a frame from 1 on", word));
    // "5" gives 5 to 5 and "3-7" gives 3 to 7. "3-" leaves only one piece, so the clip is made to
    // reach frame 3 while the stretch itself runs on without end.
    const int last = static_cast<int>(where.toNumber(ends.back()));
    reach(last);
    return {static_cast<int>(where.toNumber(ends.front())),
            word.ends_with('-') ? std::numeric_limits<int>::max() : last};
}

Stretches Frames::stretchesOf(const Element& element, const Stretches& outer) {
    if (!element.has("data-frames"))
        return outer;
    const std::string list = element.get("data-frames");
    // The whole text is compared first, because a single label with blanks but no comma would
    // otherwise be cut into words.
    const bool isOneLabel = std::ranges::find(labels_, list) != labels_.end();
    Stretches result;
    for (const std::string& word : isOneLabel ? std::vector{list} : entriesOf(list)) {
        const auto own = stretch(word, element);
        // Each own stretch is cut against each outer one: 5-8 within 1-6 becomes 5-6. 8-9 within
        // 1-6 becomes 8 to 6, which stays in the list, since an empty list would mean always.
        for (const auto& around : outer.empty() ? Stretches{own} : outer)
            result.emplace_back(std::max(own.first, around.first), std::min(own.second, around.second));
    }
    return result;
}

void Frames::writeKeys(const Element& element, pugi::xml_node target) {
    // The pose carries over from key to key, and each key is written with all of it. "1 x=10; 5
    // y=20" gives the second key x = 10 as well.
    std::map<std::string, double> pose{{"x", 0}, {"y", 0}, {"sx", 1}, {"sy", 1}, {"rotate", 0}, {"alpha", 1}};
    int lastFrame = 0;
    for (const std::string& text : split(element.get("data-keys"), ";")) {
        const auto words = split(text, " ");
        const int frame = stretch(words[0], element).first;
        // The exchange stores this frame for the next round and gives the one before. Starting
        // from 0 lets frame 1 through, and a repeated frame fails.
        if (frame <= std::exchange(lastFrame, frame))
            element.fail("keys go in the order of their frames");
        pugi::xml_node key = target.append_child("key");
        key.append_attribute("frame") = frame;
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            const auto sides = split(*word, "=");
            // "ease" sets both ends, "in" only the first and "out" only the second.
            if (*word == "ease" || *word == "in" || *word == "out") {
                key.append_attribute("in") = *word != "out";
                key.append_attribute("out") = *word != "in";
            } else if (sides.size() == 2 && sides[0] == "scale") {
                pose["sx"] = pose["sy"] = element.toNumber(sides[1]);
            } else if (sides.size() == 2 && pose.contains(sides[0])) {
                pose[sides[0]] = element.toNumber(sides[1]);
            } else {
                element.fail(fmt::format("\"{}\" means nothing in a key", *word));
            }
        }
        for (const auto& [name, value] : pose)
            key.append_attribute(name.c_str()) = value;
    }
}

void Frames::write(pugi::xml_node clip) const {
    // Labels are written without frame numbers; their order alone carries them.
    clip.append_attribute("length") = length_;
    for (const std::string& label : labels_)
        clip.append_child("label").append_attribute("text") = label.c_str();
}

void writeStretches(const Stretches& stretches, pugi::xml_node target) {
    // An empty list writes nothing, which stands for always.
    for (const auto& [from, to] : stretches) {
        pugi::xml_node shows = target.append_child("shows");
        shows.append_attribute("from") = from;
        shows.append_attribute("to") = to;
    }
}

} // namespace assetc::clips
