// The texts of the table and its messages through a deal, on plain values:
// the dealer's announcement, the contract's summary and caption, the
// recommended call and card, the revoke message, the Show play captions, the
// questions of the main window's commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/types.h"

namespace quorv {

struct Game;

// The announcement panel before the auction: the dealer and the first to call.
std::string DealerPanelText(const Game& g, Language lang);
// The question for a deal number (Deal, with the number asked for).
std::string DealNumberPrompt(Language lang);
std::string DealNumberTitle(Language lang);
// Its answer: the number to store (one below the deal to make), or nothing
// when the answer is empty or out of range.
std::optional<int> ParseDealNumberAnswer(const std::string& answer, int maxNumber);

// The contract announced: the declarer's and the leader's names, the summary
// message and its title, and the caption and announcement panel after it
// (with the product's name when the summary was shown, the bare contract
// otherwise).
struct ContractTexts {
    std::string declarer;
    std::string leader;
    std::string summary;
    std::string summaryTitle;
    std::string caption;
    std::string panel;
};
ContractTexts ContractTextsOf(const Game& g, Language lang, bool summaryShown);

// The message of Play with no contract to play.
std::string NoContractText(Language lang);
// The question when the human's call differs from the engine's recommendation.
std::string RecommendedBidQuestion(Language lang, Call recommended);
// The question when the human's card differs from the engine's.
std::string RecommendedCardQuestion(Language lang, int suit, int rank);
// The message when the human does not follow the suit led.
std::string MustFollowText(Language lang, SuitIndex suitLed);
// The Show play button's caption, with the played cards hidden or shown.
std::string ShowPlayClosedCaption(Language lang);
std::string ShowPlayOpenCaption(Language lang);

// The main window's questions and captions: Exit, the viewer's menu item (the
// command that undoes the viewer's state), Delay.
std::string ExitQuestion(Language lang);
std::string ViewerCaption(bool viewerOn, Language lang);
std::string DelayTitle(Language lang);
std::string DelayPrompt(Language lang);
// The Delay prompt's answer: the first four characters read as a number,
// rounded half to even and held to 0..10; an empty answer keeps `current`.
int ParseDelayAnswer(const std::string& answer, int current);
// The message when folders of the program's pictures, sounds, tunes or help are
// missing or empty.
std::string MissingResourcesText(Language lang, const std::vector<std::string>& folders);

}  // namespace quorv
