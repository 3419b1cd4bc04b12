#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace zuk::ui {

// The help window: shows the help text file of the working folder in the desktop's language
// (ZukHelp.de for German, say; ZukHelp itself when there is none), read again at every showing.
class Form2 : public QWidget {
    Q_OBJECT
  public:
    // Receives a run-time error of ShowText: the player's message and its detail (a file name).
    using ErrorReporter = std::function<void(const QString& message, const QString& detail)>;

    explicit Form2(std::filesystem::path dir, QWidget* parent = nullptr);

    // Errors go to the error box unless a reporter is set (tests set a recorder instead of the
    // modal box).
    void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

    // Handlers: the window shown, "Close" clicked.
    void ShowText();
    void Button1Click();

    // Controls, by their designed names, in declaration order.
    QPlainTextEdit* const Memo1;
    QLabel* const Label1;
    QPushButton* const Button1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowLines(const std::vector<std::string>& lines);
    void Report(const QString& message, const QString& detail);

    std::filesystem::path dir_;
    ErrorReporter reportError_;
};

} // namespace zuk::ui
