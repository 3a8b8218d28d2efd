#include "flow/constrained_deal.h"

#include "flow/session.h"
#include "model/constrained_search.h"
#include "model/version.h"
#include "table/window_bar.h"

namespace quorv {

namespace {

// The busy pointer for the whole search, off again on every way out.
struct Busy {
    Session& s;
    explicit Busy(Session& session) : s(session) {
        SetBusy(s.table, true);
        s.ui().tableChanged();
    }
    ~Busy() {
        SetBusy(s.table, false);
        s.ui().tableChanged();
    }
};

}  // namespace

bool RunConstrainedSearch(Session& s) {
    Game& g = s.game;
    const SearchTexts& texts = SearchTextsFor(s.language());
    SearchResult r;
    {
        Busy busy(s);
        // No events are dispatched during the search: only the caption follows it.
        r = SearchConstrainedDeal(
            g.constraints, g.dealer, g.bestLineIsNS, s.rng,
            TableDraws{s.randomTable, g.randomIndex}, [&](int loop, float) {
                SetCaption(s.table,
                           ProductTitle() + " - " + texts.captionPrefix + std::to_string(loop));
                s.ui().tableChanged();
            });
        if (r.limitReached) {
            std::string text = "\n";
            for (const char* line : texts.limitLines) text += std::string("\n") + line;
            s.ui().message(text, ProductTitle());
        }
    }
    for (int j = 0; j < 52; ++j) g.deck[j] = r.deck[j];
    return true;
}

}  // namespace quorv
