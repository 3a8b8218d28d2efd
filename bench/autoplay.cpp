// Headless driver: plays random deals 1..DEALS through the whole chain (deal,
// auction, play, scoring with its other tables, the PBN log) in DATADIR, with
// a view whose clock jumps and whose dialogs answer at once. Prints the speed,
// where the time went (the engines, the files, the rest of the flow) and a
// signature of every auction and play.
//
//   autoplay DEALS DATADIR [rubber|teams|pairs] [WE THEY]
//
// The scoring defaults to the settings' own (rubber); WE and THEY choose the
// bidding systems (0..2, 3 drawn each deal) of the two sides at this table.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/pbn_text.h"
#include "flow/bidding_box.h"
#include "flow/deal_flow.h"
#include "flow/pbn_log_writer.h"
#include "flow/session.h"
#include "flow/startup.h"

namespace {

using namespace quorv;

// Time spent inside the wrapped calls.
struct Stopwatch {
    double seconds = 0;
    template <typename F>
    auto operator()(F&& f) {
        const auto start = std::chrono::steady_clock::now();
        struct Add {
            Stopwatch& w;
            std::chrono::steady_clock::time_point start;
            ~Add() {
                w.seconds +=
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        } add{*this, start};
        return f();
    }
};

// FNV-1a over the calls and cards of each finished deal.
struct Signature {
    uint64_t h = 1469598103934665603ull;
    void add(int v) {
        h ^= static_cast<uint64_t>(static_cast<uint32_t>(v));
        h *= 1099511628211ull;
    }
};

class AutoView : public View {
  public:
    Session* session = nullptr;
    double clock = 0;
    long prompts = 0, messages = 0, questions = 0, modals = 0, releases = 0;

    void dispatchPending(double) override {
        clock += 1e6;
        RunState& run = session->run;
        if (run.waitingForUser) {
            ++releases;
            PressStep(*session);
            run.waitingForUser = false;
        }
    }
    double now() override {
        clock += 1e6;
        return clock;
    }
    long fileFailures = 0;
    void message(const std::string& text, const std::string&) override {
        ++messages;
        if (text.find("cannot write") != std::string::npos &&
            text.find("hand.hnd") != std::string::npos)
            ++fileFailures;
    }
    bool askYesNo(const std::string&, const std::string&) override {
        ++questions;
        return true;
    }
    std::optional<std::string> askText(const std::string&, const std::string&,
                                       const std::string&) override {
        ++prompts;
        return std::string("1");
    }
    void showModal(ModalWindow, const std::string&) override { ++modals; }
    void showScoreSheet(const ScoreBook&) override { ++modals; }
    bool hasWaveOut() override { return false; }
    void say(const std::string&, Language) override {}
    void effect(const std::string&) override {}
    void showHelp(const std::filesystem::path&) override {}
};

// Hashes each deal as it is logged, checks that its hands are the ones its
// auction was made with, then writes it to the real log.
class SigningLog : public GameLog {
  public:
    explicit SigningLog(Signature& sig) : sig_(sig) {}
    long deals = 0, otherDeal = 0;
    std::string bidWith;  // the hands of the auction under way
    Stopwatch writing;
    long written() const { return pbn_.written(); }
    long failed() const { return pbn_.failed(); }
    void appendDeal(Session& s) override {
        const Game& g = s.game;
        ++deals;
        if (PbnDealString(g) != bidWith) ++otherDeal;
        sig_.add(g.callCount);
        for (int i = 0; i < g.callCount && i < kMaxCalls; ++i) {
            sig_.add(g.auction[i].seat);
            sig_.add(g.auction[i].strain);
            sig_.add(g.auction[i].levelCode);
        }
        sig_.add(g.declarerSeat);
        for (const TrickRecord& t : g.trickRecords)
            for (Seat seat = 0; seat < 4; ++seat) {
                sig_.add(t.suitBySeat[seat]);
                sig_.add(t.rankBySeat[seat]);
            }
        sig_.add(g.tricksNS);
        writing([&] { pbn_.appendDeal(s); });
    }

