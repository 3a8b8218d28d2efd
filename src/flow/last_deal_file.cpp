/*
 * Writes, numbers from and reloads the last deal, preferring the session's held deal in memory
 * over the file. A write stores the held deal only when the deck is full, and marks it saved only
 * if the file write succeeded. Numbering and loading read the file only when no deal is held.
 */
#include "flow/last_deal_file.h"

#include <system_error>

#include "flow/session.h"
#include "model/file_probe.h"
#include "model/file_read.h"
#include "model/last_deal.h"
#include "model/version.h"
#include "model/words.h"

namespace quorv {

Status WriteLastDeal(Session& s) {
    const auto file = s.paths.lastDealFile();
    Status st = WriteLastDealFile(s.game, s.language(), file, s.paths.replaceLastDeal);
    // Only a whole deal is held; the file is then left as it was too.
    if (IsFullDeck(s.game.deck)) {
        s.heldDeal.deal = LastDealOf(s.game, s.language());
        s.heldDeal.saved = st.ok();
    }
    // The failure is reworded to name the file and the refusal, but it keeps the original error
    // number.
    if (!st.ok())
        return Status::Fail(DealNotSavedText(s.language(), file.string(), RefusalOf(st)),
                            st.errorNumber);
    return st;
}

void TakeDealCounters(Session& s) {
    // With a held deal, its header supplies the counters and the file is not read.
    if (s.heldDeal.deal) {
        TakeDealCounters(s.game, s.heldDeal.deal->header);
        return;
    }
    const auto file = s.paths.lastDealFile();
    TakeDealCounters(s.game, file);
    std::error_code ec;
    // Only a file that exists but has an unreadable header raises the message; a missing file
    // stays silent, and the error code keeps exists from throwing.
    if (std::filesystem::exists(file, ec) && !ReadLastDealHeader(file))
        s.view->message(file.string() + ModelWordsFor(s.language()).numbersRestart, ProductTitle());
}

Status LoadLastDeal(Session& s) {
    const auto file = s.paths.lastDealFile();
    LastDealDecoding decoded;
    if (s.heldDeal.deal) {
        decoded.deal = s.heldDeal.deal;
    } else if (!FileExists(file)) {
        const std::string msg = "File not found: " + file.string();
        s.ui().message(msg, "");
        return Status::Fail(msg);
    } else {
        decoded = ReadLastDealFile(file);
    }
    // Any file that did not decode with the first base, unreadable ones too,
    // leaves a new deal possible.
    if (decoded.fallbackTried || !decoded.deal) {
        EnableDealCommand(s.commands);
        EnableConditionedCommands(s.commands);
    }
    if (!decoded.deal) {
        const std::string& msg = ModelWordsFor(s.language()).lastDealFileError;
        s.ui().message(msg, ProductTitle());
        return Status::Fail(msg);
    }
    // The game changes only here, once a deal has decoded.
    ApplyLastDeal(s.game, *decoded.deal);
    return Status::Ok();
}

}  // namespace quorv
