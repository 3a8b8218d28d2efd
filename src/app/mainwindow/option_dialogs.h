// The commands that open the option dialogs: bidding and play options, the
// human's seat, the card backs, the dealer and the contract.
#pragma once

namespace quorv {

class frmQuorvant;

void WireOptionDialogs(frmQuorvant& w);

}  // namespace quorv
