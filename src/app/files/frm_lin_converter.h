// The LIN converter dialog: the boxes of each LIN file before it is written,
// the parts of the output name, and the runs Load and Convert all.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "files/lin_converter.h"

class QCheckBox;
class QEventLoop;
class QLineEdit;
class QPushButton;

namespace quorv {

class frmLinConverter : public QDialog, public LinConverterUi {
    Q_OBJECT
  public:
    // Opens on `linFileName` of `linFolder`, the file chosen in the main window.
    frmLinConverter(const std::string& linFolder, const std::string& linFileName,
                    QWidget* parent = nullptr);
    ~frmLinConverter() override;

    LinConverter& converter() { return conv_; }
    QLineEdit* box(LinBox b) const { return boxes_[static_cast<int>(b)]; }
    QCheckBox* check(LinCheck c) const { return checks_[static_cast<int>(c)]; }
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdConvertAll = nullptr;
    QPushButton* cmdExit = nullptr;

    // The Yes/No question and the report; message boxes unless replaced.
    std::function<bool(const std::string&)> askUser;
    std::function<void(const std::string&)> showReport;

    // LinConverterUi
    std::string text(LinBox b) const override;
    void setText(LinBox b, const std::string& value) override;
    bool checked(LinCheck c) const override;
    void setChecked(LinCheck c, bool on) override;
    void setCaption(const std::string& caption) override;
    void setConvertCaption(const std::string& caption) override;
    void showRunButtons() override;
    void setRunning(bool running) override;
    void waitForConvert(const LinConverterState& state) override;
    bool ask(const std::string& question) override;
    void report(const std::string& text) override;

  protected:
    // Exit is the only way out.
    void reject() override {}
    void closeEvent(QCloseEvent* e) override;

  private:
    void load();
    void convert();
    void convertAll();
    void exit();

    LinConverter conv_;
    std::array<QLineEdit*, kLinBoxes> boxes_{};
    std::array<QCheckBox*, kLinChecks> checks_{};
    QEventLoop* wait_ = nullptr;
    bool exiting_ = false;
    bool closing_ = false;
};

}  // namespace quorv
