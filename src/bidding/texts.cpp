/*
 * Holds one explanation per Explain value, each with Italian, French and English text and an
 * optional help key, and hands them out by that value. A row's position in the table is the
 * integer value of the enumerator it answers, so rows must follow the enum's order exactly, group
 * markers included. ExplanationOf is the lookup. GiveExplanation uses it, passes the three texts
 * on to SetComment, and then changes the game's help key only when the row carries one.
 */
#include "bidding/texts.h"

#include <array>

#include "model/engine_context.h"
#include "model/helpers.h"

namespace quorv {

namespace {

// The size comes from Explain::kCount, so one row more than there are enumerators will not
// compile, while missing rows at the end are value-initialised with null in all four fields. Rows
// are matched by position only: Explain::Michaels is the tenth enumerator, value 9, so it reads
// the tenth row, the first of the competitive group. Inserting or removing a row without the same
// change in the enum shifts every later explanation by one. Empty strings are not null and are
// passed on as they are.
constexpr std::array<Explanation, static_cast<int>(Explain::kCount)> kExplanations{{
    {"contro informativo", "contre d'appel", "takeout double", "takeout double"},
    {"2 fiori forte", "2 Trèfles fort", "strong 2 clubs", "strong 2 clubs"},
    {"2 fiori CRODO", "2 Trèfles CRODO", "CRODO 2 clubs", "CRODO"},
    {"2 quadri Flannery", "2 Carreaux Flannery", "Flannery 2 diamonds", "FLANNERY"},
    {"fiori romano", "Trèfles romain", "roman clubs", "ROMANCLUBS"},
    {"tricolore forte", "tricolore fort", "strong 3-suited", "roman 2 diamonds"},
    {"3 senza Gambling", "3 SA Gambling", "Gambling 3NT", "GAMBLING3NT"},
    {"barrage", "barrage", "pre-empt", "PREEMPT"},
    {"sottoapertura", "2 Faible", "weak 2-bid", "Weak 2-bids"},
    // Competitive bidding.
    {"Michael's cue-bid", "", "", "MICHAEL"},
    {"2 senza Inusuale", "2 SA Inhabituel", "Unusual 2 NT", "UNUSUAL2NT"},
    {"Salto debole", "Intervention à saut faible", "Weak jump overcall", "JUMPOVERCALL"},
    {"Salto intermedio", "Saut intermediaire", "Intermediate jump overcall", "JUMPOVERCALL"},
    {"Salto forte", "Intervention à saut fort", "Strong jump overcall", "JUMPOVERCALL"},
    {"ASTRO", "", "", "ASTRO"},
    {"Landy", "", "", "LANDY"},
    {"Cappelletti", "", "", "CAPPS"},
    {"convenzionale", "", "alert", nullptr},
    {"contro punitivo", "contre punitif", "penalty double", nullptr},
    {"contro Sputnik", "contre Spoutnik", "negative double", "negative double"},
    {"sopradichiarazione", "cuebid", "cuebid", nullptr},
    {"minori invertiti", "", "Inverted minors", "INVERTED"},
    {"Lebensohl", "", "", "LEBENSOHL"},
    {"cue-bid = Stayman", "", "", nullptr},
    // Constructive bidding.
    {"minori invertiti", "", "Inverted minors", nullptr},
    {"minori invertiti", "", "inverted minors", nullptr},
    {"1 senza forzante", "1 SA forcing", "forcing 1 NT", nullptr},
    {"2 senza Jacoby", "2 SA Jacoby", "Jacoby 2 NT", nullptr},
    {"Splinter", "", "Splinter bid", nullptr},
    {"2 su 1 forzante manche", "2/1 forcing manche", "2 over 1 game forcing", nullptr},
    {"rever", "", "", "REVER"},
    // Reading the human's and GIB's calls.
    {"cue-bid di primo giro", "cue-bid", "first round cue-bid", "CUEBIDS"},
    {"cue-bid di secondo giro", "cue-bid", "second round cue-bid", "CUEBIDS"},
    {"apertura forte", "ouverture fort", " strong 2-bid", "strong 2 clubs"},
    {"barrage", "barrage", "pre-empt bid", "PREEMPT"},
    {"Roman Key Card Blackwood", "Blackwood 5 clés", "", "RKC"},
    {"Blackwood", "", "", "BLACKWOOD"},
    {"Gerber", "", "", "GERBER"},
    {"2 senza Jacoby", "2 SA Jacoby", "Jacoby 2 NT", "JACOBY2NT"},
    {"Splinter", "", "Splinter bid", "SPLINTERS"},
    {"Stayman", "", "", "STAYMAN"},
    {"Stayman", "", "", nullptr},
    {"Stayman sui minori", "", "Minor-Suit Stayman", "MSS"},
    {"Transfer sui minori", "", "Minor-Suit Transfer", "MST"},
    {"Jacoby", "", "", "JACOBY"},
    {"Texas", "", "", "TEXAS"},
    {"ricerca slam", "recherche du chelem", "slam invitation", nullptr},
    {"positivo", "positif", "positive", nullptr},
    {"negativo", "négatif", "negative", nullptr},
    {"risposta alla Stayman", "Réponse au Stayman", "answer to Stayman", nullptr},
    {"Michaels cuebid", "", "", "MICHAEL"},
    {"sopradichiarazione", "cuebid", "cuebid", nullptr},
    {"2 senza Inusuale", "2 SA Inhabituel", "Unusual 2NT", "UNUSUAL2NT"},
    {"ASTRO", "", "", "ASTRO"},
    {"convenzionale", "", "alert", nullptr},
    {"Lebensohl", "", "", "LEBENSOHL"},
    // Slam bidding.
    {"Blackwood - richiesta Re", "Blackwood", "Blackwood - asking for Kings", "BLACKWOOD"},
    {"Blackwood - richiesta Assi", "Blackwood", "Blackwood - asking for Aces", "BLACKWOOD"},
    {"Gerber - richiesta Re", "Gerber", "Gerber - asking for Kings", "GERBER"},
    {"Gerber - richiesta Assi", "Gerber", "Gerber - asking for Aces", "GERBER"},
    {"a passare", "", "sign off", nullptr},
    {"Blackwood - richiesta Re", "Blackwood", "Blackwood - asking for K", "BLACKWOOD"},
    {"Gerber - richiesta Re", "Gerber", "Gerber - asking for K", "GERBER"},
    {"Grand Slam Force", "Joséphine", "", "GSF"},
    {"relay", "relais", "", nullptr},
    {"relay", "realais", "", nullptr},
    {"DOPI", "", "", "DOPI"},
    //
    // Slam-level bids, penalty doubles and the strong rebid.
    //
    // Notrump openings.
    {"Transfer sui minori", "", "Minor-Suit Transfer", nullptr},
    {"Jacoby", "", "", nullptr},
    {"4 senza Quantitativo", "", "Quantative 4NT", nullptr},
    {"4 senza Quantitativo", "", "Quantative 4NT", "QUANTITATIVE4NT"},
    {"Texas", "", "", nullptr},
    {"Texas", "", "", "TEXAS"},
    {"Stayman sui minori", "", "Minor-Suit Stayman", nullptr},
    {"Stayman", "", "", nullptr},
    {"Stayman ridotta", "", "Stayman", "STAYMAN"},
    {"risposta al transfer", "réponse au transfert", "answer to transfer", nullptr},
    {"licita di rilancio", "relais", "relay", nullptr},
    {"risposta alla Stayman", "réponse au Stayman", "answer to Stayman", nullptr},
    {"Stayman ridotta", "", "Stayman", nullptr},
    //
    // Strong and artificial openings.
    {"no assi e pochi punti", "", "no Aces, few points", nullptr},
    {"no assi ma ho punti", "", "no Aces, some points", nullptr},
    {"2 assi dello stesso colore", "", "2 Aces of the same color", nullptr},
    {"2 assi dello stesso rango", "", "2 Aces of the same rank", nullptr},
    {"2 assi diverso colore e rango", "", "2 Aces of different color and rank", nullptr},
    {"4 assi", "", "4 Aces", nullptr},
    //
    // Weak and preemptive openings.
    {"positivo", "positif", "positive", nullptr},
    {"ricerca slam", "recherche de chelem", "slam invitation", nullptr},
    {"colore mancante", "couleur manquant", "shortness", nullptr},
    {"convenzionale", "", "alert", nullptr},
    {"Stayman ridotta", "", "Stayman", nullptr},
    //
}};

}  // namespace

// No range check is made, so id must lie between 0 and kCount minus one, because its integer value
// is the array index. The returned reference points into the static table and stays valid for the
// whole run.
const Explanation& ExplanationOf(Explain id) { return kExplanations[static_cast<int>(id)]; }

// Takes the row for id through ExplanationOf, so the same range rule on id applies here.
void GiveExplanation(EngineContext& s, Explain id) {
    const Explanation& e = ExplanationOf(id);
    SetComment(s, e.italian, e.french, e.english);
    // A null helpKey leaves s.game.helpKey as it was. After PenaltyDouble, whose row has none, the
    // game still holds the key of the last explanation that gave one. A non-null key overwrites
    // it, and the pointer stored refers to a string literal that lives for the whole run.
    if (e.helpKey) s.game.helpKey = e.helpKey;
}

}  // namespace quorv
