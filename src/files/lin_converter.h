// The LIN converter: runs over LIN files that write one PBN file each, and
// the boxes and buttons of its dialog as a run sees them.
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/lin_reader.h"

namespace quorv {

// The dialog's text boxes.
enum class LinBox {
    LinPath,
    LinFileName,
    Header1,
    Header2,
    FileName,
    Event,
    Site,
    Date,
    Round,
    Section,
    Stage,
    HomeTeam,
    VisitTeam,
};
constexpr int kLinBoxes = 13;

// The dialog's check boxes: the four parts of the output name, the five Keep boxes.
enum class LinCheck {
    FileName,
    Event,
    Stage,
    Teams,
    KeepEvent,
    KeepSite,
    KeepDate,
    KeepSection,
    KeepStage,
};
constexpr int kLinChecks = 9;

struct LinConverterState;

// What a run asks of the dialog.
class LinConverterUi {
  public:
    virtual ~LinConverterUi() = default;
    virtual std::string text(LinBox box) const = 0;
    virtual void setText(LinBox box, const std::string& value) = 0;
    virtual bool checked(LinCheck box) const = 0;
    virtual void setChecked(LinCheck box, bool on) = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setConvertCaption(const std::string& caption) = 0;
    // Convert and Convert all become visible.
    virtual void showRunButtons() = 0;
    // A run starts or ends: Load and Convert all are refused meanwhile.
    virtual void setRunning(bool running) = 0;
    // Returns once `waitingForConvert` or `stopRequested` changed (Convert, Exit).
    virtual void waitForConvert(const LinConverterState& state) = 0;
    // Yes / No.
    virtual bool ask(const std::string& question) = 0;
    // The list of what a run skipped or cut.
    virtual void report(const std::string& text) = 0;
};

// The boxes kept in memory: a run without a window.
class LinMemoryUi : public LinConverterUi {
  public:
    std::array<std::string, kLinBoxes> texts;
    std::array<bool, kLinChecks> checks{};
    std::string caption, convertCaption;
    bool runButtonsShown = false;
    bool running = false;
    std::function<void()> onWait;                   // in place of the user's Convert or Exit
    std::function<bool(const std::string&)> onAsk;  // No when unset
    std::vector<std::string> questions;
    std::vector<std::string> reports;

    std::string text(LinBox box) const override { return texts[static_cast<int>(box)]; }
    void setText(LinBox box, const std::string& v) override { texts[static_cast<int>(box)] = v; }
    bool checked(LinCheck box) const override { return checks[static_cast<int>(box)]; }
    void setChecked(LinCheck box, bool on) override { checks[static_cast<int>(box)] = on; }
    void setCaption(const std::string& c) override { caption = c; }
    void setConvertCaption(const std::string& c) override { convertCaption = c; }
    void showRunButtons() override { runButtonsShown = true; }
    void setRunning(bool on) override { running = on; }
    void waitForConvert(const LinConverterState&) override {
        if (onWait) onWait();
    }
    bool ask(const std::string& q) override {
        questions.push_back(q);
        return onAsk ? onAsk(q) : false;
    }
    void report(const std::string& t) override { reports.push_back(t); }
};

struct LinConverterState {
    std::filesystem::path sourceFolder;
    std::filesystem::path outputFolder;  // empty: sourceFolder
    std::string currentLinName;
    std::string pbnName;

    std::vector<std::string> callList;  // entry 0 = the dealer's call
    // Entries 1 to 52 in playing order, as the LIN text has them (capitals or
    // not): views into the text of the file being read.
    std::array<std::string_view, 53> playList;
    std::array<std::string, 54> noteList;  // entry k: the comment met before card k (1 to 53)
    LinHands linHands;
    std::array<std::string, 8> playerNameList;
    std::vector<std::string> resultList;

    std::string eventValue, siteValue, dateValue, sectionValue, stageValue, roundValue;
    std::string homeTeamValue, visitTeamValue, headerField1, headerField2;
    int boardNumber = 0;
    std::string roomValue;
    std::string dealerLetter;
    std::string vulnerabilityValue = "?";
    std::string declarerLetter, contractValue;
    int resultTricks = 0;
    int firstBoard = 0;
    int resultIndex = 0;
    int noteCounter = 0;
    int bidCounter = 0;
    int cardCount = 0;
    std::string northPlayer, eastPlayer, southPlayer, westPlayer;
    std::string keptEvent, keptSite, keptDate, keptSection, keptStage;
    std::string previousEvent, previousSite, previousDate, previousSection, previousStage,
        previousRound, previousHomeTeam, previousVisitTeam;

