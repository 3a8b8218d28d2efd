// frmSavepbn: the tags of the game in hand, edited and appended to a PBN file.
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "files/pbn_save.h"
#include "model/game.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorv {

struct Session;

class frmSavepbn : public QDialog {
    Q_OBJECT
  public:
    // Modeless; opened on the game and the file of the moment (Form_Load).
    explicit frmSavepbn(Session& s, QWidget* parent = nullptr);

    // Fills the fields and keeps the game and the file name as they stand now:
    // what happens at the table afterwards does not reach this save.
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    // The field of a tag by its caption ("Event", "Room", "ScoreIMP", ...):
    // a text box or an editable combo box.
    QWidget* field(const std::string& tag) const;
    std::string fieldText(const std::string& tag) const;
    void setFieldText(const std::string& tag, const std::string& text);
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    const std::filesystem::path& fileName() const { return file_; }

  protected:
    // Only OK and Cancel close it.
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

  private:
    struct Field {
        std::string tag;
        std::string PbnSaveTags::*value;
        QLineEdit* text = nullptr;
        QComboBox* combo = nullptr;
    };
    const Field* find(const std::string& tag) const;
    void finish();

    Session& s_;
    Game game_;
    bool fileGame_ = false;  // the game was loaded from a file
    std::filesystem::path file_;
    std::vector<Field> fields_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool closing_ = false;
};

}  // namespace quorv
