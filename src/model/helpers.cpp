#include "model/helpers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "flow/session.h"
#include "model/numbers.h"

namespace quorv {

void SetComment(Game& g, Language lang, std::string& it, std::string& fr, std::string& en) {
    if (en.empty()) en = it;
    if (fr.empty()) fr = en.empty() ? it : en;
    switch (lang) {
        case Language::Italian:
            g.commentText = it;
            break;
        case Language::French:
            g.commentText = fr;
            break;
        case Language::English:
            g.commentText = en;
            break;
    }
}

void SetComment(Session& s, std::string& it, std::string& fr, std::string& en) {
    SetComment(s.game, s.language(), it, fr, en);
}

void SetComment(Session& s, std::string it, std::string fr, std::string en) {
    SetComment(s.game, s.language(), it, fr, en);
}

void SetCommentItEn(Game& g, Language lang, std::string& it, std::string& en) {
    if (en.empty()) en = it;
    g.commentText = lang == Language::Italian ? it : en;
}

void SetCommentItEn(Session& s, std::string& it, std::string& en) {
    SetCommentItEn(s.game, s.language(), it, en);
}

void ShowComment(Session& s) {
    if (s.game.commentText.empty() || !s.settings.showComments) return;
    s.table.comment.text = s.game.commentText;
    s.table.comment.visible = true;
    s.ui().tableChanged();
    Delay(s, 2);
    s.table.comment.visible = false;
    s.ui().tableChanged();
}

void Delay(Session& s, double seconds) {
    View& v = s.ui();
    const double end = v.now() + seconds;
    for (long count = 0; count <= 500000; ++count) {
        double last = v.now();
        if (count > 0 && last >= end) return;
        double remaining = end - last;
        v.dispatchPending(remaining > 0 ? remaining : 0);
        if (count == 0 && seconds <= 0) return;
    }
}

OpenOutcome ProbeFile(const std::filesystem::path& p) {
    if (p.empty()) return OpenOutcome::Missing;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) return OpenOutcome::Missing;
    errno = 0;
    if (FILE* f = std::fopen(p.c_str(), "rb")) {
        std::fclose(f);
        return OpenOutcome::Opened;
    }
    return (errno == EACCES || errno == EPERM) ? OpenOutcome::PermissionDenied
                                               : OpenOutcome::Missing;
}

bool FileExists(const std::filesystem::path& p, const FileProbe& probe) {
    OpenOutcome o = probe(p);
    return o == OpenOutcome::Opened || o == OpenOutcome::PermissionDenied;
}

std::string HelpSlug(const std::string& keyword) {
    std::string out;
    bool dash = false;
    for (unsigned char c : keyword) {
        if (std::isalnum(c)) {
            if (dash && !out.empty()) out += '-';
            out += static_cast<char>(std::tolower(c));
            dash = false;
        } else {
            dash = true;
        }
    }
    return out;
}

// The dialogs set an Italian keyword in Italian; it names the same topic.
static std::string TopicSlug(const std::string& keyword) {
    static constexpr std::pair<const char*, const char*> kSameTopic[] = {
        {"imposta-il-contratto", "set-contract"},
        {"imposta-il-mazziere", "set-dealer"},
        {"giocatore-umano", "human-player"},
        {"mano-condizionata", "conditioned-hand"},
    };
    std::string slug = HelpSlug(keyword);
    for (const auto& [italian, topic] : kSameTopic)
        if (slug == italian) return topic;
    return slug;
}

std::filesystem::path HelpPage(const std::filesystem::path& programDir, Language lang,
                               const std::string& keyword) {
    const char* code = lang == Language::Italian ? "it" : lang == Language::French ? "fr" : "en";
    auto dir = programDir / "help" / code;
    std::string slug = TopicSlug(keyword);
    auto page = dir / (slug + ".html");
    std::error_code ec;
    if (!slug.empty() && std::filesystem::is_regular_file(page, ec)) return page;
    return dir / "index.html";
}

void ShowHelp(Session& s) {
    s.ui().showHelp(HelpPage(s.paths.programDir, s.language(), s.game.helpKey));
}

float NextRandom(Session& s) { return s.randomTable.next(s.game.randomIndex); }

float Factorial(double& n) {
    n = static_cast<double>(Int(n));
    if (n < 0 || n > 34) return -1;
    int k = static_cast<int>(n);
    if (k == 0) return 1;
    float result = static_cast<float>(k);
    for (int i = 1; i <= k - 1; ++i) result = static_cast<float>(k - i) * result;
    return result;
}

int SetBiddingPhase(Game& g, double phase) {
    g.bid.phase = static_cast<int>(RoundHalfEven(phase));
    return g.bid.phase;
}

}  // namespace quorv
