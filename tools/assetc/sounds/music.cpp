#include "assetc/sounds/music.h"

#include "assetc/SourceLine.h"
#include "assetc/sounds/Workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <regex>

namespace assetc {
namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr double shortestSeconds = 30;
constexpr double trackRms = 0.11;
constexpr double softPeakFrom = 0.55;
constexpr double highestPeak = 0.8;
/// Every track has the same stereo loudness, so this bounds how far apart their mono loudness can lie.
constexpr double deepestMonoLossDb = 0.75;
constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

using Samples = std::vector<float>;

/// Walks a MIDI file for the length of its music, rounded up to a whole bar.
class MidiLength {
public:
    explicit MidiLength(std::string_view midi) : midi_(midi) {
        at_ = 12;
        ticksPerQuarter_ = number(2);
        while (at_ < midi_.size())
            readTrack();
    }

    double seconds() const {
        // abc2midi starts every note one tick late, so a bar's last note may end just past its bar line.
        const double bars = std::ceil((lastNoteTick_ - 2) / ticksPerQuarter_ / quartersPerBar_);
        return bars * quartersPerBar_ * microsecondsPerQuarter_ / 1e6;
    }

private:
    unsigned number(int bytes) {
        unsigned value = 0;
        while (bytes-- > 0)
            value = value << 8 | static_cast<unsigned char>(midi_.at(at_++));
        return value;
    }

    unsigned variableNumber() {
        unsigned value = 0;
        for (unsigned byte = 0x80; byte & 0x80;) {
            byte = number(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    void readTrack() {
        at_ += 4;
        const std::size_t size = number(4);
        const std::size_t end = at_ + size;
        for (double tick = 0; at_ < end;) {
            tick += variableNumber();
            const unsigned status = number(1);
            if (status == 0xff) {
                readMetaEvent();
                continue;
            }
            const unsigned kind = status >> 4;
            at_ += kind == 0xc || kind == 0xd ? 1 : 2;
            if (kind == 0x8 || kind == 0x9)
                lastNoteTick_ = std::max(lastNoteTick_, tick);
        }
    }

    void readMetaEvent() {
        const unsigned type = number(1);
        const std::size_t size = variableNumber();
        const std::size_t end = at_ + size;
        if (type == 0x51) {
            microsecondsPerQuarter_ = number(3);
        } else if (type == 0x58) {
            const double beats = number(1);
            quartersPerBar_ = beats * 4 / (1U << number(1));
        }
        at_ = end;
    }

    std::string_view midi_;
    std::size_t at_ = 0;
    double ticksPerQuarter_ = 0;
    double quartersPerBar_ = 4;
    double microsecondsPerQuarter_ = 500000;
    double lastNoteTick_ = 0;
};

/// abc2midi carries on after a bar of the wrong length, which would put the voices out of step.
void failOnComplaint(const std::string& printed, const fs::path& source) {
    static const std::regex complaint(R"((Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
    if (std::smatch match; std::regex_search(printed, match, complaint))
        throw SourceError(source, match[2].matched ? std::stoi(match[2]) : 1, match[3].str());
}

/// The synth's chorus is off: it spreads what it adds over the two channels in opposite phase, ten times as
/// loud in their difference as in their sum, so a chorused voice all but vanishes when they are mixed to one.
Samples synthesise(const Workshop& workshop, const std::string& midi, const fs::path& source) {
    const std::string raw = workshop.path("played.raw");
    workshop.run({"fluidsynth", "-niq", "-r", std::to_string(sampleRate), "-T", "raw", "-O", "float", "-F", raw, "-o",
                  "synth.reverb.room-size=0.5", "-o", "synth.chorus.active=0", soundFont, midi},
                 source, 1);
    const std::string bytes = readFile(raw);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// What still rings after the last bar is laid over the first, where a loop would let it be heard.
void closeLoop(Samples& samples, double seconds) {
    const std::size_t length = static_cast<std::size_t>(std::lround(seconds * sampleRate)) * channels;
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Phones and many laptops play the two channels mixed to one, so a tune whose channels cancel would be
/// quieter there than the others.
void failOnMonoLoss(const Samples& samples, const fs::path& source) {
    double stereoEnergy = 0;
    double monoEnergy = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += channels) {
        const double left = samples[i];
        const double right = samples[i + 1];
        stereoEnergy += (left * left + right * right) / 2;
        monoEnergy += (left + right) * (left + right) / 4;
    }
    const double lossDb = 10 * std::log10(stereoEnergy / monoEnergy);
    if (lossDb > deepestMonoLossDb)
        throw SourceError(source, 1,
                          fmt::format("the tune loses {:.1f} dB when its channels are mixed to one, more than {} dB",
                                      lossDb, deepestMonoLossDb));
}

/// The rare peaks that the common loudness would push too high are rounded off instead of clipped.
void setLoudness(Samples& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const double gain = trackRms / std::sqrt(energy / static_cast<double>(samples.size()));
    constexpr double headroom = highestPeak - softPeakFrom;
    for (float& sample : samples) {
        double level = std::abs(sample * gain);
        if (level > softPeakFrom)
            level = softPeakFrom + headroom * std::tanh((level - softPeakFrom) / headroom);
        sample = std::copysign(static_cast<float>(level), sample);
    }
}

std::string encode(const Workshop& workshop, const Samples& samples, const fs::path& source) {
    const std::string raw = workshop.path("track.f32");
    const std::string result = workshop.path("track.ogg");
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    workshop.run(
        {"sox", "-R", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), raw, "-C", "2", result}, source,
        1);
    return readFile(result);
}

} // namespace

std::string renderTune(const fs::path& source) {
    const Workshop workshop;
    const std::string midi = workshop.path("tune.mid");
    failOnComplaint(workshop.run({"abc2midi", source, "-o", midi}, source, 1), source);
    const double seconds = MidiLength(readFile(midi)).seconds();
    if (seconds < shortestSeconds)
        throw SourceError(source, 1, "the tune ends after " + std::to_string(std::lround(seconds)) + " seconds");

    Samples samples = synthesise(workshop, midi, source);
    closeLoop(samples, seconds);
    failOnMonoLoss(samples, source);
    setLoudness(samples);
    return encode(workshop, samples, source);
}

} // namespace assetc
