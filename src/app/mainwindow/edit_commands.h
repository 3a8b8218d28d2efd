// The Edit and Modify commands, the hand editor window and the drops of card
// pictures on the hand areas of the table.
#pragma once

namespace quorv {

class frmQuorvant;
class frmEdit;

// Attaches the commands and creates the hidden hand editor, shown while the
// session's editor is open.
frmEdit* WireEditCommands(frmQuorvant& w);

}  // namespace quorv
