#include "flow/last_deal_file.h"

#include "flow/session.h"
#include "model/file_probe.h"
#include "model/last_deal.h"
#include "model/version.h"

namespace quorv {

Status WriteLastDeal(Session& s) {
    const auto file = s.paths.lastDealFile();
    Status st = WriteLastDealFile(s.game, s.language(), file);
    if (!st.ok()) return Status::Fail(ModelWordsFor(s.language()).cannotWriteFile + file.string());
    return st;
}

Status LoadLastDeal(Session& s) {
    const auto file = s.paths.lastDealFile();
    if (!FileExists(file)) {
        s.ui().message("File not found", "");
        return Status::Fail("File not found");
    }
    const LastDealDecoding decoded = ReadLastDealFile(file);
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
    ApplyLastDeal(s.game, *decoded.deal);
    return Status::Ok();
}

}  // namespace quorv
