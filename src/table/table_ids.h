// The table's ids and units, for code that names a panel or a button of the
// table without reading the model (table/table_model.h).
#pragma once

#include <cstdint>

namespace quorv {

constexpr int kTwipsPerPixel = 15;  // at 96 dpi
constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int px) { return px * kTwipsPerPixel; }

// Colours in the model are 0xRRGGBB; the settings file keeps the 0xBBGGRR form.
constexpr uint32_t SwapRedBlue(uint32_t c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

enum PlayButton { BtnHint, BtnStep, BtnTakeback, BtnProb, BtnShowPlay, kPlayButtons };

// The panels of the status bar, left to right. The labels show captions of the
// language in force; the game writes the others.
enum StatusPanel {
    PanelAnnouncement,  // the deal, the contract, a mode prompt or a message
    PanelVulnerabilityLabel,
    PanelVulnerability,
    PanelTricksNSLabel,
    PanelTricksNS,
    PanelTricksEWLabel,
    PanelTricksEW,
    PanelScoreLabel,
    PanelScore,   // the running score
    PanelViewer,  // "Viewer" or "Play"
    kStatusPanels
};

}  // namespace quorv
