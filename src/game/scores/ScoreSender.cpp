/*
 * Posts a score to the leaderboard as a form and tells the player the outcome. sendScore checks
 * the settings, hides the button and starts the post, next to an optional probe of the connection;
 * the answers come later through callbacks. onPosted settles the attempt, while fail only shows a
 * reason and may bring the button back. The callbacks hold this, so the handles must not outlive
 * the sender.
 */
#include "game/scores/ScoreSender.h"

#include "game/core/WK_WaitWarning.h"
#include "game/scores/WK_HighscoreBar.h"
#include "platform/net/net.h"
#include "platform/overlay/Node.h"
#include "platform/runtime/settings.h"

#include <iostream>

namespace game {
namespace {

constexpr std::string_view addressSetting = "leaderboard.address";
constexpr std::string_view apiKeySetting = "leaderboard.apiKey";
constexpr std::string_view failedText = "Submitting Score Failed";

std::string_view gameIdSetting(ScoreSender::Board board) {
    return board == ScoreSender::Board::campaign ? "leaderboard.campaignGameId" : "leaderboard.endlessGameId";
}

/// What keeps a score from being sent; empty for nothing. It names a setting, never its value: the key is a secret.
std::string settingsFault(ScoreSender::Board board) {
    // The first empty setting is the one reported. The probe address is not checked, since
    // startMonitor does without it.
    for (const std::string_view name : {addressSetting, apiKeySetting, gameIdSetting(board)})
        if (runtime::setting(name).empty())
            return std::string(name) + " is not set";
    // The API key is sent to this address, and plain http would carry it unencrypted. The test is
    // case-sensitive.
    if (!runtime::setting(addressSetting).starts_with("https://"))
        return std::string(addressSetting) + " does not begin with https://";
    return {};
}

std::string createScoreUrl() {
    const std::string address = runtime::setting(addressSetting);
    return address + (address.ends_with('/') ? "" : "/") + "api/createScore";
}

} // namespace

ScoreSender::~ScoreSender() {
    // While post_ is set, the waiting message may still be up with nobody left to take it down.
    // onPosted cancels post_, so a later failure message is left standing.
    if (post_)
        WK_WaitWarning::hide();
    if (highScoreBar_)
        highScoreBar_->destroy();
}

void ScoreSender::sendScore(const std::string& user, int score) {
    if (const std::string fault = settingsFault(board_); !fault.empty()) {
        std::cerr << "The score was not sent: " << fault << " in the settings file.\n";
        fail(failedText);
        return;
    }
    submitButton_.visible = false;
    WK_WaitWarning::show("Submitting Score", false);
    startMonitor();

    const net::FormFields fields{{"api_key", runtime::setting(apiKeySetting)},
                                 {"game_id", runtime::setting(gameIdSetting(board_))},
                                 {"response", "XML"},
                                 {"score", std::to_string(score)},
                                 {"username", user}};
    // After a failed probe the player can submit again while the first post is still out; the new
    // handle then takes the place of the old one.
    post_ = net::postForm(
        createScoreUrl(), fields, [this](bool succeeded) { onPosted(succeeded); },
        runtime::setting("leaderboard.caFile"));
}

void ScoreSender::showLeaderboard() {
    madeOnce(highScoreBar_).show();
}

void ScoreSender::startMonitor() {
    const std::string address = runtime::setting("leaderboard.probeAddress");
    if (address.empty())
        return;
    // A failed probe does not stop the post, which may still succeed afterwards.
    monitor_ = net::probe(address, [this](bool reachable) {
        if (!reachable)
            fail("No Internet Connection");
    });
}

void ScoreSender::onPosted(bool succeeded) {
    post_.cancel();
    if (!succeeded) {
        fail(failedText);
        return;
    }
    sent_ = true;
    // Hidden again because the monitor may have brought it back while the post was out.
    submitButton_.visible = false;
    showLeaderboard();
}

// Once the score has arrived, a late report from the monitor still shows its message but leaves
// the button hidden.
void ScoreSender::fail(std::string_view reason) const {
    WK_WaitWarning::show(reason);
    submitButton_.visible = !sent_;
}

} // namespace game