    bool waitingForConvert = false;
    bool stopRequested = false;
    bool batchMode = false;
    bool loadedOnce = false;
    bool outputOpen = false;
    bool boardOpen = false;
    bool pwSeen = false;
};

// What one LIN file of a run gave.
struct LinFileOutcome {
    std::string linName;
    std::vector<std::pair<std::string, int>> outputs;  // PBN file, boards
    std::vector<std::string> problems;                 // skipped or cut
};

// The contract a complete auction gives (`calls` from `dealer`, a seat
// letter): Made with tricks -1, PassedOut for four passes, else None.
LinResult ContractOfAuction(const std::vector<std::string>& calls, const std::string& dealer);

// The LIN files of a folder: names ending in ".lin" in any case, sorted.
std::vector<std::string> ListLinFiles(const std::filesystem::path& folder);

// A part of an output name made safe: no path or reserved characters, no
// leading dots or blanks, at most 60 characters.
std::string SafeNamePart(std::string_view part);

class LinConverter {
  public:
    LinConverter(LinConverterUi& ui);
    ~LinConverter();
    LinConverter(const LinConverter&) = delete;
    LinConverter& operator=(const LinConverter&) = delete;

    LinConverterState& state() { return st_; }
    bool running() const { return running_; }

    // The dialog opens on the LIN file chosen in the main window.
    void Form_Load(const std::filesystem::path& linFolder, const std::string& linFileName);
    void cmdLoad_Click();
    void cmdConvert_Click();
    void cmdConvertAll_Click();
    void cmdExit_Click();
    // The name check boxes.
    void modify_file_name();

    // One run over `names` (LIN files of sourceFolder).
    void mainLoop(const std::vector<std::string>& names);

    // The files of the last run, and its boards.
    const std::vector<LinFileOutcome>& lastRun() const { return outcomes_; }
    int boardsWritten() const;

  private:
    // One PBN file, written to a temporary file renamed at the end of its LIN file.
    struct Output {
        std::string name;
        std::filesystem::path target, temp;
        int fd = -1;          // the temporary file, made by us alone
        std::string pending;  // written in large pieces
        bool failed = false;
        int boards = 0;
        void flush();
        // Once; true when every byte reached the file.
        bool close();
        ~Output() { close(); }
    };
    enum class Replace { Ask, All, None };

    void takeBoxes();
    void convertFile();
    void startFile();
    void applyItem(const LinItem& item);
    void startBoard();
    void itemVg(std::string_view v);
    void itemPn(std::string_view v);
    void itemQx(std::string_view v);
    void itemMd(std::string_view v);
    void itemComment(const LinItem& item);
    void finishFile();
    void dropOutputs();
    void problem(const std::string& text);
    std::string boardName() const;

    // The writer.
    bool print_init();
    bool openOutput();
    std::filesystem::path outputFolder() const;
    void print_all();
    void print_header();
    void print_dealer();
    void print_deal();
    void print_contract();
    void print_auction();
    void print_play();
    void print_result();
    void writeLine(std::string_view line);
    void writeTag(std::string_view name, std::string_view value);
    // The buffer of a closed output, kept for the next one.
    void keepBuffer(Output& o);
    std::string resultText() const;
    // The declaring side's tricks in a whole play of `contract` (each trick
    // led by the winner of the one before); -1 when the play does not tell.
    int TricksOfPlay(const LinResult& contract) const;

    LinConverterUi& ui_;
    LinConverterState st_;
    bool running_ = false;
    // Per run.
    std::vector<LinFileOutcome> outcomes_;
    std::set<std::string> usedNames_;
    std::set<std::filesystem::path> tidiedFolders_;  // leftovers of killed runs removed
    Replace replace_ = Replace::Ask;
    bool batchRun_ = false;
    // Per file.
    bool stopFile_ = false;   // the file writes nothing more (skipped, cancelled)
    bool cancelled_ = false;  // Exit during the wait
    bool qxSeen_ = false;
    int mdBoards_ = 0;
    bool firstBoardOfOutput_ = true;
    int droppedCalls_ = 0, droppedCards_ = 0;
    LinResult result_;   // of the board being written
    int noteHigh_ = 53;  // the last entry of the notes a board may have set
    std::vector<std::string_view> fields_;
    std::string dealText_;
    std::optional<LinCardHolders> holding_;  // of the board being written, once its hands are whole
    std::vector<Seat> holders_;
    // Kept from one file to the next.
    std::string bytes_;
    LinText text_;
    std::string spare_, tagLine_;
    static constexpr size_t kFlushAt = size_t{64} << 10;
    std::vector<std::unique_ptr<Output>> outputs_;
    Output* out_ = nullptr;
};

}  // namespace quorv
