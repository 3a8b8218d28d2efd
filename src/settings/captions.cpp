/*
 * Holds the main window's caption table as one constant vector of rows, each naming a control, the
 * kind of control it sets, its panel, button or seat index, a toolbar key where there is one, and
 * its text in three languages. CaptionRows hands the table out as a read-only span in table order,
 * CaptionControls lists just the control names in that same order, and Caption looks up one
 * control's text by name. Every string these return or view lives in the table or in a
 * function-local empty string, both of static storage, so callers may keep them.
 */
#include "settings/captions.h"

#include "model/words.h"

namespace quorv {

namespace {
// clang-format off
const std::vector<CaptionRow> kRows{
    {"StatusBar1(2)", CaptionTarget::StatusLabel, 2, "", {"In zona:", "Vulnér:", "Vulner:"}},
    {"StatusBar1(4)", CaptionTarget::StatusLabel, 4, "", {"Prese N/S:", "levées N/S:", "N/S tricks:"}},
    {"StatusBar1(6)", CaptionTarget::StatusLabel, 6, "", {"Prese E/O:", "levées E/O:", "E/W tricks:"}},
    {"StatusBar1(8)", CaptionTarget::StatusLabel, 8, "", {"Punti:", "Score:", "Score:"}},
    {"Command1(3)", CaptionTarget::SeatButton, 3, "", {"O", "O", "W"}},
    {"mnuFile", CaptionTarget::Menu, 0, "", {"&File", "&Fichier", "&File"}},
    {"mnuLoadPBN", CaptionTarget::Menu, 0, "", {"&Apri PBN", "&Ouvrir PBN", "&Open PBN"}},
    {"mnuSavePBN", CaptionTarget::Menu, 0, "", {"&Salva PBN", "&Enregistrer PBN", "&Save PBN"}},
    {"mnuExit", CaptionTarget::Menu, 0, "", {"&Esci", "&Quitter", "&Exit"}},
    {"mnuDeal", CaptionTarget::Menu, 0, "", {"&Carte", "&Donne", "&Deal"}},
    {"mnuDealRandom", CaptionTarget::Menu, 0, "", {"&Mano randomica", "Donne &aléatoire", "&Deal random hand"}},
    {"mnuReDeal", CaptionTarget::Menu, 0, "", {"&Ripeti", "&Début", "&ReDeal"}},
    {"mnuPrint", CaptionTarget::Menu, 0, "", {"&Stampa la mano", "&Imprimer la donne", "&Print deal"}},
    {"mnuConditioned", CaptionTarget::Menu, 0, "", {"Mano &condizionata...", "Im&poser la donne...", "Deal conditioned &hand..."}},
    {"mnuChangeConstraints", CaptionTarget::Menu, 0, "", {"&Imposta le condizioni...", "C&hanger des critères...", "&Change dealer constraints..."}},
    {"mnuEdit", CaptionTarget::Menu, 0, "", {"&Edit...", "Donne &manuelle...", "&Edit hand..."}},
    {"mnuModify", CaptionTarget::Menu, 0, "", {"M&odifica la mano", "M&odifications", "&Modify deal"}},
    {"mnuSetDealer", CaptionTarget::Menu, 0, "", {"Im&posta il mazziere...", "&Choisir le donneur...", "&Set dealer..."}},
    {"mnuBid", CaptionTarget::Menu, 0, "", {"&Licita", "&Enchèrir", "&Bid"}},
    {"mnuStartBid", CaptionTarget::Menu, 0, "", {"&Inizia la licita", "Commencer les &enchères", "&Start bid"}},
    {"mnuSetContract", CaptionTarget::Menu, 0, "", {"Imposta il &contratto...", "&Imposer le contrat...", "Set &contract..."}},
    {"mnuBidOptions", CaptionTarget::Menu, 0, "", {"&Opzioni di licita...", "&Options des enchères...", "Bid &options..."}},
    {"mnuRecBid", CaptionTarget::Menu, 0, "", {"&Suggerisci la licita", "&Conseiller les enchères", "&Recommend bid"}},
    {"mnuPlay", CaptionTarget::Menu, 0, "", {"&Gioco", "&Jeu", "&Play"}},
    {"mnuStartPlay", CaptionTarget::Menu, 0, "", {"&Inizia il gioco", "Commencer le &jeu", "&Start play"}},
    {"mnuClaim", CaptionTarget::Menu, 0, "", {"Gioco &automatico", "&Tabler", "&Fast autoplay (claim)"}},
    {"mnuPlayOptions", CaptionTarget::Menu, 0, "", {"&Opzioni di gioco...", "&Options de jeu...", "Play &options..."}},
    {"mnuRecPlay", CaptionTarget::Menu, 0, "", {"&Suggerisci la carta", "&Conseiller le jeu", "&Recommend play"}},
    {"mnuOptions", CaptionTarget::Menu, 0, "", {"&Opzioni", "&Options", "&Options"}},
    {"mnuComments", CaptionTarget::Menu, 0, "", {"Mostra i &commenti", "Montrer les &commentaires", "Show &comments"}},
    {"mnuMessages", CaptionTarget::Menu, 0, "", {"Mostra i &messaggi", "Montrer les &messages", "Show &messages"}},
    {"mnuTakeback", CaptionTarget::Menu, 0, "", {"Consenti di &tornare indietro", "Permettre de revenir en &arrière", "Allow &takeback"}},
    {"mnuStep", CaptionTarget::Menu, 0, "", {"&Avanti passo passo", "&Pas à pas", "&Step by step"}},
    {"mnuHuman", CaptionTarget::Menu, 0, "", {"&Giocatore umano...", "&Humain...", "&Human player..."}},
    {"mnuSetLanguage", CaptionTarget::Menu, 0, "", {"&Imposta la lingua...", "&Langue...", "Set &language..."}},
    {"mnuView", CaptionTarget::Menu, 0, "", {"&Visualizza", "&Vision", "&View"}},
    {"mnuShow", CaptionTarget::Menu, 0, "", {"&Mostra le carte", "Vi&sion de tout le jeux", "&Show cards"}},
    {"mnuHide", CaptionTarget::Menu, 0, "", {"&Nascondi le carte", "&Couvrir les cartes", "&Hide cards"}},
    {"mnuDecks", CaptionTarget::Menu, 0, "", {"&Scegli il mazzo...", "&Jeu de cartes...", "Card &decks..."}},
    {"mnuDesktop", CaptionTarget::Menu, 0, "", {"&Colore del tavolo da gioco...", "Couleur du &table...", "Desktop &color..."}},
    {"mnuLargeCards", CaptionTarget::Menu, 0, "", {"Carte &grandi", "Cartes &grandes", "&Large cards"}},
    {"mnuSmallCards", CaptionTarget::Menu, 0, "", {"Carte &piccole", "Cartes &petites", "S&mall cards"}},
    {"mnuTopDown", CaptionTarget::Menu, 0, "", {"Carte in &verticale", "Cartes &horizontales", "Cards &top down"}},
    {"mnuLeftRight", CaptionTarget::Menu, 0, "", {"Carte in &orizzontale", "Cartes &verticales", "Cards &left right"}},
    {"mnuDelay", CaptionTarget::Menu, 0, "", {"&Imposta i ritardi...", "&Délai de jeu...", "Set &delay..."}},
    {"mnuWindows", CaptionTarget::Menu, 0, "", {"F&inestre", "&Afficher", "&Windows"}},
    {"mnuShowAuction", CaptionTarget::Menu, 0, "", {"Mostra riepilogo &licita", "Afficher les &enchères", "Show &auction"}},
    {"mnuShowEstimate", CaptionTarget::Menu, 0, "", {"Mostra &stime", "Afficher les &renseignements", "Show &estimates"}},
    {"mnuPlaySummary", CaptionTarget::Menu, 0, "", {"Mostra riepilogo &gioco", "Afficher les &cartes", "Show &play summary"}},
    {"mnuScoreSummary", CaptionTarget::Menu, 0, "", {"Mostra &punteggi", "Afficher la &feuille de marque", "Show &score summary"}},
    {"mnuPlayedCards", CaptionTarget::Menu, 0, "", {"Mostra &carte giocate", "Afficher les c&artes déjà jouées", "Show &Played cards"}},
    {"mnuDefaultPositions", CaptionTarget::Menu, 0, "", {"Posizioni di &default", "&Default positions", "&Default positions"}},
    {"mnuAudio", CaptionTarget::Menu, 0, "", {"&Audio", "&Son", "&Audio"}},
    {"mnuSpeaking", CaptionTarget::Menu, 0, "", {"&Voce ed effetti", "&Voix et effets", "&Speaking and effects"}},
    {"mnuMusic", CaptionTarget::Menu, 0, "", {"&Musica MIDI", "&Musique MIDI", "&MIDI music"}},
    {"mnuPBNViewer", CaptionTarget::Menu, 0, "", {"&PBN Viewer", "&PBN Viewer", "PB&N Viewer"}},
    {"mnuViewerON", CaptionTarget::Menu, 0, "", {"&Imposta Viewer ON", "&PBN Viewer ON", "&SET PBN Viewer ON"}},
    {"mnuGamedata", CaptionTarget::Menu, 0, "", {"&Mostra i dati della partita", "&Montrer le fichier PBN", "Show &game data"}},
    {"mnuPBNcomments", CaptionTarget::Menu, 0, "", {"&Non caricare i commenti", "&Omettre les PBN commentaires", "Skip game &comments"}},
    {"mnuHelp", CaptionTarget::Menu, 0, "", {"&?", "A&ide", "&Help"}},
    {"mnuHelpFile", CaptionTarget::Menu, 0, "", {"&File di help...", "&Aide...", "Help file..."}},
    {"mnuAbout", CaptionTarget::Menu, 0, "", {"&About...", "A &propos...", "About..."}},
    {"Toolbar1(LoadPBN)", CaptionTarget::ToolTip, 1, "LoadPBN", {"Apri PBN", "Ouvrir PBN", "Open PBN"}},
    {"Toolbar1(SavePBN)", CaptionTarget::ToolTip, 2, "SavePBN", {"Salva PBN", "Enregistrer PBN", "Save PBN"}},
    {"Toolbar1(Print)", CaptionTarget::ToolTip, 3, "Print", {"Stampa la mano", "Imprimer la donne", "Print deal"}},
    {"Toolbar1(Deal)", CaptionTarget::ToolTip, 5, "Deal", {"Mano randomica", "Donne aléatoire", "Deal random hand"}},
    {"Toolbar1(ReDeal)", CaptionTarget::ToolTip, 6, "ReDeal", {"Ripeti", "Début", "ReDeal"}},
    {"Toolbar1(Bid)", CaptionTarget::ToolTip, 7, "Bid", {"Licita", "Enchèrir", "Bid"}},
    {"Toolbar1(Play)", CaptionTarget::ToolTip, 8, "Play", {"Gioca", "Jeu", "Play"}},
    {"Toolbar1(Claim)", CaptionTarget::ToolTip, 9, "Claim", {"Gioco automatico", "Tabler", "Claim"}},
    {"Toolbar1(Conditioned)", CaptionTarget::ToolTip, 11, "Conditioned", {"Mano condizionata", "Imposer la donne", "Deal conditioned hand"}},
    {"Toolbar1(Edit)", CaptionTarget::ToolTip, 12, "Edit", {"Edit", "Donne manuelle", "Edit"}},
    {"Toolbar1(Modify)", CaptionTarget::ToolTip, 13, "Modify", {"Modifica la mano", "Modifications", "Modify"}},
    {"Toolbar1(Show)", CaptionTarget::ToolTip, 15, "Show", {"Mostra/nascondi le carte", "Vision des cartes", "Show/Hide cards"}},
    {"Toolbar1(TopDown)", CaptionTarget::ToolTip, 16, "TopDown", {"Carte in verticale", "Cartes hor/ver", "Cards top down"}},
    {"Toolbar1(LargeSmall)", CaptionTarget::ToolTip, 17, "LargeSmall", {"Carte grandi/piccole", "Cartes grandes/petites", "Large/Small cards"}},
    {"Toolbar1(SetDealer)", CaptionTarget::ToolTip, 19, "SetDealer", {"Imposta il mazziere", "Choisir le donneur", "Set dealer"}},
    {"Toolbar1(Human)", CaptionTarget::ToolTip, 20, "Human", {"Giocatore umano", "Humain", "Human player"}},
    {"Toolbar1(SetContract)", CaptionTarget::ToolTip, 21, "SetContract", {"Imposta il contratto", "Imposer le contrat", "Set contract"}},
    {"Toolbar1(BidOptions)", CaptionTarget::ToolTip, 22, "BidOptions", {"Opzioni di licita", "Options des enchères", "Bid options"}},
    {"Toolbar1(PlayOptions)", CaptionTarget::ToolTip, 23, "PlayOptions", {"Opzioni di gioco", "Options de jeu", "Play options"}},
    {"Toolbar1(Decks)", CaptionTarget::ToolTip, 24, "Decks", {"Scegli il mazzo", "Jeu de cartes", "Card decks"}},
    {"Toolbar1(Desktop)", CaptionTarget::ToolTip, 25, "Desktop", {"Colore del tavolo", "Couleur du table", "Desktop color"}},
    {"Toolbar1(Speaking)", CaptionTarget::ToolTip, 26, "Speaking", {"Voce ed effetti", "Voix et effets", "Speaking and effects"}},
    {"Toolbar1(Music)", CaptionTarget::ToolTip, 27, "Music", {"Musica MIDI", "Musique MIDI", "MIDI music"}},
    {"Toolbar1(Viewer)", CaptionTarget::ToolTip, 28, "Viewer", {"PBN Viewer", "PBN Viewer", "PBN Viewer"}},
    {"Toolbar1(Help)", CaptionTarget::ToolTip, 29, "Help", {"Help", "Aide", "Help"}},
    {"Toolbar1(Exit)", CaptionTarget::ToolTip, 30, "Exit", {"Esci", "Quitter", "Exit"}},
    {"cmdShowplay", CaptionTarget::SideButton, 0, "", {"&C. giocate", "Cartes jo&uees", "Show pla&y"}},
    {"cmdProb", CaptionTarget::SideButton, 0, "", {"&Resti", "%", "&Suit division"}},
    {"Label1(0)", CaptionTarget::SeatLabel, 0, "", {"NORD", "NORD", "NORTH"}},
    {"Label1(1)", CaptionTarget::SeatLabel, 1, "", {"EST", "EST", "EAST"}},
    {"Label1(2)", CaptionTarget::SeatLabel, 2, "", {"SUD", "SUD", "SOUTH"}},
    {"Label1(3)", CaptionTarget::SeatLabel, 3, "", {"OVEST", "OUEST", "WEST"}},
};
// clang-format on
}  // namespace

// Returns a view of kRows itself, not a copy, in the table's order. kRows is a namespace-scope
// vector built during dynamic initialization, so the view is for code that runs after static
// initialization, not for another file's static initializers.
std::span<const CaptionRow> CaptionRows() { return kRows; }

// Copies only the names, as views into each row's control string, so they stay valid as long as
// kRows does; entry i of the result names the same control as CaptionRows()[i].
std::vector<std::string_view> CaptionControls() {
    std::vector<std::string_view> names;
    // Reserving the full row count first means the vector allocates once.
    names.reserve(kRows.size());
    for (const auto& r : kRows) names.push_back(r.control);
    return names;
}

// Scans the rows from the top and returns the first row whose control matches exactly, case
// included: "mnufile" matches nothing and gets the empty string. The result refers into the table,
// so nothing is built per call and the caller need not copy it.
const std::string& Caption(std::string_view control, Language lang) {
    // A function-local static, so the reference handed out for an unknown name outlives the call,
    // where a local would dangle.
    static const std::string kNone;
    for (const auto& r : kRows)
        if (r.control == control) return r.text[LanguageColumn(lang)];
    return kNone;
}

}  // namespace quorv
