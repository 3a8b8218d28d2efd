/*
 * Builds and runs the bidding-options dialog: nine group frames, each with one row per convention
 * switch and three columns, one per convention set, with set 2 on the left and set 0 on the right
 * carrying the captions. Layout gives every group its twip position and its blocks of rows, build
 * turns that into widgets, showSet copies one set of the settings into them, and cmdOK_Click
 * writes all three sets back before calling the save callback. Texts come in Italian, French or
 * English through InLanguage. The longestSuitFirst switch is stored inverted relative to its box.
 */
#include "app/dialogs/bid_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "app/dialogs/dialog_frame.h"
#include "flow/session.h"
#include "model/words.h"

namespace quorv {

namespace {

// Caption of the set-0 member of each switch: English, French, Italian.
struct SwitchCaption {
    const char* en;
    const char* fr;
    const char* it;
};

// Indexed by switch number k, so the entries must stay in the order of the conv switches; only the
// set-0 column shows them.
constexpr std::array<SwitchCaption, conv::kCount> kSwitchCaptions{{
    {"Overcalls", "Interventions", "Interferenze"},
    {"Canapè", "Canapè", "Canapè"},
    {"5 card major", "Maj. cinquième", "Quinta maggiore"},
    {"Pre-Emptive", "Barrage", "Barrage"},
    {"Texas", "Texas", "Texas"},
    {"Jacoby", "Jacoby", "Jacoby"},
    {"Cue-bid", "Cue-bid", "Cue-bid"},
    {"Aggressive bid", "Aggressif", "Licita aggressiva"},
    {"natural", "Naturel", "naturale"},
    {"CRODO 2C", "2T CRODO", "2F CRODO"},
    {"roman 2D", "2K Romain", "2Q romano"},
    {"strong 2C", "2T Fort", "2F forte"},
    {"Flannery 2D", "2K Flannery", "2Q Flannery"},
    {"Gerber", "Gerber", "Gerber"},
    {"Jacoby 2NT", "2SA Jacoby", "2SA Jacoby"},
    {"Michael cue-bids", "Michael cue-bids", "Michael cue-bids"},
    {"Gambling 3NT", "3SA Gambling", "3SA Gambling"},
    {"Forcing 2 over 1", "2/1 Forcing", "2 su 1 forzante"},
    {"Forcing 1 NT", "1SA Forcing", "1SA forzante"},
    {"DOPI", "DOPI", "DOPI"},
    {"12-14", "12-14", "12-14"},
    {"13-15", "13-15", "13-15"},
    {"15-17", "15-17", "15-17"},
    {"16-18", "16-18", "16-18"},
    {"Basic", "Basic", "Base"},
    {"Lebensohl", "Lebensohl", "Lebensohl"},
    {"Splinters", "Splinters", "Splinters"},
    {"Forcing", "Forcing", "Forzante"},
    {"Variable 1NT", "1SA Variable", "1SA Variabile"},
    {"GS Force", "Joséphine", "GS Force"},
    {"Unusual 2NT", "2SA Inhabituel", "2SA Inusuale"},
    {"Quantitative 4NT", "4SA Quantitative", "4SA Quantitativo"},
    {"MinorSuitStaym.", "MinorSuitStaym.", "MinorSuitStaym."},
    {"MinorSuitTransf.", "MinorSuitTransf.", "MinorSuitTransf."},
    {"Natural", "Naturelle", "Naturale"},
    {"ASTRO", "ASTRO", "ASTRO"},
    {"Landy", "Landy", "Landy"},
    {"Cappelletti", "Cappelletti", "Cappelletti"},
    {"Blackwood", "Blackwood", "Blackwood"},
    {"RomanKeyCard", "Blackw. 5 clés", "RomanKeyCard"},
    {"20-21 / 24+", "20-21 / 24+", "20-21 / 24+"},
    {"21-22 / 25+", "21-22 / 25+", "21-22 / 25+"},
    {"20-22 / 25+", "20-22 / 25+", "20-22 / 25+"},
    {"Inverted Minors", "Inverted Minors", "Minori invertiti"},
    {"Roman 1 clubs", "1 Trèfle Romain", "1 fiori romano"},
    {"Weak", "Faible", "Debole"},
    {"Intermediate", "Intermédiaire", "Media"},
    {"Strong", "Fort", "Forte"},
}};

constexpr SwitchCaption kExtended{"Extended", "Etendu", "Estesa"};

// InLanguage takes the Italian text first, then French, then English.
const char* Pick(const SwitchCaption& c, Language lang) {
    return InLanguage(lang, c.it, c.fr, c.en);
}

struct Texts {
    const char* window;
    const char* cancel;
    const char* help;
    // labels[2 - set] is used, so set 2 gets the first text and set 0, the widest column, gets the
    // third.
    std::array<const char*, 3> labels;  // over set 2, set 1, set 0
    std::array<const char*, kBidOptionsGroups> groups;
    const char* oneNt;
    const char* twoNt;
    // Empty in French and English, which leaves that inner frame without a caption.
    const char* twoLevelInner;  // the set-0 inner frame of the two-level bids
};

const Texts& TextsFor(Language lang) {
    static const Texts it{
        "Opzioni di licita",
        "Annulla",
        "Aiuto",
        {"Sis1", "Sis2", "Sistema3"},
        {"Impostazione generale", "Altre convenzioni", "Interferenza a salto", "Aperture a senza",
         "Stayman", "Transfers", "Livello 2", "Difese contro 1 senza", "Ricerca slam"},
        "1 senza",
        "2 senza / 3 senza",
        "Livello 2"};
    static const Texts fr{
        "Options des enchères",
        "Annuler",
        "Aide",
        {"Sys1", "Sys2", "System3"},
        {"Base", "Autres conventions", "Intervention à saut", "Ouvertures SA", "Stayman",
         "Transfers", "Niveau de 2", "Intervention après 1SA", "Enchères de chelem"},
        "1 SA",
        "2 SA / 3 SA",
        ""};
    static const Texts en{
        "Bidding Options",
        "Cancel",
        "Help",
        {"Sys1", "Sys2", "System3"},
        {"General approach", "Other conventions", "Jump Overcall", "NT openings", "Stayman",
         "Transfers", "2-Level bids", "1 NT overcalls", "Slam bidding"},
        "1 NT",
        "2 NT / 3 NT",
        ""};
    return InLanguage(lang, it, fr, en);
}

// True when k lies inside any of the inclusive ranges first..last of the exclusive groups; such
// switches become radio buttons.
bool Exclusive(int k) {
    for (const conv::ExclusiveGroup& g : conv::kExclusiveGroups)
        if (k >= g.first && k <= g.last) return true;
    return false;
}

// One row of a group: switch k, or the "Extended" button of Stayman.
constexpr int kExtendedRow = -1;

// Members shown straight in the group frame, or in one inner frame per set.
struct Block {
    // Switch numbers, or kExtendedRow, in top-to-bottom order.
    std::vector<int> rows;
    // When true, each set gets its own inner group box, which also keeps that block's radio
    // buttons of one set apart from the others.
    bool inner;
    int caption;  // 0 none, 1 "1 NT", 2 "2 NT / 3 NT", 3 the two-level inner caption
};

struct GroupLayout {
    // Twips, relative to the dialog; the groups form three columns at left 120, 3240 and 6360.
    int left, top, width, height;
    // Only the top group of each column has the set labels, so at most three label rows exist.
    bool labels;
    std::vector<Block> blocks;
};

using namespace conv;

// showSet and cmdOK_Click read controls_[k][set] for every switch k, so each switch must appear in
// exactly one row here.
const std::array<GroupLayout, kBidOptionsGroups>& Layout() {
    static const std::array<GroupLayout, kBidOptionsGroups> layout{{
        {120,
         0,
         3015,
         2895,
         true,
         {{{fiveCardMajors, longestSuitFirst, romanClub, forcingTwoOverOne, forcingOneNT,
            interference, preempts, aggressiveBidding},
           false,
           0}}},
        {120,
         3000,
         3015,
         2175,
         false,
         {{{jacoby2NT, gambling3NT, michaelsCuebids, unusual2NT, quantitative4NT, invertedMinors,
            splinters},
           false,
           0}}},
        {120,
         5280,
         3015,
         1575,
         false,
         {{{jumpOvercallWeak, jumpOvercallIntermediate, jumpOvercallStrong}, true, 0}}},
        {3240,
         0,
         3015,
         3615,
         true,
         {{{oneNT12to14, oneNT13to15, oneNT15to17, oneNT16to18, variableOneNT}, true, 1},
          {{twoNT20to21, twoNT21to22, twoNT20to22}, true, 2}}},
        {3240, 3720, 3015, 1455, false, {{{staymanBasic, kExtendedRow, staymanForcing}, true, 0}}},
        {3240,
         5280,
         3015,
         1575,
         false,
         {{{jacobyTransfers, minorSuitStayman, minorSuitTransfer, texasTransfers}, false, 0}}},
        {6360,
         0,
         3135,
         2175,
         true,
         {{{twoBidsNatural, twoClubsStrong, twoDiamondsRoman, twoClubsCrodo, twoDiamondsFlannery},
           true,
           3}}},
        {6360,
         2280,
         3135,
         1815,
         false,
         {{{oneNTDefenceNatural, oneNTDefenceAstro, oneNTDefenceLandy, oneNTDefenceCappelletti,
            lebensohl},
           true,
           0}}},
        {6360,
         4200,
         3135,
         2055,
         false,
         {{{gerber, cuebids, dopi, grandSlamForce}, false, 0},
          {{blackwood, romanKeyCard}, true, 0}}},
    }};
    return layout;
}

// Columns from the left: set 2, set 1, set 0 (which carries the captions).
constexpr int kColumnLeft[3] = {840, 480, 120};  // by set
// Twips: the height reserved for a frame's title, the top padding inside an inner frame, and the
// space left below the last row.
constexpr int kTitle = 240, kFramePad = 210, kBottomPad = 60;

}  // namespace

frmOptions2::frmOptions2(Session& s, std::function<void()> save, QWidget* parent)
    : QDialog(parent), s_(s), save_(std::move(save)) {
    setObjectName("frmOptions2");
    // 9540 by 6870 twips, large enough for the third column, which ends at 6360 + 3135 = 9495.
    SetUpFixedDialog(*this, 9540, 6870, true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);
    setAutoFillBackground(true);
    build();
    // Every set is loaded at once, so the dialog opens showing the current settings of all three
    // columns.
    for (int set = 0; set < 3; ++set) showSet(set);
}

void frmOptions2::build() {
    const Language lang = s_.language();
    const Texts& t = TextsFor(lang);
    setWindowTitle(Utf8(t.window));
    int labelRow = 0;
    for (int gi = 0; gi < kBidOptionsGroups; ++gi) {
        const GroupLayout& gl = Layout()[gi];
        auto* frame = new QGroupBox(Utf8(t.groups[gi]), this);
        frame->setObjectName(QString("group%1").arg(gi));
        frame->setGeometry(TwipsRect(gl.left, gl.top, gl.width, gl.height));
        groups_[gi] = frame;

        int y = kTitle;
        if (gl.labels) {
            for (int set = 2; set >= 0; --set) {
                // Label index from the label row and column: the third group's row 1, set 0 gives
                // 3 * 1 + 2 = 5.
                const int i = 3 * labelRow + (2 - set);
                auto* l = new QLabel(Utf8(t.labels[2 - set]), frame);
                l->setObjectName(QString("Label4_%1").arg(i));
                // The set-0 label starts at its column, 840, and reaches to 60 twips short of the
                // frame edge; the others sit 60 twips left of their column and are 390 wide.
                const int width = set == 0 ? gl.width - kColumnLeft[0] - 60 : 390;
                l->setGeometry(TwipsRect(kColumnLeft[set] - (set == 0 ? 0 : 60), y, width, 255));
                QFont f = l->font();
                f.setBold(false);
                l->setFont(f);
                labels_[i] = l;
            }
            ++labelRow;
            y += 270;
        }
        int rows = 0, innerBlocks = 0;
        for (const Block& b : gl.blocks) {
            rows += static_cast<int>(b.rows.size());
            if (b.inner) ++innerBlocks;
        }
        // Spreads the rows over the space left after the labels, the bottom pad and the inner
        // frames' overhead, capped at 300. Group 0: (2895 - 510 - 60) / 8 gives 290; the NT group:
        // (3615 - 510 - 60 - 2 * 270) / 8 gives 313, so 300. Every group in Layout has rows, so
        // rows is never zero.
        const int step =
            std::min(300, (gl.height - y - kBottomPad - innerBlocks * (kFramePad + 60)) / rows);
        // Buttons are at most 255 twips high, so a step below that makes them touch.
        const int rowHeight = std::min(255, step);

        for (const Block& b : gl.blocks) {
            const int n = static_cast<int>(b.rows.size());
            std::array<QWidget*, 3> parents{frame, frame, frame};
            int top = y;
            if (b.inner) {
                // Padding at the top, one step per row and 60 twips below.
                const int height = kFramePad + n * step + 60;
                for (int set = 0; set < 3; ++set) {
                    QString caption;
                    if (set == 0 && b.caption == 1) caption = Utf8(t.oneNt);
                    if (set == 0 && b.caption == 2) caption = Utf8(t.twoNt);
                    if (set == 0 && b.caption == 3) caption = Utf8(t.twoLevelInner);
                    auto* inner = new QGroupBox(caption, frame);
                    const int left = kColumnLeft[set] - 90;
                    const int width = set == 0 ? gl.width - left - 60 : 330;
                    inner->setGeometry(TwipsRect(left, y, width, height));
                    parents[set] = inner;
                }
                // Rows inside an inner frame are placed relative to that frame, not to the group.
                top = kFramePad;
                y += height + 60;
            } else {
                // Rows placed straight in the group start at the y they had before this increase,
                // which is kept in top.
                y += n * step;
            }
            for (int r = 0; r < n; ++r) {
                const int k = b.rows[r];
                for (int set = 0; set < 3; ++set) {
                    QWidget* parent = parents[set];
                    const int x = b.inner ? 90 : kColumnLeft[set];
                    // parent->width() is in pixels; times 15 it is back in twips, so the set-0
                    // button reaches to 60 twips short of its parent's right edge. This needs the
                    // parent's geometry to be set already, which happens above.
                    const int width = set == 0 ? parent->width() * 15 - x - 60 : 300;
                    QAbstractButton* c;
                    // Radio buttons sharing a parent are auto-exclusive in Qt, so Stayman's Basic
                    // and Extended and each exclusive group allow one choice per set.
                    if (k == kExtendedRow || k == staymanBasic || Exclusive(k))
                        c = new QRadioButton(parent);
                    else
                        c = new QCheckBox(parent);
                    if (set == 0)
                        c->setText(Utf8(k == kExtendedRow ? Pick(kExtended, lang)
                                                          : Pick(kSwitchCaptions[k], lang)));
                    c->setGeometry(TwipsRect(x, top + r * step, width, rowHeight));
                    if (k == kExtendedRow)
                        extended_[set] = static_cast<QRadioButton*>(c);
                    else
                        controls_[k][set] = c;
                }
            }
        }
    }

    // OK, then the translated Cancel and Help captions.
    buttons_ = AddDialogButtons(*this, "OK", Utf8(t.cancel), Utf8(t.help),
                                {6360, 6360, 975, 495, 1080, 0});
}

void frmOptions2::showSet(int set) {
    const ConventionSet& sys = s_.settings.systems[set];
    // Tick boxes first, then the option buttons in switch order: a later
    // selected button of a group clears the earlier one.
    for (int k = 0; k < kCount; ++k) {
        // Radio switches are left to the second loop.
        if (k == staymanBasic || Exclusive(k)) continue;
        // The box of longestSuitFirst is ticked when the stored value is false.
        const bool on = k == longestSuitFirst ? !sys[k] : sys[k];
        controls_[k][set]->setChecked(on);
    }
    for (int k = 0; k < kCount; ++k) {
        // Extended is not stored; it is chosen whenever the basic Stayman switch is off, and
        // checking it clears the basic button.
        if (k == staymanBasic) {
            if (sys[k]) controls_[k][set]->setChecked(true);
            if (!sys[k]) extended_[set]->setChecked(true);
        } else if (Exclusive(k) && sys[k]) {
            controls_[k][set]->setChecked(true);
        }
    }
}

void frmOptions2::cmdOK_Click() {
    // All three sets are written, whether or not they were changed.
    for (int set = 0; set < 3; ++set) {
        ConventionSet& sys = s_.settings.systems[set];
        for (int k = 0; k < kCount; ++k) {
            const bool on = controls_[k][set]->isChecked();
            // Inverted back, the same way showSet inverts it.
            sys[k] = k == longestSuitFirst ? !on : on;
        }
    }
    // The save callback is optional; without one the settings change only in memory.
    if (save_) save_();
    accept();
    // Runs after accept, so the help key is switched back to the main window once the dialog is
    // closing.
    s_.game.helpKey = "Main window";
}

void frmOptions2::cmdCancel_Click() { reject(); }

void frmOptions2::cmdHelp_Click() { ShowDialogHelp(s_, "BID OPTIONS"); }

}  // namespace quorv
