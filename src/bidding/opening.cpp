// The opening bid of currentSeat while nobody has opened.
#include <algorithm>

#include "bidding/engine.h"
#include "bidding/judgement.h"
#include "bidding/routines.h"
#include "bidding/texts.h"
#include "model/engine_context.h"

namespace quorv {

namespace {

// Groups the engine context, the game, the seat and that seat's inference record (g.shown[seat]),
// so each helper writes the call and what it shows about the hand to the same places; OpeningBid
// builds one for each call.
struct Opener {
    EngineContext& s;
    Game& g;
    Seat seat;
    SeatInference& me;

    // Writes the call, then stores the opening type on the shared bidding state; PlaceWithFit
    // later reads g.bid.openingType to spot CRODO and strong-two openings.
    void open(int level, StrainCode strain, int type, const char* rule) {
        WriteCall(g, Call::Bid(level, strain), rule);
        g.bid.openingType = type;
    }
    void openSuit(int level, SuitIndex suit, int type, const char* rule) {
        open(level, StrainOfSuit(suit), type, rule);
    }
    // The suit becomes the opener's suit and the seat's first bid suit.
    void anchor(SuitIndex suit, int minLength) {
        g.bid.openerSuit = suit;
        me.firstBidSuit = suit;
        me.shownMinLength[suit] = minLength;
    }
    // Reads the length from the game for this seat, not from the slot-sorted table that OpeningBid
    // uses.
    int length(SuitIndex suit) const { return g.length(seat, suit); }
};

bool IsMajor(SuitIndex s) { return s == Spades || s == Hearts; }
bool IsMinor(SuitIndex s) { return s == Diamonds || s == Clubs; }

// One of a minor for a balanced hand.
void OpenBalancedMinor(Opener& o) {
    // Under Roman club every balanced hand reaching here opens 1C and sets only openerSuit, so no
    // first bid suit or club length is recorded.
    const ConventionFlags& c = o.g.bid.active;
    if (c.romanClub) {
        o.openSuit(1, Clubs, opening::OneSuit, "OpeningBid: Roman club, balanced");
        o.g.bid.openerSuit = Clubs;
        GiveExplanation(o.s, Explain::RomanClub);
        return;
    }
    const int diamonds = o.length(Diamonds), clubs = o.length(Clubs);
    // With five-card majors, 1D needs four or more diamonds or exactly two clubs; otherwise 1C
    // shows three or more clubs and caps diamonds at three. With 4=4=3=2 (spades, hearts,
    // diamonds, clubs) the two clubs send the hand to 1D.
    if (c.fiveCardMajors) {
        if (diamonds >= 4 || clubs == 2) {
            o.openSuit(1, Diamonds, opening::OneSuit, "OpeningBid: balanced 1D");
            o.anchor(Diamonds, 4);
        } else {
            o.openSuit(1, Clubs, opening::OneSuit, "OpeningBid: balanced 1C");
            o.anchor(Clubs, 3);
            o.me.shownMaxLength[Diamonds] = 3;
        }
        return;
    }
    // Without five-card majors, 1D needs diamonds other than two, fewer than four clubs and
    // unequal minors, and it caps clubs at three. A 4=3=3=3 hand has equal minors, so it opens 1C.
    if (diamonds != 2 && clubs < 4 && diamonds != clubs) {
        o.openSuit(1, Diamonds, opening::OneSuit, "OpeningBid: balanced 1D");
        o.anchor(Diamonds, 3);
        o.me.shownMaxLength[Clubs] = 3;
    } else {
        o.openSuit(1, Clubs, opening::OneSuit, "OpeningBid: balanced 1C");
        o.anchor(Clubs, 3);
    }
}

}  // namespace

// Works through steps in a fixed order and returns after the first step that makes a call, so an
// earlier step wins whenever two could apply. If nothing fits, the seat passes.
void OpeningBid(EngineContext& s) {
    Game& g = s.game;
    const Seat seat = g.currentSeat;
    Opener o{s, g, seat, g.shown[seat]};
    SeatInference& me = o.me;
    const ConventionFlags& c = g.bid.active;
    const BiddingThresholds& t = g.bid.thresholds;
    const HandEvaluation& e = g.eval[seat];
    // The slot tables are indexed together: len[0] is the length of order[0], the longest suit,
    // and len[1] belongs to order[1], the second suit.
    const auto& len = g.lengthBySlot[seat];
    const auto& order = g.suitOrder[seat];
    const SuitIndex longest = order[0], second = order[1];
    const bool notVulnerable = g.seatNotVulnerable[seat];
    const ShapeClass shape = e.shapeClass;

    // Three calls with no opening means the seat is fourth in hand. There both the opening and
    // weak-two minimums drop by 2, so a minOpen of 12 becomes 10.
    const bool fourthHand = g.callCount == 3;
    const int minOpen = t.minOpenPoints - (fourthHand ? 2 : 0);
    const int minWeakTwo = t.weakTwoMinPoints - (fourthHand ? 2 : 0);
    // Distribution points count only when there are at least 4 of them or bidding is aggressive.
    // For example, 11 hand points with 3 distribution points stays 11, while with 4 it becomes 15.
    const float strength = e.distributionPoints >= 4 || c.aggressiveBidding
                               ? e.handPoints + static_cast<float>(e.distributionPoints)
                               : e.handPoints;
    // Step 6 takes balanced and three-suited hands only from this strength up, whichever of the
    // suit-NT range and the 1NT range starts lower.
    const int lowestBalanced = std::min(t.suitNTRangeMin, t.oneNTMin);

    // A preempt needs sub-opening strength, a long suit rated strong by RateLongSuit(g, 2), and at
    // most 7 losers when not vulnerable or 6 when vulnerable.
    const bool preemptCandidate =
        strength < minOpen && RateLongSuit(g, 2) == kStrong && e.losers <= (notVulnerable ? 7 : 6);
    // A weak two needs strength from minWeakTwo up to just below minOpen and a six-card or longer
    // suit that is not clubs. When vulnerable the suit must also be rated strong. A second suit
    // that is a four-card major rules it out.
    const bool weakTwoCandidate = minWeakTwo <= strength && strength < minOpen &&
                                  longest != Clubs &&
                                  (notVulnerable || RateLongSuit(g, 1) == kStrong) && len[0] >= 6 &&
                                  !(IsMajor(second) && len[1] >= 4);
    // Scans every suit except the longest by its card at index 0; gamblingCandidate requires this
    // flag to stay false.
    bool sideSuitHonour = false;
    for (SuitIndex x = 0; x < 4; ++x)
        if (x != longest && g.hands[seat][x][0] <= King) sideSuitHonour = true;
    // The gambling 3NT hand has strength above 9 but below the opening minimum, a minor of seven
    // or more cards, and a nonzero length in slot 3, which is the shortest suit.
    const bool gamblingCandidate = 9 < strength && strength < minOpen && IsMinor(longest) &&
                                   len[0] >= 7 && len[3] > 0 && !sideSuitHonour;
    // When any of these three conventions is on, 2C is the strong opening, both for unbalanced
    // hands in step 2 and for the top balanced ranges in step 6.
    const bool strongTwoClubsSystem =
        c.twoDiamondsFlannery || c.twoDiamondsRoman || c.twoClubsStrong;

    // 1. No loser at all.
    if (e.losers == 0) {
        // A balanced hand with no losers bids 7NT; any other shape bids seven of its longest suit.
        if (shape == ShapeClass::Balanced)
            o.open(7, StrainNotrump, opening::SevenLevel, "OpeningBid: seven notrump");
        else
            o.openSuit(7, longest, opening::SevenLevel, "OpeningBid: seven of a suit");
        return;
    }

    // 2. Strong two-level openings.
    if (e.losers <= 4 && len[0] >= 5) {
        // Shows 21 or more points and five or more cards in the longest suit, and makes that suit
        // the opener's suit.
        auto naturalTwo = [&] {
            o.openSuit(2, longest, opening::StrongTwo, "OpeningBid: natural strong two");
            me.shownMinPoints = 21;
            o.anchor(longest, 5);
        };
        if (c.twoBidsNatural) {
            naturalTwo();
        } else if (strongTwoClubsSystem) {
            // The strong 2C says nothing about suits, so anchor is not called and no first bid
            // suit or length is recorded.
            o.openSuit(2, Clubs, opening::StrongTwoClubs, "OpeningBid: strong 2C");
            me.shownMinPoints = 21;
            GiveExplanation(s, Explain::StrongTwoClubs);
        } else if (e.losers <= 3) {
            o.openSuit(2, Clubs, opening::Crodo, "OpeningBid: CRODO 2C");
            me.shownMinPoints = 23;
            GiveExplanation(s, Explain::CrodoTwoClubs);
        } else if (longest != Clubs) {
            naturalTwo();
        } else {
            o.openSuit(1, Clubs, opening::OneSuit, "OpeningBid: strong clubs at the one level");
            me.shownMinPoints = minOpen;
            o.anchor(Clubs, 4);
        }
        return;
    }

    // 3. Two-suited hands.
    if (shape == ShapeClass::TwoSuited && strength >= minOpen) {
        // Flannery needs hearts longest and exactly four spades, and strength no higher than
        // extraValuesPoints. It records the 4-5 in the majors and a point range from minOpen to
        // extraValuesPoints.
        if (c.twoDiamondsFlannery && longest == Hearts && second == Spades && len[1] == 4 &&
            strength <= t.extraValuesPoints) {
            o.openSuit(2, Diamonds, opening::Flannery, "OpeningBid: Flannery 2D");
            GiveExplanation(s, Explain::FlanneryTwoDiamonds);
            me.shownMinLength[Spades] = 4;
            me.shownMinLength[Hearts] = 5;
            me.shownMinPoints = minOpen;
            me.shownMaxPoints = t.extraValuesPoints;
            return;
        }
        me.shownMinPoints = minOpen;
        if (c.longestSuitFirst) {
            o.openSuit(1, longest, opening::OneSuit, "OpeningBid: two-suiter, longest first");
            // The shown length is five for a major under five-card majors and four otherwise.
            o.anchor(longest, IsMajor(longest) && c.fiveCardMajors ? 5 : 4);
        } else {
            // In canape, the longest suit is opened only when its index is below the second suit's
            // and total points stay within the limit; otherwise the second suit is opened. The
            // limit is maxRebidPoints when the second suit is clubs under Roman club. For example,
            // 13 hand points plus 3 distribution points gives 16, so the longest suit is opened if
            // the limit is 16 or more.
            const int limit =
                second == Clubs && c.romanClub ? t.maxRebidPoints : t.extraValuesPoints;
            const SuitIndex suit =
                longest < second && e.handPoints + static_cast<float>(e.distributionPoints) <= limit
                    ? longest
                    : second;
            o.openSuit(1, suit, opening::OneSuit, "OpeningBid: two-suiter, canape");
            o.anchor(suit, 4);
        }
        return;
    }

    // 4. One-suited hands.
    if (shape == ShapeClass::OneSuited && strength >= minOpen) {
        o.openSuit(1, longest, opening::OneSuit, "OpeningBid: one-suiter");
        g.bid.openerSuit = longest;
        me.shownMinPoints = minOpen;
        // Under Roman club a one-suited clubs hand records no length and no first bid suit. The
        // five-card major check below still runs for majors.
        if (longest == Clubs && c.romanClub) {
            GiveExplanation(s, Explain::RomanClub);
        } else {
            me.shownMinLength[longest] = 4;
            me.firstBidSuit = longest;
        }
        if (IsMajor(longest) && c.fiveCardMajors) me.shownMinLength[longest] = 5;
        return;
    }

    // 5. Roman 2D three-suiter.
    if (shape == ShapeClass::ThreeSuited && strength > t.extraValuesPoints && c.twoDiamondsRoman) {
        // This needs strength strictly above extraValuesPoints, so the shown minimum is one more
        // than that threshold.
        o.openSuit(2, Diamonds, opening::RomanThreeSuiter, "OpeningBid: Roman 2D");
        me.shownMinPoints = t.extraValuesPoints + 1;
        GiveExplanation(s, Explain::RomanTwoDiamonds);
        return;
    }

    // 6. Balanced and three-suited hands.
    if ((shape == ShapeClass::Balanced || shape == ShapeClass::ThreeSuited) &&
        strength >= lowestBalanced) {
        // Both balanced and three-suited hands are recorded as holding two to four cards in every
        // suit before the split below.
        me.shownMinLength = {2, 2, 2, 2};
        me.shownMaxLength = {4, 4, 4, 4};
        if (shape == ShapeClass::ThreeSuited) {
            me.shownMinPoints = minOpen;
            if (c.romanClub) {
                o.openSuit(1, Clubs, opening::OneSuit, "OpeningBid: Roman club, three-suiter");
                g.bid.openerSuit = Clubs;
                GiveExplanation(s, Explain::RomanClub);
            } else if (c.fiveCardMajors && o.length(Diamonds) >= 4 && o.length(Clubs) >= 4) {
                o.openSuit(1, Diamonds, opening::OneSuit, "OpeningBid: three-suiter 1D");
                o.anchor(Diamonds, 4);
            } else {
                o.openSuit(1, order[2], opening::OneSuit, "OpeningBid: three-suiter, third suit");
                o.anchor(order[2], 4);
            }
            return;
        }
        // Where the suit range and the 1NT range meet at whole numbers, a
        // strength between them (14.5 with 1NT 15-17) belongs to the suit range.
        const bool rangesMeet = t.oneNTMin == t.suitNTRangeMax + 1;
        // Example: with a suit range of 12-14 and a 1NT range of 15-17, the ranges meet. A
        // strength of 14.5 is then tested as below 15 and falls in the suit range.
        const bool inSuitRange =
            t.suitNTRangeMin <= strength &&
            (rangesMeet ? strength < t.oneNTMin : strength <= t.suitNTRangeMax);
        // This is tested before the suit range and the 1NT range. A strength above the 1NT
        // maximum, up to strongBalancedMax, opens a minor and shows only the opening minimum.
        if (t.oneNTMax < strength && strength <= t.strongBalancedMax) {
            me.shownMinPoints = minOpen;
            OpenBalancedMinor(o);
        } else if (inSuitRange) {
            me.shownMinPoints = t.suitNTRangeMin;
            if (c.romanClub || c.fiveCardMajors) {
                OpenBalancedMinor(o);
            } else {
                // The loop takes the four-card or longer suit in the highest-numbered slot. Four
                // lengths summing to 13 always include one of four or more, so some slot is bid.
                for (int slot = 3; slot >= 0; --slot) {
                    if (len[slot] < 4) continue;
                    o.openSuit(1, order[slot], opening::OneSuit,
                               "OpeningBid: balanced, four-card suit");
                    o.anchor(order[slot], 4);
                    break;
                }
            }
        } else if (t.oneNTMin <= strength && strength <= t.oneNTMax) {
            o.open(1, StrainNotrump, opening::OneNT, "OpeningBid: 1NT");
            me.shownMinPoints = t.oneNTMin;
            me.shownMaxPoints = t.oneNTMax;
        } else if (strongTwoClubsSystem) {
            // In a strong-2C system, 2NT covers from strongBalancedMax+1 up to twoNTMax. The next
            // two points go through strong 2C, and anything above that bids 3NT. With twoNTMax 21,
            // a strength of 22.5 opens 2C and 24 opens 3NT.
            if (strength <= t.twoNTMax) {
                o.open(2, StrainNotrump, opening::TwoNT, "OpeningBid: 2NT");
                me.shownMinPoints = t.strongBalancedMax + 1;
                me.shownMaxPoints = t.twoNTMax;
            } else if (strength <= t.twoNTMax + 2) {
                o.openSuit(2, Clubs, opening::StrongTwoClubs, "OpeningBid: strong 2C, balanced");
                me.shownMinPoints = 21;
                GiveExplanation(s, Explain::StrongTwoClubs);
            } else {
                o.open(3, StrainNotrump, opening::ThreeNT, "OpeningBid: 3NT");
                me.shownMinPoints = t.twoNTMax + 3;
            }
        } else if (strength <= t.twoNTMax + 2 || c.gambling3NT) {
            o.open(2, StrainNotrump, opening::TwoNT, "OpeningBid: 2NT");
            me.shownMinPoints = t.strongBalancedMax + 1;
            me.shownMaxPoints = t.twoNTMax + 2;
        } else {
            o.open(3, StrainNotrump, opening::ThreeNT, "OpeningBid: 3NT");
            me.shownMinPoints = t.twoNTMax + 3;
        }
        return;
    }

    // 7. Gambling 3NT.
    if (gamblingCandidate && c.gambling3NT) {
        o.open(3, StrainNotrump, opening::Preempt, "OpeningBid: Gambling 3NT");
        // The gambling 3NT shows a fixed 10-12, whatever the thresholds are.
        me.shownMinPoints = 10;
        me.shownMaxPoints = 12;
        GiveExplanation(s, Explain::GamblingThreeNT);
        return;
    }

    // 8. Preempt.
    if (preemptCandidate && c.preempts) {
        // The four level needs one loser fewer than the preempt limit. For example, not vulnerable
        // with 7 losers bids at the three level, and with 6 losers at the four level.
        const bool fourLevel = e.losers <= (notVulnerable ? 6 : 5);
        o.openSuit(fourLevel ? 4 : 3, longest, opening::Preempt, "OpeningBid: preempt");
        o.anchor(longest, 7);
        me.shownMinPoints = minOpen;
        GiveExplanation(s, Explain::Preempt);
        return;
    }

    // 9, 10. Weak two.
    if (weakTwoCandidate && ((c.twoDiamondsRoman && IsMajor(longest)) || c.twoClubsStrong)) {
        o.openSuit(2, longest, opening::WeakTwo, "OpeningBid: weak two");
        o.anchor(longest, 5);
        me.shownMinPoints = minWeakTwo;
        GiveExplanation(s, Explain::WeakTwo);
        return;
    }

    // 11. Pass.
    MakePass(s);
    // The pass caps the shown maximum one point below the opening minimum used for this seat.
    me.shownMaxPoints = minOpen - 1;
}

}  // namespace quorv
