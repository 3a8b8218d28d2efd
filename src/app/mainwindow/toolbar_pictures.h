// The pictures of the toolbar, drawn by the program itself.
#pragma once

#include <QIcon>

namespace quorv {

// Picture number 1..32 of the toolbar's picture list.
QIcon ToolbarPicture(int number);

}  // namespace quorv
