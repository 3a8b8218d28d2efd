/*
 * Finds the help page for a keyword. The keyword becomes a slug, and a few Italian slugs are
 * swapped for the topic name the other languages use. The page is then looked up under help/it,
 * help/fr or help/en next to the program. The language's index.html is used when the slug is empty
 * or names no regular file.
 */
#include "model/help_page.h"

#include <cctype>
#include <system_error>
#include <utility>

namespace quorv {

std::string HelpSlug(const std::string& keyword) {
    std::string out;
    bool dash = false;
    // Each run of separators becomes one dash, and only before a later character once out holds
    // something, so " Set  Contract! " gives "set-contract".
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
    // The error_code overload keeps a failing filesystem check from throwing; any failure falls
    // through to the index page.
    if (!slug.empty() && std::filesystem::is_regular_file(page, ec)) return page;
    return dir / "index.html";
}

}  // namespace quorv