  private:
    Signature& sig_;
    PbnLog pbn_{[] { return std::string("2000.01.01"); }};
};

}  // namespace

int main(int argc, char** argv) {
    const auto usage = [] {
        std::fprintf(stderr, "usage: autoplay DEALS DATADIR [rubber|teams|pairs] [WE THEY]\n");
        return 2;
    };
    if (argc != 3 && argc != 4 && argc != 6) return usage();
    const std::string mode = argc >= 4 ? argv[3] : "rubber";
    if (mode != "rubber" && mode != "teams" && mode != "pairs") return usage();
    int systemWe = -1, systemThey = -1;
    if (argc == 6) {
        systemWe = std::atoi(argv[4]);
        systemThey = std::atoi(argv[5]);
        if (systemWe < 0 || systemWe > 3 || systemThey < 0 || systemThey > 3) return usage();
    }
    const long deals = std::atol(argv[1]);
    const std::filesystem::path dir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::remove(dir / "hand.hnd", ec);
    std::filesystem::remove(dir / "pbn" / "quorv.pbn", ec);

    Signature sig;
    AutoView view;
    SigningLog log(sig);
    auto session = std::make_unique<Session>();
    Session& s = *session;
    view.session = &s;
    s.view = &view;
    s.log = &log;
    s.paths = Paths::At(dir);
    s.randomTable.fill();
    SetRunStartValues(s);
    s.game.humanSeatPlusOne = 0;
    s.settings.rubberMode = mode == "rubber";
    s.settings.duplicateMode = mode == "teams";
    s.settings.mitchellMode = mode == "pairs";
    if (systemWe >= 0) {
        s.settings.systemWeA = systemWe;
        s.settings.systemTheyA = systemThey;
    }

    Stopwatch bidding, playing, lastDeal;
    auto engine = s.engines.chooseCall;
    s.engines.chooseCall = [&log, &bidding, engine](EngineContext& c) {
        if (c.game.callCount == 0) log.bidWith = PbnDealString(c.game);
        bidding([&] { engine(c); });
    };
    auto card = s.engines.chooseCard;
    s.engines.chooseCard = [&playing, card](EngineContext& c) {
        return playing([&] { return card(c); });
    };
    auto replace = s.paths.replaceLastDeal;
    s.paths.replaceLastDeal = [&lastDeal, replace](const std::filesystem::path& f,
                                                   std::string_view bytes) {
        return lastDeal([&] { return replace(f, bytes); });
    };

    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < deals; ++i) Deal(s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("deals/s: %.0f\n", seconds > 0 ? static_cast<double>(deals) / seconds : 0.0);
    // Where the time went, in per cent of the whole run.
    const auto share = [seconds](double part) { return seconds > 0 ? 100 * part / seconds : 0.0; };
    const double files = lastDeal.seconds + log.writing.seconds;
    std::printf(
        "time %%: bidding engine %.1f, play engine %.1f, files %.1f (hand.hnd %.1f, log %.1f), "
        "rest %.1f\n",
        share(bidding.seconds), share(playing.seconds), share(files), share(lastDeal.seconds),
        share(log.writing.seconds), share(seconds - bidding.seconds - playing.seconds - files));
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(sig.h));
    // Only games the log file took count as logged: each deal logs its own
    // table, and its closed room or nine other tables.
    const long tables = mode == "pairs" ? 10 : mode == "teams" ? 2 : 1;
    const long notLogged = deals * tables - log.written();
    std::fprintf(stderr, "logged %ld, prompts %ld, messages %ld, questions %ld, modals %ld\n",
                 log.written(), view.prompts, view.messages, view.questions, view.modals);
    if (view.fileFailures > 0 || log.failed() > 0)
        std::fprintf(stderr, "failed writes: hand.hnd %ld, log %ld\n", view.fileFailures,
                     log.failed());
    if (notLogged > 0)
        std::fprintf(stderr, "not logged: %ld of %ld tables\n", notLogged, deals * tables);
    if (log.otherDeal > 0)
        std::fprintf(stderr, "logged on another deal than the one bid: %ld\n", log.otherDeal);
    return notLogged == 0 && log.otherDeal == 0 ? 0 : 1;
}
