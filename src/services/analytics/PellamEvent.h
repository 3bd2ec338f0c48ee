/*
 * Holds the event and parameter spellings in one place, with a record that pairs an event name
 * with loosely typed values. FacebookEventHelper takes its level and video names and their keys
 * from here and passes them on as plain strings, without building the record.
 */
#pragma once

#include <any>
#include <map>
#include <string>

namespace velmora {

/// One event of the publisher's event vocabulary, with the vocabulary's names. A plain record.
struct PellamEvent {
    // The texts are what a receiver sees, and they don't follow from the identifiers: LevelStart
    // is "level_started" but RewardedVideoStart is "rv_start". Changing a text changes the event
    // that is sent, while renaming an identifier does not.
    struct Name {
        // Inline makes each name a single string shared by all sources that include the header.
        static inline const std::string PlaySession = "play_session", GameStarted = "game_started",
                                        LevelAttempt = "level_attempt", LevelStart = "level_started",
                                        LevelRestart = "level_restarted", LevelSkip = "level_skipped",
                                        LevelFail = "level_failed", LevelComplete = "level_complete",
                                        AllLevelsComplete = "completed_all_levels", RoundStarted = "round_started",
                                        RoundComplete = "round_complete", TutorialAttempt = "tutorial_attempt",
                                        TutorialComplete = "tutorial_complete", HighScore = "high_score",
                                        ItemUpgrade = "item_upgrade", CharacterUpgrade = "character_upgrade",
                                        UpgradePurchase = "upgrade_purchase", BuildingUpgrade = "building_upgrade",
                                        HintUsage = "hint_usage", SpentCredits = "spent_credits", Purchase = "purchase",
                                        ContentUnlocked = "content_unlocked", RewardedVideoStart = "rv_start",
                                        RewardedVideoEnd = "rv_end", RewardedVideoClick = "rv_click",
                                        RewardedVideoRewardReceived = "rv_reward_received",
                                        InterstitialStart = "interstitial_start", InterstitialEnd = "interstitial_end",
                                        InterstitialClick = "interstitial_click";
    };
    // These are keys for an event's parameters. Score and Rank are separate keys, so swapping one
    // for the other moves the value to another parameter.
    struct Param {
        static inline const std::string SessionCount = "session_count", Level = "level", Rank = "rank",
                                        UpgradeLevel = "upgrade_level", Tutorial = "tutorial", Item = "item",
                                        Upgrade = "upgrade", Character = "character", Building = "building",
                                        Score = "score", Success = "success",
                                        VirtualCurrencyName = "virtual_currency_name", NumAttempts = "num_attempts",
                                        TestGroup = "test_group", ProductIdentifier = "product_identifier",
                                        Currency = "currency", Price = "price", Quantity = "quantity",
                                        OrderId = "order_id", Content = "content", ContentId = "content_id",
                                        Result = "result", Placement = "placement", Cost = "cost", Step = "step";
    };

    // Explicit, so that a bare string is not silently taken for an event; the parameters start
    // empty.
    explicit PellamEvent(std::string eventName) : EventName(std::move(eventName)) {}
    PellamEvent(std::string eventName, std::map<std::string, std::any> eventParams)
        : EventName(std::move(eventName)), EventParams(std::move(eventParams)) {}

    std::string EventName;
    // A reader must ask for the exact type that was stored. A quoted literal put in directly is
    // held as a const char pointer, so std::any_cast to std::string throws; wrap it in std::string
    // first. Each key holds one value.
    std::map<std::string, std::any> EventParams;
};

} // namespace velmora
