// The table's session half: the scene of the session for the layout of
// table/table_layout, the evaluation labels of table/evaluation_labels, and the redraws and view
// toggles that also sound, keep the settings, set the commands and tell the window.
#pragma once

#include "model/types.h"
#include "table/table_layout.h"

namespace quorv {

struct Session;

// The session's table, geometry, game and options as the layout reads them.
TableScene SceneOf(Session& s);

void RedrawTable(Session& s);
// The rows of model/evaluation.h and the four evaluation labels.
void EvaluateHands(Session& s, bool withFit);
// Shows the labels of the seats whose hands the user sees, hides the others.
void UpdateEvaluationLabels(Session& s);
// Form_Resize: the table laid out again for the window's new size.
void FormResize(Session& s, const WindowMetrics& m);
// A click on a seat button switches that side's vulnerability.
void Command1_Click(Session& s, Seat index);

void LargeSmall(Session& s, const WindowMetrics& m);
void TopDown(Session& s);
void ShowCards(Session& s);

// Sets the table colour (0xBBGGRR as the settings keep it); false when unchanged.
bool SetTableColor(Session& s, int desktopColor);

}  // namespace quorv
