// The play's commands and the human's card on the table: Start play, the
// table's mouse and keys, the buttons of the human's turn, and the table
// redraws the play loop asks for.
#pragma once

namespace quorv {

class frmQuorvant;

void WirePlayCommands(frmQuorvant& w);

// The virtual-key code of a Qt key as the keyboard walk knows it.
int VirtualKeyOf(int qtKey);

}  // namespace quorv
