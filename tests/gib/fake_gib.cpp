// A stand-in for GIB in the link's tests. The test picks a scenario through
// QUORV_FAKE_GIB ("<prelude>:<action>") and the answer through
// QUORV_FAKE_GIB_ANSWER ("|" splits it into separate writes). The program logs
// its pid and every line it reads to gib.log in its working folder and copies
// the request file named on the argument line to gib_request.dat there.
// QUORV_FAKE_GIB_CHILD set: it first starts a child that sleeps until killed
// (logged as "child <pid>"); QUORV_FAKE_GIB_DEAF set: it and its child ignore
// SIGTERM, as a hung program may.
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::ofstream logFile;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void Write(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(1, text.data() + done, text.size() - done);
        if (n <= 0) std::exit(1);
        done += static_cast<size_t>(n);
    }
}

// One line of standard input without its LF (a CR stays); false at the end.
bool ReadLine(std::string& line) {
    line.clear();
    char c;
    for (;;) {
        const ssize_t n = ::read(0, &c, 1);
        if (n <= 0) return false;
        if (c == '\n') break;
        line += c;
    }
    logFile << "line " << line << "\n" << std::flush;
    return true;
}

// Waits until the link stops us (or closes our input).
[[noreturn]] void Linger() {
    std::string line;
    while (ReadLine(line)) {
    }
    std::exit(0);
}

void WriteAnswer(const std::string& answer) {
    std::string piece;
    std::istringstream in(answer);
    bool first = true;
    while (std::getline(in, piece, '|')) {
        if (!first) Pause(100);
        first = false;
        Write(piece);
    }
}

std::string RequestPath(const std::string& argumentLine) {
    std::string path = argumentLine;
    while (!path.empty() && (path.back() == '\r' || path.back() == ' ')) path.pop_back();
    const size_t blank = path.rfind(' ');
    return blank == std::string::npos ? path : path.substr(blank + 1);
}

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// Plays like a careless partner: a card of the request seat's hand not yet
// played, of the suit led when it has one; passes in the auction. Good for a
// defender's card (the request seat plays its own hand).
std::string SmartAnswer(const std::string& argumentLine) {
    std::ifstream in(RequestPath(argumentLine), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 5 || lines[4].find('(') == std::string::npos)
        return "I bid P That bid shows: No suitable call -- 0-40 points\r\n";
    // The hand: "akq2.jt9.876.543" as cards "sa", "sk", ...
    std::vector<std::string> hand;
    const std::string suits = "shdc";
    size_t suit = 0;
    for (char c : lines[1]) {
        if (c == '.')
            ++suit;
        else if (c != ' ' && suit < 4)
            hand.push_back(std::string(1, suits[suit]) + c);
    }
    std::vector<std::string> played, trick;
    for (size_t i = 8; i < lines.size(); ++i) {
        if (lines[i].find('.') != std::string::npos) continue;  // the dummy's hand
        const std::vector<std::string> cards = Tokens(lines[i]);
        // Trick 1 is the opening lead's line and the line after the dummy's hand.
        const bool restOfTrickOne = i == 10;
        if (!restOfTrickOne) trick.clear();
        for (const std::string& c : cards) {
            played.push_back(c);
            trick.push_back(c);
        }
    }
    auto unplayed = [&](const std::string& c) {
        for (const std::string& p : played)
            if (p == c) return false;
        return true;
    };
    std::string pick;
    for (const std::string& c : hand)
        if (unplayed(c) && (trick.empty() || c[0] == trick[0][0])) {
            pick = c;
            break;
        }
    if (pick.empty())
        for (const std::string& c : hand)
            if (unplayed(c)) {
                pick = c;
                break;
            }
    if (pick.empty()) return "I play ??\r\n";
    std::string answer = "I play ";
    answer += static_cast<char>(std::toupper(static_cast<unsigned char>(pick[0])));
    answer += static_cast<char>(std::toupper(static_cast<unsigned char>(pick[1])));
    return answer + " (smart)\r\n";
}

void CopyRequest(const std::string& argumentLine) {
    std::ifstream request(RequestPath(argumentLine), std::ios::binary);
    std::ofstream copy("gib_request.dat", std::ios::binary);
    copy << request.rdbuf();
}

}  // namespace

int main() {
    logFile.open("gib.log", std::ios::app);
    logFile << "pid " << ::getpid() << "\n" << std::flush;
    const char* deaf = std::getenv("QUORV_FAKE_GIB_DEAF");
    if (deaf && *deaf) std::signal(SIGTERM, SIG_IGN);
    const char* child = std::getenv("QUORV_FAKE_GIB_CHILD");
    if (child && *child) {
        const pid_t pid = ::fork();
        if (pid == 0)
            for (;;) ::pause();
        logFile << "child " << pid << "\n" << std::flush;
    }
    const char* env = std::getenv("QUORV_FAKE_GIB");
    const std::string scenario = env ? env : "crlf:answer";
    const char* answerEnv = std::getenv("QUORV_FAKE_GIB_ANSWER");
    const std::string answer = answerEnv ? answerEnv : "I play SA\r\n";
    const size_t colon = scenario.find(':');
    const std::string prelude = scenario.substr(0, colon);
    const std::string action = colon == std::string::npos ? "answer" : scenario.substr(colon + 1);

    std::string line;
    if (prelude == "crlf") {
        Write("Enter argument line\r\n");
    } else if (prelude == "lf") {
        Write("Enter argument line\n");
    } else if (prelude == "none") {
        Write("Enter argument line");
    } else if (prelude == "split") {
        Write("Enter arg");
        Pause(100);
        Write("ument line\r\n");
    } else if (prelude == "after") {
        Write("Some other text\r\n");
        Pause(100);
        Write("Enter argument line\r\n");
    } else if (prelude == "v4" || prelude == "v4same") {
        Write(prelude == "v4" ? "GIB Version 4\r\n" : "GIB Version 4\r\nEnter argument line\r\n");
        for (int i = 0; i < 4; ++i)
            if (!ReadLine(line)) return 0;
        Write("Enter argument line\r\n");
    } else if (prelude == "noprompt") {
        Linger();
    }
    if (!ReadLine(line)) return 0;
    CopyRequest(line);

    if (action == "exit") return 0;
    if (action == "smart") {
        Write(SmartAnswer(line));
        Linger();
    }
    if (action == "silence") Linger();
    if (action == "cannot") {
        Write("Cannot open input.dat\r\n");
        Linger();
    }
    if (action == "late") Pause(3000);
    if (action == "mega") {
        const std::string junk = std::string(1022, '.') + "\r\n";
        for (int i = 0; i < 1024; ++i) Write(junk);
    }
    WriteAnswer(answer);
    Linger();
}
