// Reading a PBN file: the line store (files/pbn_lines.h), the tag line
// (files/pbn_tags.h) and the game list (files/game_list.h).
#pragma once

#include "files/game_list.h"
#include "files/pbn_lines.h"
#include "files/pbn_tags.h"
