#include "settings/words.h"

namespace quorv {

namespace {
const Words kEnglish{
    {"notrump", "spades", "hearts", "diamonds", "clubs", "pass", "double", "redouble"},
    {"North", "East", "South", "West"},
    "not vulnrbl",
    "vulnerable"};
const Words kFrench{
    {"sans-atout", "pique", "coeur", "carreau", "trèfle", "passe", "contre", "surcontre"},
    {"Nord", "Est", "Sud", "Ouest"},
    "non vulnèrbl",
    "vulnèrables"};
const Words kItalian{
    {"senza", "picche", "cuori", "quadri", "fiori", "passo", "contro", "surcontro"},
    {"Nord", "Est", "Sud", "Ovest"},
    " in prima   ",
    " in zona    "};
}  // namespace

const Words& WordsFor(Language lang) {
    switch (lang) {
        case Language::Italian: return kItalian;
        case Language::French: return kFrench;
        default: return kEnglish;
    }
}

}  // namespace quorv
