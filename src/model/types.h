// Encodings shared by every part of the program.
#pragma once

#include <cstdint>

namespace quorv {

// Seats: 0 North, 1 East, 2 South, 3 West.
using Seat = int;
constexpr Seat North = 0, East = 1, South = 2, West = 3;
constexpr Seat NoSeat = -1;
constexpr Seat NextSeat(Seat s) { return (s + 1) % 4; }
constexpr Seat PartnerOf(Seat s) { return (s + 2) % 4; }
constexpr Seat RhoOf(Seat s) { return (s + 3) % 4; }
constexpr bool IsNorthSouth(Seat s) { return s == North || s == South; }

// Suits: 0 spades, 1 hearts, 2 diamonds, 3 clubs.
using SuitIndex = int;
constexpr SuitIndex Spades = 0, Hearts = 1, Diamonds = 2, Clubs = 3;
constexpr bool IsMajorSuit(SuitIndex t) { return t == Spades || t == Hearts; }
constexpr bool IsMinorSuit(SuitIndex t) { return t == Diamonds || t == Clubs; }
constexpr SuitIndex NoSuit = -1;
// The suit of a letter S, H, D or C in either case; NoSuit for any other.
constexpr SuitIndex SuitOfLetter(char c) {
    switch (c) {
        case 'S':
        case 's':
            return Spades;
        case 'H':
        case 'h':
            return Hearts;
        case 'D':
        case 'd':
            return Diamonds;
        case 'C':
        case 'c':
            return Clubs;
        default:
            return NoSuit;
    }
}

// Strain codes: 0 notrump, 1..4 suit index + 1, 5 a call that is not a bid.
using StrainCode = int;
constexpr StrainCode StrainNotrump = 0;
constexpr StrainCode StrainNotBid = 5;
constexpr StrainCode StrainOfSuit(SuitIndex s) { return s + 1; }
constexpr SuitIndex SuitOfStrain(StrainCode c) { return c - 1; }

// Level codes: 7 - level for a bid (6 is the one level, 0 the seven level);
// with strain 5: 0 pass, 1 double, 2 redouble, 5 a pass after an own pass.
using LevelCode = int;
constexpr LevelCode LevelCodeOf(int level) { return 7 - level; }
constexpr int LevelOfCode(LevelCode c) { return 7 - c; }
constexpr LevelCode CodePass = 0, CodeDouble = 1, CodeRedouble = 2, CodeRepeatedPass = 5;

// Ranks: 0 ace .. 12 two; a lower index wins.
using RankIndex = int;
constexpr RankIndex Ace = 0, King = 1, Queen = 2, Jack = 3, Ten = 4, Two = 12;
constexpr int FaceValue(RankIndex r) { return 14 - r; }
constexpr int HonourPoints(RankIndex r) { return r <= Jack ? 4 - r : 0; }

// Card code: rank * 4 + suit (0..51), used in the deck and the last-deal file.
using CardCode = int;
constexpr CardCode CardCodeOf(RankIndex r, SuitIndex s) { return r * 4 + s; }
constexpr RankIndex RankOfCode(CardCode c) { return c / 4; }
constexpr SuitIndex SuitOfCode(CardCode c) { return c % 4; }

// A card by suit and rank; a suit outside 0..3 is no card.
struct Card {
    SuitIndex suit = NoSuit;
    RankIndex rank = -1;

    static constexpr Card None() { return {}; }
    constexpr bool isNone() const { return suit < 0 || suit > 3; }
    friend constexpr bool operator==(Card, Card) = default;
};

// Card image index: suit * 13 + rank for the faces (0..51); 52..103 are backs.
using CardImageIndex = int;
constexpr CardImageIndex ImageOf(SuitIndex s, RankIndex r) { return s * 13 + r; }
constexpr int kCardPictures = 104;
constexpr int kFirstBack = 52;

// Languages: -1 Italian, 0 French, 1 English.
enum class Language : int { Italian = -1, French = 0, English = 1 };

// A call: (strain code, level code); (-1, -1) none yet.
struct Call {
    StrainCode strain = -1;
    LevelCode level = -1;

    static constexpr Call None() { return {-1, -1}; }
    static constexpr Call Bid(int level, StrainCode strain) { return {strain, LevelCodeOf(level)}; }
    static constexpr Call Pass() { return {StrainNotBid, CodePass}; }
    static constexpr Call RepeatedPass() { return {StrainNotBid, CodeRepeatedPass}; }
    static constexpr Call Double() { return {StrainNotBid, CodeDouble}; }
    static constexpr Call Redouble() { return {StrainNotBid, CodeRedouble}; }
    // Answers of the bidding box that are not calls.
    static constexpr Call HintRequest() { return {-3, -3}; }
    static constexpr Call TakebackRequest() { return {-1, -1}; }

    constexpr bool isNone() const { return strain < 0; }
    constexpr bool isBid() const { return strain >= 0 && strain <= 4 && level >= 0 && level <= 6; }
    constexpr bool isPass() const {
        return strain == StrainNotBid && (level == CodePass || level == CodeRepeatedPass);
    }
    constexpr bool isDouble() const { return strain == StrainNotBid && level == CodeDouble; }
    constexpr bool isRedouble() const { return strain == StrainNotBid && level == CodeRedouble; }
    constexpr int bidLevel() const { return LevelOfCode(level); }
    // True when this bid outranks `other` (a smaller level code, then a smaller strain code).
    constexpr bool higherThan(Call other) const {
        if (other.isNone()) return true;
        return level < other.level || (level == other.level && strain < other.strain);
    }
    friend constexpr bool operator==(Call, Call) = default;
};

}  // namespace quorv
