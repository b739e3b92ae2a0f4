/*
 * Advances tweens by elapsed ticks. `advanceAll` goes through the playing tracks in start order,
 * `advance` moves a playhead towards its destination, and `seek` shows the steps it crosses and
 * hands back their callbacks. Callbacks run after the playhead has settled, since they may stop or
 * restart tracks; a changed `run_` reveals this and drops the rest.
 */
#include "platform/tween/internal/Track.h"

#include "platform/Reversed.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::internal {
namespace {

/// In the order of their starts, so that the later of two tweens of one target wins.
std::vector<std::weak_ptr<Track>> started;

double eased(Ease ease, double t) {
    switch (ease) {
    case Ease::circInOut:
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (1 + std::sqrt(1 - 4 * (1 - t) * (1 - t))) / 2;
    case Ease::quartOut:
        return 1 - std::pow(1 - t, 4);
    case Ease::linear:
        break;
    }
    return t;
}

} // namespace

Ticks toTicks(double seconds) {
    return std::llround(seconds * runtime::internal::ticksPerSecond);
}

void Track::Step::show(Ticks time) {
    const auto node = target.lock();
    if (!node)
        return;
    if (!origin)
        origin = *node;
    const double progress = eased(ease, static_cast<double>(std::clamp(time, start, end) - start) / (end - start));
    if (goal.x)
        node->x = std::lerp(origin->x, *goal.x, progress);
    if (goal.y)
        node->y = std::lerp(origin->y, *goal.y, progress);
    if (goal.alpha)
        node->alpha = std::lerp(origin->alpha, *goal.alpha, progress);
}

void Track::append(std::weak_ptr<Placement> target, double seconds, Goal goal, Ease ease, Callback onComplete) {
    // At least one tick long, since `show` divides by the length.
    const Ticks length = std::max<Ticks>(toTicks(seconds), 1);
    steps_.push_back({std::move(target), duration(), duration() + length, goal, ease, std::move(onComplete)});
}

Handle Track::playTo(Ticks destination, Callback onArrival) {
    destination_ = destination;
    onArrival_ = std::move(onArrival);
    playing_ = true;
    ++run_;
    // Taken out before being added again, the track moves to the end of the start order. Finished
    // and destroyed tracks go too.
    std::erase_if(started, [this](const auto& entry) {
        const auto track = entry.lock();
        return !track || !track->playing_ || track.get() == this;
    });
    started.push_back(weak_from_this());
    return Handle([track = shared_from_this()] { track->stop(); });
}

void Track::stop() {
    playing_ = false;
    ++run_;
    onArrival_ = nullptr;
}

std::vector<Callback> Track::seek(Ticks time) {
    const Ticks from = std::exchange(playhead_, time);
    std::vector<Callback> completed;
    if (time < from) {
        // Going back, later steps are undone first, so where two move one target the earlier step
        // has the last word.
        for (Step& step : Reversed(steps_))
            if (step.start < from && step.end > time)
                step.show(time);
    } else if (time > from) {
        for (Step& step : steps_) {
            if (step.start >= time || step.end <= from)
                continue;
            step.show(time);
            if (step.end <= time && step.onComplete)
                completed.push_back(step.onComplete);
        }
    }
    return completed;
}

void Track::advance(Ticks elapsed) {
    // With 4 ticks elapsed, a playhead at 10 bound for 30 goes to 14, one bound for 12 stops at
    // 12, and one bound for 0 goes back to 6.
    std::vector<Callback> callbacks = seek(std::clamp(destination_, playhead_ - elapsed, playhead_ + elapsed));
    if (playhead_ == destination_) {
        playing_ = false;
        callbacks.push_back(std::exchange(onArrival_, nullptr));
    }
    const int run = run_;
    for (const Callback& callback : callbacks)
        if (callback && run == run_)
            callback();
}

void Track::advanceAll(Ticks elapsed) {
    // The runs are noted before anything advances, because a callback may change `started`; a
    // track started or restarted meanwhile waits for the next frame. The shared pointers also keep
    // a track alive through its own callbacks.
    std::vector<std::pair<std::shared_ptr<Track>, int>> runs;
    for (const auto& entry : started)
        if (const auto track = entry.lock(); track && track->playing_)
            runs.emplace_back(track, track->run_);
    for (const auto& [track, run] : runs)
        if (track->run_ == run)
            track->advance(elapsed);
}

void Track::stopAll() {
    for (const auto& entry : std::vector(started))
        if (const auto track = entry.lock())
            track->stop();
}

} // namespace platform::tween::internal
